#pragma once

#include <map>
#include <string>

#include "Scene/BaseScene.h"
#include "Scene/SceneLifeToken.h"

class FingerToNext;
class MatchingGetUseCardResponseData;
class PreDuelLoadingBackground;

// The versus screen between the matching and the duel: both players, the battle music, the cards
// in use fetched and their pictures and cut-ins downloaded, then a tap on the finger opens the duel.
class PreDuelLoadingScene : public BaseScene {
 public:
  static const char* const BGM_BATTLE;
  static const char* const SE_BATTLE_SCREEN;
  static const char* const SE_START;
  static constexpr float BGM_FADE_DURATION = 1.0f;

  // Card number -> whether its cut-in is downloaded too.
  using CardMap = std::map<std::string, bool>;

  static PreDuelLoadingScene* create();

  bool init() override;
  void onEnterTransitionDidFinish() override;

  void startGetOpponentDeck();
  void startDownloadResource(const CardMap& cards);
  void startDuel();

  PreDuelLoadingBackground* getBackground() const { return background_; }
  // Null until the downloads have ended.
  FingerToNext* getFinger() const { return finger_; }

 protected:
  PreDuelLoadingScene() = default;
  ~PreDuelLoadingScene() override = default;

 private:
  void onGetUseCard(const MatchingGetUseCardResponseData& answer);
  void onDownloadEnd(bool failed);
  void showFinger();

  PreDuelLoadingBackground* background_ = nullptr;  // screen elements of the base
  FingerToNext* finger_ = nullptr;
  bool leaving_ = false;
  SceneLifeToken life_;
};
