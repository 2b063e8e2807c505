#include "Engine/SpriteFrameCache.h"

#include <cstdio>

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
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
  if (!s_instance) s_instance = new SpriteFrameCache();
  return s_instance;
}

void SpriteFrameCache::destroyInstance() {
  delete s_instance;
  s_instance = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  FileUtils* files = FileUtils::getInstance();
  const std::string full = files->fullPathForFilename(plist);
  if (full.empty()) {
    log("SpriteFrameCache: sheet %s not found", plist.c_str());
    return;
  }
  if (sheetFrames_.count(full)) return;
  const ValueMap dict = files->getValueMapFromFile(full);
  const Value* frames = find(dict, "frames");
  if (!frames || frames->getType() != Value::Type::MAP) {
    log("SpriteFrameCache: sheet %s has no frames", plist.c_str());
    return;
  }
  // The picture sits next to the sheet.
  std::string textureFile;
  if (const Value* meta = find(dict, "metadata"); meta && meta->getType() == Value::Type::MAP) {
    if (const Value* name = find(meta->asValueMap(), "textureFileName")) textureFile = name->asString();
  }
  const size_t slash = plist.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "" : plist.substr(0, slash + 1);
  if (textureFile.empty()) {
    const size_t dot = plist.find_last_of('.');
    textureFile = (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
  } else {
    textureFile = dir + textureFile;
  }
  Texture2D* texture = files->isFileExist(textureFile) ? TextureCache::getInstance()->addImage(textureFile) : nullptr;

  std::set<std::string>& names = sheetFrames_[full];
  for (const auto& entry : frames->asValueMap()) {
    if (entry.second.getType() != Value::Type::MAP) continue;
    const ValueMap& info = entry.second.asValueMap();
    Rect rect;
    const Value* frameText = find(info, "frame");
    if (!frameText || !parseRect(frameText->asString(), rect)) {
      log("SpriteFrameCache: frame %s of %s has no rectangle", entry.first.c_str(), plist.c_str());
      continue;
    }
    Vec2 offset;
    if (const Value* v = find(info, "offset")) parsePair(v->asString(), offset.x, offset.y);
    Size original = rect.size;
    if (const Value* v = find(info, "sourceSize")) parsePair(v->asString(), original.width, original.height);
    const Value* rotated = find(info, "rotated");
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect, rotated && rotated->asBool(), offset, original);
    frame->setTextureFile(textureFile);
    addSpriteFrame(frame, entry.first);
    names.insert(entry.first);
  }
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
  const std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
  return !full.empty() && sheetFrames_.count(full) > 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (!frame) return;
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
  for (auto& entry : frames_) entry.second->release();
  frames_.clear();
  sheetFrames_.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
  for (auto it = frames_.begin(); it != frames_.end();) {
    if (it->second->getReferenceCount() == 1) {
      it->second->release();
      it = frames_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
