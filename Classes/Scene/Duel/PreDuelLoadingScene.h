#pragma once

#include <map>
#include <string>
#include <vector>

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
  ~PreDuelLoadingScene() override;

 private:
  void onGetUseCard(const MatchingGetUseCardResponseData& answer);
  void onDownloadEnd(bool failed);
  void showFinger();
  // The duel scene's sprite sheets, one a frame while this screen waits: the duel's first frame parses none.
  void loadNextSpriteSheet();
  // The field's picture and the cards' pictures and cut-ins decoded beside the frames, into the texture cache the
  // duel's cards are made from; the finger shows once they are in.
  void loadPictures(const CardMap& cards);

  PreDuelLoadingBackground* background_ = nullptr;  // screen elements of the base
  FingerToNext* finger_ = nullptr;
  bool leaving_ = false;
  int sheetsDone_ = 0;
  int picturesLoading_ = 0;
  CardMap cards_;                         // of the duel, until their pictures load
  std::vector<const char*> sheetsAdded_;  // by this screen, not loaded before it
  SceneLifeToken life_;
};
