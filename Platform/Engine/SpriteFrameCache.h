#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Engine/Geometry.h"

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
  // when the file is missing or malformed. A sheet removed and added again is not parsed again while its
  // file keeps its size and time.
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

  struct ParsedFrame {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size original;
  };
  struct ParsedSheet {
    std::uintmax_t size = 0;
    std::int64_t time = 0;
    std::string textureFile;
    std::vector<ParsedFrame> frames;
  };
  // The sheet's frames as read from its file; false (and logged) when it is missing or malformed.
  static bool parseSheet(const std::string& plist, const std::string& full, ParsedSheet& out);

  std::map<std::string, ParsedSheet> parsed_;  // sheet full path -> its frames, kept after removal

  std::map<std::string, SpriteFrame*> frames_;                // retained
  std::map<std::string, std::set<std::string>> sheetFrames_;  // sheet full path -> its frame names
};

}  // namespace engine
