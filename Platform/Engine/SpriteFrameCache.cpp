/*
 * Turns sheet files into named sprite frames and shares them through a single instance. Adding a
 * sheet resolves its full path, parses it or reuses the kept parse result, then creates a frame
 * per entry and registers it in frames_. sheetFrames_ records which names each loaded sheet
 * brought, so that the sheet can be skipped when added again or removed as a whole. The parse
 * results live apart from the frames and survive their removal. Each entry of frames_ owns one
 * reference, released when the entry is replaced or removed.
 */
#include "Engine/SpriteFrameCache.h"

#include <cstdio>
#include <filesystem>

#include "Base/Log.h"
#include "Engine/SpriteFrame.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureCache.h"
#include "Files/FileUtils.h"

namespace engine {

namespace {

SpriteFrameCache* s_instance = nullptr;

// "{{x,y},{w,h}}"
bool parseRect(const std::string& text, Rect& out) {
  float x, y, w, h;
  // Blanks in the format match any amount of white space, including none. All four numbers must be
  // read before out is touched, so a failed parse leaves it unchanged.
  if (std::sscanf(text.c_str(), " { { %f , %f } , { %f , %f } }", &x, &y, &w, &h) != 4) return false;
  out.setRect(x, y, w, h);
  return true;
}

// "{x,y}"
bool parsePair(const std::string& text, float& a, float& b) {
  return std::sscanf(text.c_str(), " { %f , %f }", &a, &b) == 2;
}

const Value* find(const ValueMap& map, const char* key) {
  auto it = map.find(key);
  // The pointer leads into the map, so the map must outlive its use; parseSheet keeps dict alive
  // for that reason.
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
  if (!s_instance) s_instance = new SpriteFrameCache();
  return s_instance;
}

void SpriteFrameCache::destroyInstance() {
  delete s_instance;
  // Cleared so that a later getInstance builds a new, empty cache instead of returning the deleted
  // one.
  s_instance = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

namespace {

const size_t MAX_PARSED_SHEETS = 64;

// The file's size and time, or false when it is no plain file.
bool fileStamp(const std::string& path, std::uintmax_t& size, std::int64_t& time) {
  std::error_code ec;
  // The error_code overloads report a missing file or a directory through ec instead of throwing.
  size = std::filesystem::file_size(path, ec);
  if (ec) return false;
  const auto written = std::filesystem::last_write_time(path, ec);
  if (ec) return false;
  // Raw ticks of the file clock, compared only for equality.
  time = static_cast<std::int64_t>(written.time_since_epoch().count());
  return true;
}

}  // namespace

bool SpriteFrameCache::parseSheet(const std::string& plist, const std::string& full, ParsedSheet& out) {
  FileUtils* files = FileUtils::getInstance();
  const ValueMap dict = files->getValueMapFromFile(full);
  const Value* frames = find(dict, "frames");
  if (!frames || frames->getType() != Value::Type::MAP) {
    log("SpriteFrameCache: sheet %s has no frames", plist.c_str());
    return false;
  }
  // The picture sits next to the sheet.
  std::string textureFile;
  if (const Value* meta = find(dict, "metadata"); meta && meta->getType() == Value::Type::MAP) {
    if (const Value* name = find(meta->asValueMap(), "textureFileName")) textureFile = name->asString();
  }
  // For "ui/a.plist" dir is "ui/", so the metadata name "b.png" becomes "ui/b.png". Without a name
  // the result is "ui/a.png", which needs no dir because plist already carries it.
  const size_t slash = plist.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "" : plist.substr(0, slash + 1);
  if (textureFile.empty()) {
    const size_t dot = plist.find_last_of('.');
    textureFile = (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
  } else {
    textureFile = dir + textureFile;
  }
  out.textureFile = textureFile;
  for (const auto& entry : frames->asValueMap()) {
    if (entry.second.getType() != Value::Type::MAP) continue;
    const ValueMap& info = entry.second.asValueMap();
    ParsedFrame frame;
    frame.name = entry.first;
    const Value* frameText = find(info, "frame");
    if (!frameText || !parseRect(frameText->asString(), frame.rect)) {
      log("SpriteFrameCache: frame %s of %s has no rectangle", entry.first.c_str(), plist.c_str());
      // A bad entry costs only its own frame; the rest of the sheet is still read.
      continue;
    }
    if (const Value* v = find(info, "offset")) parsePair(v->asString(), frame.offset.x, frame.offset.y);
    // The default for entries without "sourceSize": the frame counts as untrimmed.
    frame.original = frame.rect.size;
    if (const Value* v = find(info, "sourceSize"))
      parsePair(v->asString(), frame.original.width, frame.original.height);
    const Value* rotated = find(info, "rotated");
    frame.rotated = rotated && rotated->asBool();
    out.frames.push_back(std::move(frame));
  }
  return true;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  FileUtils* files = FileUtils::getInstance();
  const std::string full = files->fullPathForFilename(plist);
  if (full.empty()) {
    log("SpriteFrameCache: sheet %s not found", plist.c_str());
    return;
  }
  // The full path is the key, so two spellings that resolve to the same path count as one sheet.
  if (sheetFrames_.count(full)) return;
  std::uintmax_t size = 0;
  std::int64_t time = 0;
  const bool stamped = fileStamp(full, size, time);
  auto kept = parsed_.find(full);
  // A kept result is dropped when the size or time differs, or when the file cannot be stamped and
  // so cannot be compared.
  if (kept != parsed_.end() && (!stamped || kept->second.size != size || kept->second.time != time)) {
    parsed_.erase(kept);
    kept = parsed_.end();
  }
  ParsedSheet read;
  if (kept == parsed_.end()) {
    if (!parseSheet(plist, full, read)) return;
    read.size = size;
    read.time = time;
    if (stamped) {
      // Reaching the limit empties the whole store rather than evicting one sheet. Frames already
      // made are unaffected; their sheets are merely parsed again if added anew. Clearing comes
      // before emplace so that kept stays valid.
      if (parsed_.size() >= MAX_PARSED_SHEETS) parsed_.clear();
      kept = parsed_.emplace(full, std::move(read)).first;
    }
  }
  // An unstamped sheet was not stored, so it is used from the local result; otherwise read has
  // been moved from and only the stored one holds the frames.
  const ParsedSheet& sheet = kept == parsed_.end() ? read : kept->second;
  const std::string& textureFile = sheet.textureFile;
  // Without the picture the frames are still created, with a null texture.
  Texture2D* texture = files->isFileExist(textureFile) ? TextureCache::getInstance()->addImage(textureFile) : nullptr;

  // Creates the record even for a sheet that yields no frames, so that it too counts as loaded.
  std::set<std::string>& names = sheetFrames_[full];
  for (const ParsedFrame& parsed : sheet.frames) {
    SpriteFrame* frame =
        SpriteFrame::createWithTexture(texture, parsed.rect, parsed.rotated, parsed.offset, parsed.original);
    frame->setTextureFile(textureFile);
    addSpriteFrame(frame, parsed.name);
    names.insert(parsed.name);
  }
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
  const std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
  return !full.empty() && sheetFrames_.count(full) > 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (!frame) return;
  // Retaining before the old entry is released keeps the frame alive when it is added again under
  // the same name.
  frame->retain();
  auto it = frames_.find(name);
  if (it != frames_.end()) {
    it->second->release();
    it->second = frame;
  } else {
    frames_[name] = frame;
  }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto it = frames_.find(name);
  // No reference is added for the caller, who must retain the frame to keep it beyond its removal
  // from the cache.
  return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
  auto it = frames_.find(name);
  if (it == frames_.end()) return;
  it->second->release();
  frames_.erase(it);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
  const std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
  auto it = sheetFrames_.find(full);
  if (it == sheetFrames_.end()) return;
  for (const auto& name : it->second) removeSpriteFrameByName(name);
  sheetFrames_.erase(it);
}

void SpriteFrameCache::removeSpriteFrames() {
  // parsed_ is left alone, so unchanged sheets can be added again without parsing.
  for (auto& entry : frames_) entry.second->release();
  frames_.clear();
  sheetFrames_.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
  for (auto it = frames_.begin(); it != frames_.end();) {
    // A count of 1 is the cache's own reference. A frame that a sprite shows has a higher count
    // and stays.
    if (it->second->getReferenceCount() == 1) {
      it->second->release();
      it = frames_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
