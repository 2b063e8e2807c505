#include "GameData/Download/AssetDownloader.h"

#include "Base/Log.h"
#include "Engine/Director.h"
#include "Engine/EventDispatcher.h"
#include "Net/AssetsManager.h"
#include "Net/EventListenerAssetsManager.h"

using engine::EventAssetsManager;
using EventCode = engine::EventAssetsManager::EventCode;

AssetDownloader::AssetDownloader(const std::string& manifestPath, const std::string& storagePath, int maxFailCount)
    : manifestPath_(manifestPath), storagePath_(storagePath), remainingFailCount_(maxFailCount) {
  updater_ = engine::AssetsManager::create(manifestPath_, storagePath_);
  updater_->retain();
  updaterListener_ = engine::EventListenerAssetsManager::create(
      updater_, [this](EventAssetsManager* event) { onAssetManagerEvent(event); });
  updaterListener_->retain();
}

AssetDownloader::~AssetDownloader() {
  removeUpdaterListener();
  updaterListener_->release();
  updater_->release();
}

bool AssetDownloader::checkUpdate() {
  if (state_ != STATE_IDLE) return false;
  if (!updater_->getLocalManifest()->isLoaded()) {
    printLog("No local manifest file found.");
    fail(ERROR_NO_LOCAL_MANIFEST);
    return false;
  }
  state_ = STATE_CHECKING;
  errorType_ = ERROR_NONE;
  updated_ = false;
  addUpdaterListener();
  updater_->checkUpdate();
  return true;
}

bool AssetDownloader::update() {
  if (state_ != STATE_UPDATE_AVAILABLE) return false;
  state_ = STATE_UPDATING;
  errorType_ = ERROR_NONE;
  updated_ = false;
  addUpdaterListener();
  updater_->update();
  return true;
}

void AssetDownloader::setEventListener(EventListener listener) { eventListener_ = std::move(listener); }

void AssetDownloader::onAssetManagerEvent(EventAssetsManager* event) {
  switch (event->getEventCode()) {
    case EventCode::ERROR_NO_LOCAL_MANIFEST:
      printLog("No local manifest file found, skip assets update.");
      fail(ERROR_NO_LOCAL_MANIFEST);
      break;
    case EventCode::ERROR_DOWNLOAD_MANIFEST:
      printLog("Fail to download manifest file, update skipped.");
      fail(ERROR_DOWNLOAD_MANIFEST);
      break;
    case EventCode::ERROR_PARSE_MANIFEST:
      printLog("Fail to download manifest file, update skipped.");
      fail(ERROR_PARSE_MANIFEST);
      break;
    case EventCode::NEW_VERSION_FOUND:
      checked(true);
      break;
    case EventCode::ALREADY_UP_TO_DATE:
      // Routine: only failures are logged.
      // Comes while checking or while updating; the state picks the one that applies. Only one is called,
      // since the listener may delete this downloader.
      if (state_ == STATE_CHECKING) {
        checked(false);
      } else {
        succeed(true);
      }
      break;
    case EventCode::UPDATE_PROGRESSION:
      if (event->getAssetId() != engine::AssetsManager::VERSION_ID &&
          event->getAssetId() != engine::AssetsManager::MANIFEST_ID) {
        progress_ = event->getPercent();
        progressByFile_ = event->getPercentByFile();
        notifyEvent();
      }
      break;
    case EventCode::ASSET_UPDATED:
      break;
    case EventCode::ERROR_UPDATING:
      printLog("Updating error Asset " + event->getAssetId() + " : " + event->getMessage());
      break;
    case EventCode::UPDATE_FINISHED:
      succeed(true);
      break;
    case EventCode::UPDATE_FAILED:
      printLog("Update failed. " + event->getMessage());
      --remainingFailCount_;
      if (remainingFailCount_ < 0) {
        printLog("Reach maximum fail count, exit update process");
        fail(ERROR_MAX_FAIL_COUNT);
      } else {
        updater_->downloadFailedAssets();
      }
      break;
    case EventCode::ERROR_DECOMPRESS:
      printLog("Decompress error Asset " + event->getAssetId() + " : " + event->getMessage());
      break;
  }
}

void AssetDownloader::checked(bool newVersion) {
  if (state_ != STATE_CHECKING) return;
  removeUpdaterListener();
  state_ = newVersion ? STATE_UPDATE_AVAILABLE : STATE_UP_TO_DATE;
  notifyEvent();
}

void AssetDownloader::succeed(bool updated) {
  if (state_ != STATE_UPDATING) return;
  removeUpdaterListener();
  progress_ = 100;
  progressByFile_ = 100;
  state_ = STATE_SUCCEEDED;
  errorType_ = ERROR_NONE;
  updated_ = updated;
  notifyEvent();
}

void AssetDownloader::fail(ErrorType errorType) {
  if (state_ != STATE_IDLE && state_ != STATE_CHECKING && state_ != STATE_UPDATING) return;
  removeUpdaterListener();
  errorType_ = errorType;
  state_ = STATE_FAILED;
  notifyEvent();
}

void AssetDownloader::notifyEvent() {
  if (eventListener_) eventListener_(this);
}

void AssetDownloader::printLog(const std::string& text) const {
  engine::log("%s", ("AssetDownloader : manifest = " + manifestPath_ + ", " + text).c_str());
}

void AssetDownloader::addUpdaterListener() {
  if (listenerRegistered_) return;
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(updaterListener_, 1);
  listenerRegistered_ = true;
}

void AssetDownloader::removeUpdaterListener() {
  if (!listenerRegistered_) return;
  engine::Director::getInstance()->getEventDispatcher()->removeEventListener(updaterListener_);
  listenerRegistered_ = false;
}
