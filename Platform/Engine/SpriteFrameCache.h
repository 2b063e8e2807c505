#pragma once

#include <map>
#include <set>
#include <string>

namespace engine {

class SpriteFrame;

// Sprite frames by name. Sheets are property lists: "frames" maps each frame name to a dictionary with
// "frame" ("{{x,y},{w,h}}"), optional "rotated", "offset" ("{x,y}") and "sourceSize" ("{w,h}");
// "metadata"/"textureFileName" names the picture, relative to the sheet (default: the sheet's name
// with ".png").
class SpriteFrameCache {
 public:
  static SpriteFrameCache* getInstance();
  static void destroyInstance();

  // Adds the frames of a sheet; a sheet already added is not read again. Logs and adds nothing
  // when the file is missing or malformed.
  void addSpriteFramesWithFile(const std::string& plist);
  bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;

  void removeSpriteFrameByName(const std::string& name);
  void removeSpriteFramesFromFile(const std::string& plist);
  void removeSpriteFrames();
  void removeUnusedSpriteFrames();

  ~SpriteFrameCache();

 private:
  SpriteFrameCache() = default;

  std::map<std::string, SpriteFrame*> frames_;                // retained
  std::map<std::string, std::set<std::string>> sheetFrames_;  // sheet full path -> its frame names
};

}  // namespace engine
