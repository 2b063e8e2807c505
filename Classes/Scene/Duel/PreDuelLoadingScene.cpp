/*
 * Runs the versus screen as a chain in which the end of one step starts the next: entrance
 * animation, request for the cards in use, download, picture decoding, finger, duel. A failed
 * request or download breaks the chain and opens the title scene. Beside it a scheduled task loads
 * the duel's sprite sheets, and nothing in the chain waits for that task. leaving_ records that
 * the duel was opened, and so decides whether the destructor releases those sheets.
 */
#include "Scene/Duel/PreDuelLoadingScene.h"

#include <new>

#include "Base/Log.h"
#include "Core/SceneRouter.h"
#include "Core/SoundManager.h"
#include "Duel/DuelController.h"
#include "Duel/Element/DuelBackground.h"
#include "Duel/Element/FingerToNext.h"
#include "Duel/Element/PreDuelLoadingBackground.h"
#include "Engine/Node.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Files/FileUtils.h"
#include "GameData/CardData.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Download/ResourceManager.h"
#include "GameData/Network/MatchingApi.h"
#include "Scene/Duel/DuelScene.h"
#include "Widget/Window/NetworkIndicator.h"

const char* const PreDuelLoadingScene::BGM_BATTLE = "tarvo_battle";
const char* const PreDuelLoadingScene::SE_BATTLE_SCREEN = "tarvo_se_battlescreen";
const char* const PreDuelLoadingScene::SE_START = "se_001";

namespace {
// Names the task for both schedule and unschedule, so the two calls must use this same key.
const char* const SHEET_SCHEDULE_KEY = "loadDuelSpriteSheets";
}  // namespace

PreDuelLoadingScene* PreDuelLoadingScene::create() {
  auto* scene = new (std::nothrow) PreDuelLoadingScene();
  if (scene && scene->init()) {
    scene->autorelease();
    return scene;
  }
  // init failed before autorelease, so the scene is still owned here and is deleted directly.
  delete scene;
  return nullptr;
}

bool PreDuelLoadingScene::init() {
  if (!BaseScene::init()) return false;
  background_ = new PreDuelLoadingBackground();
  addScreenElement(background_);
  DuelController* duel = DuelController::getInstance();
  background_->setUserInfo(DUEL_SIDE_HOME, duel->getUserInfo(DUEL_SIDE_HOME));
  background_->setUserInfo(DUEL_SIDE_AWAY, duel->getUserInfo(DUEL_SIDE_AWAY));
  SoundManager* sound = SoundManager::getInstance();
  sound->playBgm(BGM_BATTLE, BGM_FADE_DURATION);
  sound->playSe(SE_BATTLE_SCREEN);
  // Starts at once rather than after the entrance animation, so the sheets load while the players
  // are shown and the requests run.
  schedule([this](float) { loadNextSpriteSheet(); }, SHEET_SCHEDULE_KEY);
  return true;
}

PreDuelLoadingScene::~PreDuelLoadingScene() {
  // Left for anywhere but the duel, whose scene would have released them.
  if (leaving_) return;
  for (const char* sheet : sheetsAdded_) engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
}

void PreDuelLoadingScene::loadNextSpriteSheet() {
  // Total bytes over the bytes of one entry: three 8-byte pointers give 24 / 8 = 3. This needs
  // SPRITE_SHEETS to be declared as an array of known size; a pointer would give a wrong count.
  const int count = static_cast<int>(sizeof DuelScene::SPRITE_SHEETS / sizeof DuelScene::SPRITE_SHEETS[0]);
  if (sheetsDone_ >= count) {
    unschedule(SHEET_SCHEDULE_KEY);
    return;
  }
  // The index moves on before the check below, so a sheet that is already loaded uses up its tick
  // and is not looked at again.
  const char* sheet = DuelScene::SPRITE_SHEETS[sheetsDone_++];
  engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
  if (cache->isSpriteFramesWithFileLoaded(sheet)) return;
  cache->addSpriteFramesWithFile(sheet);
  // Only sheets added here are recorded; one that was loaded before this screen must survive the
  // destructor.
  sheetsAdded_.push_back(sheet);
}

void PreDuelLoadingScene::onEnterTransitionDidFinish() {
  BaseScene::onEnterTransitionDidFinish();
  // Without its layout there is no animation whose end would go on.
  if (!background_->getDisplayObject()) {
    startGetOpponentDeck();
    return;
  }
  background_->playAnimation(PreDuelLoadingBackground::ANIMATION_NAME_IN,
                             MakeDelegate(this, &PreDuelLoadingScene::startGetOpponentDeck));
}

