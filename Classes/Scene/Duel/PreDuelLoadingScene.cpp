#include "Scene/Duel/PreDuelLoadingScene.h"

#include <new>

#include "Base/Log.h"
#include "Core/SceneRouter.h"
#include "Core/SoundManager.h"
#include "Duel/DuelController.h"
#include "Duel/Element/FingerToNext.h"
#include "Duel/Element/PreDuelLoadingBackground.h"
#include "Engine/Node.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Download/ResourceManager.h"
#include "GameData/Network/MatchingApi.h"
#include "Widget/Window/NetworkIndicator.h"

const char* const PreDuelLoadingScene::BGM_BATTLE = "tarvo_battle";
const char* const PreDuelLoadingScene::SE_BATTLE_SCREEN = "tarvo_se_battlescreen";
const char* const PreDuelLoadingScene::SE_START = "se_001";

PreDuelLoadingScene* PreDuelLoadingScene::create() {
  auto* scene = new (std::nothrow) PreDuelLoadingScene();
  if (scene && scene->init()) {
    scene->autorelease();
    return scene;
  }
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
  return true;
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
  if (answer.code != NetworkClient::CODE_SUCCESS) {
    SceneRouter::open(SceneId::Title);
    return;
  }
  ClientDatabaseManager* db = ClientDatabaseManager::getInstance();
  CardMap cards;
  for (const CardNoInfo& card : answer.cards) {
    const std::string cardNo = db->getCardNo(card.card_id, card.subspecies_no);
    if (cardNo.empty()) continue;
    // The first listing of a number decides.
    cards.emplace(cardNo, card.has_cutin > 0);
  }
  if (cards.empty()) {
    // Nothing to download: the duel can start at once.
    showFinger();
    return;
  }
  startDownloadResource(cards);
}

void PreDuelLoadingScene::startDownloadResource(const CardMap& cards) {
  NetworkIndicator::getInstance()->setVisible(true, this);
  ResourceManager* resources = ResourceManager::getInstance();
  for (const auto& [cardNo, hasCutin] : cards) {
    resources->registerTargetCardResource(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, cardNo, false);
    if (hasCutin) resources->registerTargetCardResource(ResourceManager::CARD_RESOURCE_TYPE_EFFECT, cardNo, false);
  }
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
    showFinger();
  }
  NetworkIndicator::getInstance()->setVisible(false, this);
}

void PreDuelLoadingScene::showFinger() {
  if (finger_) return;
  finger_ = new FingerToNext();
  finger_->setStartDuelCallback(MakeDelegate(this, &PreDuelLoadingScene::startDuel));
  finger_->playAnimation();
  addScreenElement(finger_);
}

void PreDuelLoadingScene::startDuel() {
  // A second tap while the fade runs would make a second duel.
  if (leaving_) return;
  leaving_ = true;
  SoundManager::getInstance()->playSe(SE_START);
  if (finger_ && finger_->getDisplayObject()) finger_->getDisplayObject()->setVisible(false);
  background_->playAnimation(PreDuelLoadingBackground::ANIMATION_NAME_OUT);
  SceneRouter::open(SceneId::Duel);
}
