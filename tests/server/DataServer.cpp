/*
 * Answers resource and card-manifest requests from the files under one root directory, on its own
 * server thread or as routes added to another server. A request is first recorded under the mutex,
 * then meets a planned fault or the fixed manifest, and is answered from disk if neither applies.
 * Server threads and the test share the salt, faults, manifest and request lists, so each access
 * to them takes the mutex. The mutex is not recursive, so cardZipPath() must be called without it
 * held.
 */
#include "server/DataServer.h"

#include <openssl/evp.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "server/LoopbackServer.h"

namespace loopback {

namespace {

// Both a missing and an empty file give an empty string, so callers must test *found rather than
// the body.
std::string readAll(const std::string& path, bool* found) {
  std::ifstream in(path, std::ios::binary);
  *found = static_cast<bool>(in);
  std::ostringstream body;
  if (in) body << in.rdbuf();
  return body.str();
}

// Strict standard Base64; false for anything else.
bool decodeBase64(const std::string& text, std::string* out) {
  if (text.empty() || text.size() % 4 != 0) return false;
  std::string bytes(text.size() / 4 * 3, '\0');
  // EVP_DecodeBlock counts padding as data bytes: "TWE=" decodes to 3 bytes, and the one "=" found
  // below brings the size down to 2, "Ma".
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) return false;
  std::size_t size = static_cast<std::size_t>(n);
  for (std::size_t i = text.size(); i > 0 && text[i - 1] == '=' && size > 0; --i) --size;
  bytes.resize(size);
  *out = bytes;
  return true;
}

// Empty parts are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty part.
std::vector<std::string> splitOn(const std::string& text, char delimiter) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(delimiter, start)) != std::string::npos; start = at + 1)
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

DataServer::DataServer(std::string root) : root_(std::move(root)) {}

DataServer::~DataServer() { stop(); }

bool DataServer::start() {
  mount(own_);
  port_ = own_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) return false;
  thread_ = std::thread([this] { own_.listen_after_bind(); });
  // A stop() before the loop runs would be lost and the join would never return.
  while (!own_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

// The joinable test makes a second call, or a call after a failed start(), do nothing; the
// destructor relies on that.
void DataServer::stop() {
  if (thread_.joinable()) {
    own_.stop();
    thread_.join();
  }
}

std::string DataServer::url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

// The routes capture this object, so it must outlive the server. apiBase is joined directly to the
// route name and so has to end in "/".
void DataServer::mount(httplib::Server& server, const std::string& apiBase) {
  server.Get(R"(/Resources/(.+))",
             [this](const httplib::Request& req, httplib::Response& res) { serveResource(req, res); });
  server.Get(apiBase + "manifest/create_card_manifest",
             [this](const httplib::Request& req, httplib::Response& res) { serveCardManifest(req, res); });
}

void DataServer::setCardFileSalt(const std::string& salt) {
  std::lock_guard<std::mutex> lock(mutex_);
  cardFileSalt_ = salt;
}

// Only 8-character keys give a path. "0001_002" as an image is hashed as
// "image/0001/002/0001_002.zip" plus the salt, and a hash that begins with "3f" puts the zip in
// "card/3/f/".
std::string DataServer::cardZipPath(int kind, const std::string& key) const {
  if (key.size() != 8) return "";
  const std::string plain =
      std::string(kind == 1 ? "effect/" : "image/") + key.substr(0, 4) + "/" + key.substr(5, 3) + "/" + key + ".zip";
  std::string salt;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    salt = cardFileSalt_;
  }
  const std::string h = testserver::LoopbackServer::md5Hex(plain + salt);
  return "card/" + h.substr(0, 1) + "/" + h.substr(1, 1) + "/" + h + ".zip";
}

std::vector<std::string> DataServer::cardLists() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return cardLists_;
}

void DataServer::serveCardManifest(const httplib::Request& req, httplib::Response& res) {
  // The raw query: the card list is sent as plain Base64, not URL-escaped, so "+" and "/" stand as sent.
  const std::size_t query = req.target.find('?');
  const std::string raw = query == std::string::npos ? std::string() : req.target.substr(query + 1);
  std::string fixed;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back("manifest?" + raw);
    fixed = cardManifest_;
  }
  // A fixed manifest wins before the query is looked at, so even a malformed list gets it and
  // cardLists() gains nothing.
  if (!fixed.empty()) {
    res.set_content(fixed, "application/json");
    return;
  }
  std::string list;
  if (raw.compare(0, 5, "card=") != 0 || !decodeBase64(raw.substr(5), &list)) {
    res.status = 400;
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    cardLists_.push_back(list);
  }
  std::string assets;
  // The list reads like "image:key,key&effect:key"; one group without a known kind fails the whole
  // request.
  for (const std::string& group : splitOn(list, '&')) {
    const std::size_t colon = group.find(':');
    const std::string kindName = group.substr(0, colon);
    if (colon == std::string::npos || (kindName != "image" && kindName != "effect")) {
      res.status = 400;
      return;
    }
    for (const std::string& key : splitOn(group.substr(colon + 1), ',')) {
      const std::string zip = cardZipPath(kindName == "effect" ? 1 : 0, key);
      bool found = false;
      const std::string body = zip.empty() ? std::string() : readAll(root_ + "/" + zip, &found);
      // A key of the wrong length or without a file is left out and is not an error.
      if (!found) continue;
      const std::string name = zip.substr(5);  // relative to the card target
      // The quotes make this match a whole name, so a repeated key is listed once.
      if (assets.find("\"" + name + "\"") != std::string::npos) continue;
      assets += std::string(assets.empty() ? "" : ",") + "\"" + name + "\":{\"md5\":\"" +
                testserver::LoopbackServer::md5Hex(body) + "\",\"compressed\":true}";
    }
  }
  res.set_content("{\"version\":\"1.0.0\",\"assets\":{" + assets + "}}", "application/json");
}

// A new call replaces what is left of an earlier one for the same path; zero times ends the fault.
void DataServer::failPath(const std::string& path, int times, int status) {
  std::lock_guard<std::mutex> lock(mutex_);
  failures_[path] = {times, status};
}

void DataServer::setCardManifest(const std::string& json) {
  std::lock_guard<std::mutex> lock(mutex_);
  cardManifest_ = json;
}

std::vector<std::string> DataServer::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

int DataServer::requestCount(const std::string& path) const {
  std::lock_guard<std::mutex> lock(mutex_);
  int n = 0;
  for (const auto& r : requests_) n += r == path ? 1 : 0;
  return n;
}

void DataServer::serveResource(const httplib::Request& req, httplib::Response& res) {
  const std::string path = req.matches[1];
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Recorded before the faults and checks, so requestCount() includes the requests that fail.
    requests_.push_back(path);
    auto it = failures_.find(path);
    if (it != failures_.end() && it->second.first > 0) {
      --it->second.first;
      res.status = it->second.second;
      return;
    }
  }
  if (path.find("..") != std::string::npos) {
    res.status = 403;
    return;
  }
  bool found = false;
  const std::string body = readAll(root_ + "/" + path, &found);
  if (!found) {
    res.status = 404;
    return;
  }
  res.set_content(body, "application/octet-stream");
}

}  // namespace loopback