void PreDuelLoadingScene::startGetOpponentDeck() {
  MatchingGetUseCardRequestData request;
  request.battle_id = DuelController::getInstance()->getBattleId();
  MatchingApi::getInstance()->requestGetUseCard(
      request, life_.wrap([this](const MatchingGetUseCardResponseData& answer) { onGetUseCard(answer); }));
}

void PreDuelLoadingScene::onGetUseCard(const MatchingGetUseCardResponseData& answer) {
  // Without the list of cards the duel cannot be prepared, so the match is left for the title
  // scene.
  if (answer.code != NetworkClient::CODE_SUCCESS) {
    SceneRouter::open(SceneId::Title);
    return;
  }
  ClientDatabaseManager* db = ClientDatabaseManager::getInstance();
  CardMap cards;
  for (const CardNoInfo& card : answer.cards) {
    const std::string cardNo = db->getCardNo(card.card_id, card.subspecies_no);
    // A card the database gives no number for has no resource path to build, so it is neither
    // downloaded nor decoded.
    if (cardNo.empty()) continue;
    // The first listing of a number decides.
    cards.emplace(cardNo, card.has_cutin > 0);
  }
  // Kept in the member because onDownloadEnd needs the same cards later, when this local map is
  // gone.
  cards_ = cards;
  if (cards.empty()) {
    // Nothing to download: the duel can start at once.
    loadPictures(cards_);
    return;
  }
  startDownloadResource(cards);
}

void PreDuelLoadingScene::startDownloadResource(const CardMap& cards) {
  NetworkIndicator::getInstance()->setVisible(true, this);
  ResourceManager* resources = ResourceManager::getInstance();
  for (const auto& [cardNo, hasCutin] : cards) {
    resources->registerTargetCardResource(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, cardNo, false);
    // The effect resource is registered only for a card with a cut-in, matching the extra cut-in
    // path in loadPictures.
    if (hasCutin) resources->registerTargetCardResource(ResourceManager::CARD_RESOURCE_TYPE_EFFECT, cardNo, false);
  }
  // Set before startDownload, so the end of the download finds its callback in place.
  resources->setDownloadEndCallback(
      life_.wrap([this](ResourceManager*, const ResourceManager::DownloadResult& result) {
        onDownloadEnd(result.result == ResourceManager::DownloadResult::FAILURE);
      }));
  resources->startDownload(this, false);
}

void PreDuelLoadingScene::onDownloadEnd(bool failed) {
  if (failed) {
    SceneRouter::open(SceneId::Title);
  } else {
    loadPictures(cards_);
  }
  NetworkIndicator::getInstance()->setVisible(false, this);
}

void PreDuelLoadingScene::loadPictures(const CardMap& cards) {
  // The field picture heads the list, so even a duel without cards has something to decode.
  std::vector<std::string> paths = {DuelBackground::BACKGROUND_IMAGE_PATH};
  for (const auto& [cardNo, hasCutin] : cards) {
    paths.push_back(CardData::createResourcePath(cardNo, CardData::RESOURCE_TYPE_CARD));
    if (hasCutin) paths.push_back(CardData::createResourcePath(cardNo, CardData::RESOURCE_TYPE_CUTIN));
  }
  engine::FileUtils* files = engine::FileUtils::getInstance();
  engine::TextureCache* textures = engine::TextureCache::getInstance();
  for (const std::string& path : paths) {
    // A picture still missing is the card's own business (it shows a blank and asks for the file).
    if (!files->isFileExist(path)) continue;
    // Counted before the request, so a callback always finds its own picture in the count. With
    // three files the count runs 3, 2, 1, 0, and the last callback shows the finger.
    ++picturesLoading_;
    textures->addImageAsync(path, life_.wrap([this](engine::Texture2D*) {
      if (--picturesLoading_ == 0) showFinger();
    }));
  }
  // Covers the case where no file exists, in which no callback would ever come.
  if (picturesLoading_ == 0) showFinger();
}

void PreDuelLoadingScene::showFinger() {
  // Both the last callback and the check at the end of loadPictures can get here, so a second call
  // must not add another finger.
  if (finger_) return;
  finger_ = new FingerToNext();
  finger_->setStartDuelCallback(MakeDelegate(this, &PreDuelLoadingScene::startDuel));
  finger_->playAnimation();
  addScreenElement(finger_);
}

void PreDuelLoadingScene::startDuel() {
  // A second tap while the fade runs would make a second duel.
  if (leaving_) return;
  // Also tells the destructor to leave the sprite sheets loaded for the duel scene.
  leaving_ = true;
  SoundManager::getInstance()->playSe(SE_START);
  if (finger_ && finger_->getDisplayObject()) finger_->getDisplayObject()->setVisible(false);
  background_->playAnimation(PreDuelLoadingBackground::ANIMATION_NAME_OUT);
  SceneRouter::open(SceneId::Duel);
}
