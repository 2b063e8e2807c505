#pragma once

#include <memory>
#include <vector>

#include "Engine/CreateFunc.h"
#include "GameData/GameDataType.h"
#include "Scene/BaseScene.h"
#include "Scene/SceneLifeToken.h"
#include "Widget/Kit/RetainedRef.h"

class BgPackOpenLayer;
class CardData;
class CardHolderWindowLayer;
class MessageWindowLayer;
class OpenPackWindowLayer;
class PackAnimeNode;

// The cards of one draw, one by one: the pack comes in, a rare one waits for a tap to burst open,
// the card slides in with its name and rarity mark (its details and lock a tap away), and after the
// last card the scene goes back to the gacha menu (home during the pack tutorial).
class PackOpenScene : public BaseScene {
 public:
  enum State : int {
    STATE_LOADING = 0,
    STATE_APPEAR = 1,
    STATE_APPEAR_WAIT = 2,
    STATE_RARE_WAIT = 3,
    STATE_OPEN = 4,
    STATE_OPEN_WAIT = 5,
    STATE_WINDOW = 6,
    STATE_WINDOW_WAIT = 7,
    STATE_PRESENT = 8,
    STATE_LEAVING = 9,
  };
  // Frames of pause in the waiting states before their action runs.
  static constexpr int WAIT_FRAMES = 6;
  static constexpr int Z_ORDER_BACKGROUND = 0;
  static constexpr int Z_ORDER_PACK = 10;
  static constexpr int Z_ORDER_CARD_WINDOW = 1200;
  static constexpr int Z_ORDER_WINDOW = 1210;

  static const char* const CHARA_NORMAL_PACK_CSB_FILE_PATH;
  static const char* const CHARA_RARE_PACK_CSB_FILE_PATH;
  static const char* const VARKE_NORMAL_PACK_CSB_FILE_PATH;
  static const char* const VARKE_RARE_PACK_CSB_FILE_PATH;
  static const char* const RARITY_R_CSB_FILE_PATH;
  static const char* const RARITY_RR_CSB_FILE_PATH;
  static const char* const RARITY_RRR_CSB_FILE_PATH;

  // Takes the cards; null (the cards deleted) for an empty list.
  static PackOpenScene* create(int packId, std::vector<CardData*> cards, bool present, bool test);

  bool init(int packId, std::vector<CardData*> cards, bool present, bool test);
  void onEnterTransitionDidFinish() override;
  // Only the presentation's own steps run here.
  void update(float dt) override;

  bool createPackAnimeNode(CardData* card);
  void playAppearAnimation();
  void playOpenAnimation();
  void playDisApearAnimation();
  void playWindowInAnimation();
  void nextCard();
  void returnScene();
  bool isTouch();
  void callLockApi(CardData* card, bool lock);
  void setLockSameCard(int cardId, int subspeciesNo, bool lock);

  int getState() const { return m_state; }
  CardType getCardType() const { return m_cardType; }
  bool isRare() const { return m_rare; }
  int getCurrentIndex() const { return m_currentIndex; }
  int getPackId() const { return m_packId; }
  const std::vector<CardData*>& getCards() const { return m_cards; }
  BgPackOpenLayer* getBackground() const { return m_background.get(); }
  PackAnimeNode* getPackNode() const { return m_packNode.get(); }
  OpenPackWindowLayer* getCardWindow(CardType type) const;
  CardHolderWindowLayer* getDetailWindow(CardType type) const;
  MessageWindowLayer* getMessageWindow() const { return m_messageWindow.get(); }
  // How often "PackOpenOut" was started on the background.
  int getOutAnimationCount() const { return m_outAnimationCount; }

 protected:
  PackOpenScene() = default;
  ~PackOpenScene() override;

 private:
  void dropPackNode();
  // After the last card: the present message, or back.
  void endCards();
  // Pauses in a waiting state; true on the frame its action is due.
  bool countWaitFrame();

  RetainedRef<BgPackOpenLayer> m_background;
  RetainedRef<PackAnimeNode> m_packNode;
  RetainedRef<OpenPackWindowLayer> m_charaWindow;
  RetainedRef<OpenPackWindowLayer> m_varkeWindow;
  RetainedRef<CardHolderWindowLayer> m_charaDetailWindow;
  RetainedRef<CardHolderWindowLayer> m_varkeDetailWindow;
  RetainedRef<MessageWindowLayer> m_messageWindow;
  int m_state = STATE_LOADING;
  std::vector<CardData*> m_cards;  // owned
  CardType m_cardType = CARD_TYPE_NONE;
  bool m_rare = false;
  int m_currentIndex = 0;
  const CardData* m_detailCard = nullptr;  // the card the detail window was last filled with
  int m_firstShownIndex = 0;               // cards before it could not be shown
  int m_frameCount = 0;
  int m_packId = -1;
  bool m_present = false;
  bool m_test = false;
  int m_outAnimationCount = 0;
  SceneLifeToken m_life;
};
