#pragma once

#include <string>

#include "Engine/EventCustom.h"

namespace engine {

class AssetsManager;

// One report of the asset updater, always delivered on the main thread.
class EventAssetsManager : public EventCustom {
 public:
  // The order is part of the interface: callers switch on the numbers.
  enum class EventCode {
    ERROR_NO_LOCAL_MANIFEST = 0,
    ERROR_DOWNLOAD_MANIFEST = 1,
    ERROR_PARSE_MANIFEST = 2,
    NEW_VERSION_FOUND = 3,
    ALREADY_UP_TO_DATE = 4,
    UPDATE_PROGRESSION = 5,
    ASSET_UPDATED = 6,
    ERROR_UPDATING = 7,
    UPDATE_FINISHED = 8,
    UPDATE_FAILED = 9,
    ERROR_DECOMPRESS = 10,
  };

  EventAssetsManager(const std::string& eventName, AssetsManager* manager, EventCode code, std::string assetId,
                     std::string message, float percent, float percentByFile)
      : EventCustom(eventName),
        manager_(manager),
        code_(code),
        assetId_(std::move(assetId)),
        message_(std::move(message)),
        percent_(percent),
        percentByFile_(percentByFile) {}

  AssetsManager* getAssetsManager() const { return manager_; }
  EventCode getEventCode() const { return code_; }
  const std::string& getAssetId() const { return assetId_; }
  const std::string& getMessage() const { return message_; }
  float getPercent() const { return percent_; }
  float getPercentByFile() const { return percentByFile_; }

 private:
  AssetsManager* manager_;
  EventCode code_;
  std::string assetId_;
  std::string message_;
  float percent_;
  float percentByFile_;
};

}  // namespace engine
