/*
 * Reads, writes and compares updater manifests as JSON. parseFile() hands its text to parse(),
 * which resets the object before filling it, and saveFile() writes what toJson() builds. A missing
 * or wrongly typed text member becomes an empty string, not an error, so a loaded manifest can
 * still have empty fields.
 */
#include "Net/Manifest.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "Base/RapidJson.h"

namespace engine {

namespace {

std::string stringMember(const rapidjson::Value& object, const char* name) {
  auto it = object.FindMember(name);
  if (it == object.MemberEnd() || !it->value.IsString()) return "";
  return std::string(it->value.GetString(), it->value.GetStringLength());
}

}  // namespace

bool Manifest::parseFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *this = Manifest();
    return false;
  }
  std::ostringstream text;
  // An empty file adds no text, and parse() then fails on the empty string and leaves the manifest
  // empty.
  text << in.rdbuf();
  return parse(text.str());
}

bool Manifest::parse(const std::string& json, std::string* error) {
  *this = Manifest();
  rapidjson::Document doc;
  doc.Parse(json.c_str(), json.size());
  if (doc.HasParseError()) {
    if (error) *error = rapidjson::GetParseError_En(doc.GetParseError());
    return false;
  }
  if (!doc.IsObject()) {
    if (error) *error = "manifest is not a JSON object";
    return false;
  }
  packageUrl_ = stringMember(doc, "packageUrl");
  remoteVersionUrl_ = stringMember(doc, "remoteVersionUrl");
  remoteManifestUrl_ = stringMember(doc, "remoteManifestUrl");
  version_ = stringMember(doc, "version");
  engineVersion_ = stringMember(doc, "engineVersion");
  auto assets = doc.FindMember("assets");
  if (assets != doc.MemberEnd()) {
    if (!assets->value.IsObject()) {
      if (error) *error = "\"assets\" is not an object";
      *this = Manifest();
      return false;
    }
    for (auto& m : assets->value.GetObject()) {
      // An entry that is not an object is skipped and the others still load; one without "md5" is
      // kept with an empty digest.
      if (!m.value.IsObject()) continue;
      Asset asset;
      asset.md5 = stringMember(m.value, "md5");
      auto compressed = m.value.FindMember("compressed");
      asset.compressed = compressed != m.value.MemberEnd() && compressed->value.IsBool() && compressed->value.GetBool();
      assets_[std::string(m.name.GetString(), m.name.GetStringLength())] = asset;
    }
  }
  // Set only here, so a manifest filled through the setters alone does not report itself as
  // loaded.
  loaded_ = true;
  return true;
}

std::string Manifest::toJson() const {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
  auto str = [&w](const std::string& s) { w.String(s.c_str(), static_cast<rapidjson::SizeType>(s.size())); };
  w.StartObject();
  w.Key("packageUrl");
  str(packageUrl_);
  w.Key("remoteVersionUrl");
  str(remoteVersionUrl_);
  w.Key("remoteManifestUrl");
  str(remoteManifestUrl_);
  w.Key("version");
  str(version_);
  w.Key("engineVersion");
  str(engineVersion_);
  w.Key("assets");
  w.StartObject();
  // The map iterates in name order, so equal contents give identical text.
  for (const auto& [name, asset] : assets_) {
    str(name);
    w.StartObject();
    w.Key("md5");
    str(asset.md5);
    w.Key("compressed");
    w.Bool(asset.compressed);
    w.EndObject();
  }
  w.EndObject();
  w.EndObject();
  return std::string(buffer.GetString(), buffer.GetSize());
}

bool Manifest::saveFile(const std::string& path) const {
  // Placed beside the target, so the rename stays within one file system.
  const std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << toJson();
    if (!out.flush()) return false;
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

std::vector<std::string> Manifest::diff(const Manifest& remote) const {
  std::vector<std::string> names;
  // Walks only the remote side, so assets that exist only here are not reported. Local a:1, b:2
  // against remote a:1, b:3, c:4 gives b and c.
  for (const auto& [name, asset] : remote.assets_) {
    auto it = assets_.find(name);
    if (it == assets_.end() || it->second.md5 != asset.md5) names.push_back(name);
  }
  return names;
}

int Manifest::compareVersions(const std::string& a, const std::string& b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) {
    std::size_t ie = a.find('.', i), je = b.find('.', j);
    if (ie == std::string::npos) ie = a.size();
    if (je == std::string::npos) je = b.size();
    // A missing part counts as "0", which makes "1.2" equal to "1.2.0".
    std::string pa = i < a.size() ? a.substr(i, ie - i) : "0";
    std::string pb = j < b.size() ? b.substr(j, je - j) : "0";
    bool na = !pa.empty() && pa.find_first_not_of("0123456789") == std::string::npos;
    bool nb = !pb.empty() && pb.find_first_not_of("0123456789") == std::string::npos;
    if (na && nb) {
      // Compare digit strings without converting, so a long part cannot overflow.
      pa.erase(0, std::min(pa.find_first_not_of('0'), pa.size()));
      // An all-zero part becomes empty, because min() turns npos into the full length. After
      // stripping, the longer number is the larger, so "10" beats "9"; at equal length, text order
      // is number order.
      pb.erase(0, std::min(pb.find_first_not_of('0'), pb.size()));
      if (pa.size() != pb.size()) return pa.size() < pb.size() ? -1 : 1;
    }
    int c = pa.compare(pb);
    if (c != 0) return c < 0 ? -1 : 1;
    // After the last part this is one past size(); find() accepts that, and the checks above keep
    // substr() from being called with it.
    i = ie + 1;
    j = je + 1;
  }
  return 0;
}

}  // namespace engine
