/*
 * Plays the opening of one draw as a state machine: animation, window and download callbacks move
 * m_state on, while update() runs the timed pauses and the wait for a tap. For each card
 * createPackAnimeNode() prepares the pack and the card window, and playAppearAnimation() picks the
 * long or the short way to that window. Closing the window leads through a pause to nextCard(),
 * and after the last card endCards() leaves by returnScene(). The scene owns the raw card
 * pointers; windows and callbacks only borrow them. m_currentIndex, m_cardType and m_rare describe
 * the current card and must be set before the play methods run.
 */
#include "Scene/Gacha/PackOpenScene.h"

#include <utility>

#include "Base/Log.h"
#include "Core/AutoScaleLayer.h"
#include "Core/GameCSLoader.h"
#include "Core/SceneRouter.h"
#include "Core/SoundManager.h"
#include "Core/SystemText.h"
#include "GameData/CharacterCardData.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Download/ResourceManager.h"
#include "GameData/GameDataManager.h"
#include "GameData/Network/CardApi.h"
#include "GameData/VarkeCardData.h"
#include "Widget/Layer/BgPackOpenLayer.h"
#include "Widget/Card/CardBaseInfoCharaNode.h"
#include "Widget/Card/CardBaseInfoVarkeNode.h"
#include "Widget/Card/CardHolderWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/Card/OpenPackWindowLayer.h"
#include "Widget/Layer/PackAnimeNode.h"
#include "Widget/Layer/RollingFlashAnimeNode.h"

const char* const PackOpenScene::CHARA_NORMAL_PACK_CSB_FILE_PATH = "node/Anime/NodeAnimePackCharaNomal.csb";
const char* const PackOpenScene::CHARA_RARE_PACK_CSB_FILE_PATH = "node/Anime/NodeAnimePackCharaRare.csb";
const char* const PackOpenScene::VARKE_NORMAL_PACK_CSB_FILE_PATH = "node/Anime/NodeAnimePackVarkeNomal.csb";
const char* const PackOpenScene::VARKE_RARE_PACK_CSB_FILE_PATH = "node/Anime/NodeAnimePackVarkeRare.csb";
const char* const PackOpenScene::RARITY_R_CSB_FILE_PATH = "node/Anime/NodeAnimeRarityR.csb";
const char* const PackOpenScene::RARITY_RR_CSB_FILE_PATH = "node/Anime/NodeAnimeRarityRR.csb";
const char* const PackOpenScene::RARITY_RRR_CSB_FILE_PATH = "node/Anime/NodeAnimeRarityRRR.csb";

namespace {

// returnScene() compares the user's tutorial step with this value; on a match it goes to Main
// instead of the gacha menu.
const int kTutorialStepPack = 4000;

// The rarity mark of a raw rarity code and where it sits in the card window; none for the others.
struct RarityMark {
  const char* path;
  float y;
};

// Codes 2, 3 and 4 give R, RR and RRR; any other code gives a null path, which means no mark. The
// mark does not follow the pack: rarity 2 has an R mark but still comes in a normal pack.
RarityMark rarityMarkOf(int rarity) {
  switch (rarity) {
    case 2:
      return {PackOpenScene::RARITY_R_CSB_FILE_PATH, 312};
    case 3:
      return {PackOpenScene::RARITY_RR_CSB_FILE_PATH, 325};
    case 4:
      return {PackOpenScene::RARITY_RRR_CSB_FILE_PATH, 325};
    default:
      return {nullptr, 0};
  }
}

}  // namespace

// init() takes the cards before it can fail, so deleting the scene on failure deletes them too.
// The caller must not use or delete the pointers after this call, even when it gets null.
PackOpenScene* PackOpenScene::create(int packId, std::vector<CardData*> cards, bool present, bool test) {
  auto* scene = new PackOpenScene();
  if (scene->init(packId, std::move(cards), present, test)) {
    scene->autorelease();
    return scene;
  }
  delete scene;
  return nullptr;
}

PackOpenScene::~PackOpenScene() {
  // The windows show the cards: they go before the cards do.
  dropPackNode();
  m_charaWindow.reset();
  m_varkeWindow.reset();
  m_charaDetailWindow.reset();
  m_varkeDetailWindow.reset();
  for (CardData* card : m_cards) delete card;
}

bool PackOpenScene::init(int packId, std::vector<CardData*> cards, bool present, bool test) {
  // The scene owns the cards from here, whether it comes up or not.
  m_cards = std::move(cards);
  // With this check ahead of the move, a failed init would leak the cards, since the destructor
  // frees only what is in m_cards.
  if (!BaseScene::init() || m_cards.empty()) return false;
  m_packId = packId;
  m_present = present;
  m_test = test;
  m_background.reset(GameCSLoader::createNode<BgPackOpenLayer*>(BgPackOpenLayer::CSB_FILE_PATH));
  if (m_background) addChild(m_background.get(), Z_ORDER_BACKGROUND);

  // These windows are made up front; the two card windows are made by createPackAnimeNode() when a
  // card of their type first comes up.
  m_charaDetailWindow.reset(GameCSLoader::createNode<CardHolderWindowLayer*>(CardHolderWindowLayer::CHARA_CSB_FILE_PATH));
  m_varkeDetailWindow.reset(GameCSLoader::createNode<CardHolderWindowLayer*>(CardHolderWindowLayer::VARKE_CSB_FILE_PATH));
  m_messageWindow.reset(GameCSLoader::createNode<MessageWindowLayer*>(MessageWindowLayer::CSB_FILE_PATH));
  for (engine::Node* window : {static_cast<engine::Node*>(m_charaDetailWindow.get()),
                               static_cast<engine::Node*>(m_varkeDetailWindow.get()),
                               static_cast<engine::Node*>(m_messageWindow.get())}) {
    if (window) addChild(window, Z_ORDER_WINDOW);
  }
  if (m_messageWindow) m_messageWindow->setText(SystemText::get("ST_MSG_PACK_OPEN_PRESENT"));
  // The first pack comes in when the background's animation has ended. Without a background, the
  // download callback calls playAppearAnimation() itself.
  if (m_background) m_background->setAnimationFinishCallback([this] { playAppearAnimation(); });

  // Stays on until the download callback turns it off, so the time of the scene transition is
  // covered as well.
  NetworkIndicator::getInstance()->setVisible(true, this);
  SoundManager::getInstance()->playBgm("tarvo_menu", 1.0f);
  return true;
}

void PackOpenScene::onEnterTransitionDidFinish() {
  BaseScene::onEnterTransitionDidFinish();
  ResourceManager* resources = ResourceManager::getInstance();
  // Each card is dereferenced here, so the list must hold no null entries.
  for (const CardData* card : m_cards) {
    resources->registerTargetCardResource(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, *card, false);
  }
  // Whatever the result: cards without pictures are still shown.
  resources->setDownloadEndCallback(m_life.wrap([this](ResourceManager*, const ResourceManager::DownloadResult&) {
    NetworkIndicator::getInstance()->setVisible(false, this);
    // A card whose pack cannot be built is passed over; with none left, the scene ends as after the last card.
    while (m_currentIndex < static_cast<int>(m_cards.size()) && !createPackAnimeNode(m_cards[m_currentIndex])) {
      engine::log("PackOpenScene: card %d cannot be shown", m_currentIndex);
      ++m_currentIndex;
    }
    // Remembered so that the first card really shown gets the full entrance. If cards 0 and 1 were
    // passed over, this is 2 and playAppearAnimation() treats card 2 as the first.
    m_firstShownIndex = m_currentIndex;
    if (m_currentIndex >= static_cast<int>(m_cards.size())) {
      endCards();
      return;
    }
    if (m_background) {
      m_background->PlayAnimationIn();
    } else {
      playAppearAnimation();
    }
  }));
  // Started last, with the targets registered and the end callback in place, so that even a
  // download that ends at once finds both.
  resources->startDownload(this, true);
}

// With WAIT_FRAMES at 6, the first six calls return false and the seventh returns true. The
// waiting states share the counter, so it has to be back at 0 for the next pause to have its full
// length.
bool PackOpenScene::countWaitFrame() {
  if (m_frameCount < WAIT_FRAMES) {
    ++m_frameCount;
    return false;
  }
  m_frameCount = 0;
  return true;
}

// A normal pack pauses in STATE_APPEAR_WAIT and an opened rare one in STATE_OPEN_WAIT; both go on
// to the card window by the same call. States not listed are moved on by callbacks, so nothing is
// done for them here.
void PackOpenScene::update(float) {
  switch (m_state) {
    case STATE_APPEAR_WAIT:
    case STATE_OPEN_WAIT:
      if (countWaitFrame()) playDisApearAnimation();
      break;
    case STATE_WINDOW_WAIT:
      if (countWaitFrame()) nextCard();
      break;
    case STATE_RARE_WAIT:
      // There is no time limit: a rare pack stays closed until a touch has ended.
      if (isTouch()) playOpenAnimation();
      break;
    default:
      break;
  }
}

// Takes one entry per call out of the root layer's input buffer and deletes it on return. No root
// layer or no entry counts as no touch, and a finger still held down does not count either.
bool PackOpenScene::isTouch() {
  AutoScaleLayer* root = getRootLayer();
  if (!root) return false;
  std::unique_ptr<InputInfo> snapshot(root->shiftInputBuffer());
  return snapshot && snapshot->isTouchEnd();
}

// Null until a card of that type has come up, because the card windows are made on demand.
OpenPackWindowLayer* PackOpenScene::getCardWindow(CardType type) const {
  if (type == CARD_TYPE_CHARACTER) return m_charaWindow.get();
  if (type == CARD_TYPE_VARKE) return m_varkeWindow.get();
  return nullptr;
}

CardHolderWindowLayer* PackOpenScene::getDetailWindow(CardType type) const {
  if (type == CARD_TYPE_CHARACTER) return m_charaDetailWindow.get();
  if (type == CARD_TYPE_VARKE) return m_varkeDetailWindow.get();
  return nullptr;
}

// The callback is cleared before the pack is let go, so that an old pack cannot move m_state on
// while the next card is up.
void PackOpenScene::dropPackNode() {
  if (!m_packNode) return;
  m_packNode->clearAnimationLastFrameCallback();
  if (m_packNode->getParent()) m_packNode->removeFromParentAndCleanup(true);
  m_packNode.reset();
}

// Makes one card the current one: sets m_rare and m_cardType, replaces the pack and refills the
// card window. False for a null card, a card of neither type or a pack node that cannot be made;
// the caller then moves on to another card.
bool PackOpenScene::createPackAnimeNode(CardData* card) {
  if (!card) return false;
  auto* chara = dynamic_cast<CharacterCardData*>(card);
  auto* varke = dynamic_cast<VarkeCardData*>(card);
  if (!chara && !varke) return false;
  const int rarity = card->getRarity();
  // Rarity 3 and above takes the rare pack, which also makes playAppearAnimation() wait for a tap;
  // rarity 2 does neither.
  m_rare = rarity >= 3;
  const char* packPath = chara ? (m_rare ? CHARA_RARE_PACK_CSB_FILE_PATH : CHARA_NORMAL_PACK_CSB_FILE_PATH)
                               : (m_rare ? VARKE_RARE_PACK_CSB_FILE_PATH : VARKE_NORMAL_PACK_CSB_FILE_PATH);
  // playWindowInAnimation() relies on this for its static_cast of the card, so it must agree with
  // the dynamic_cast above.
  m_cardType = chara ? CARD_TYPE_CHARACTER : CARD_TYPE_VARKE;

  dropPackNode();
  auto* pack = GameCSLoader::createNode<PackAnimeNode*>(packPath);
  if (!pack) {
    engine::log("PackOpenScene: no pack %s", packPath);
    return false;
  }
  m_packNode.reset(pack);
  pack->setCardImage(*card);
  pack->setPosition(engine::Vec2(320, 568));
  pack->addActionTimeLine(packPath, true);

  // A reference to the member itself: a window made below is kept there and reused for later cards
  // of the same type.
  RetainedRef<OpenPackWindowLayer>& slot = chara ? m_charaWindow : m_varkeWindow;
  if (!slot) {
    slot.reset(GameCSLoader::createNode<OpenPackWindowLayer*>(chara ? OpenPackWindowLayer::CHARA_CSB_FILE_PATH
                                                                    : OpenPackWindowLayer::VARKE_CSB_FILE_PATH));
    if (slot) addChild(slot.get(), Z_ORDER_CARD_WINDOW);
  }
  if (OpenPackWindowLayer* window = slot.get()) {
    window->setCardImage(*card);
    if (chara) {
      window->setSubTitle(chara->getSubTitle());
      window->setCharaName(chara->getCharacterName());
    } else {
      window->setCardName(varke->getCardName());
    }
    const RarityMark mark = rarityMarkOf(rarity);
    engine::Node* markNode = mark.path ? GameCSLoader::createNode(mark.path) : nullptr;
    if (markNode) {
      markNode->setPosition(engine::Vec2(0, mark.y));
      const char* const rolls[][2] = {{"Flash1", "roll1"}, {"Flash2", "roll2"}};
      for (const auto& roll : rolls) {
        // A mark may lack either flash; the cast then gives null and that flash is skipped.
        if (auto* flash = dynamic_cast<RollingFlashAnimeNode*>(markNode->getChildByName(roll[0]))) {
          flash->playAnimation(roll[1], true);
        }
      }
      window->addRarityNode(markNode);
    } else {
      // The window is reused, so the mark of an earlier card has to come off. Without this, a
      // rarity 1 card after an RR card of the same type would still show RR.
      window->removeRarityNode();
    }
  }
  addChild(pack, Z_ORDER_PACK);
  return true;
}

// The first card shown and every rare one get the pack's entrance; the others go straight to the
// card window. With rarities 1, 3, 2, cards 0 and 1 come in as packs and card 2 starts with its
// window.
void PackOpenScene::playAppearAnimation() {
  if (!m_packNode) return;
  if (m_currentIndex == m_firstShownIndex || m_rare) {
    m_state = STATE_APPEAR;
    m_packNode->setAnimationLastFrameCallback("PackApper", [this] {
      m_packNode->clearAnimationLastFrameCallback();
      m_state = m_rare ? STATE_RARE_WAIT : STATE_APPEAR_WAIT;
    });
    m_packNode->playAnimation("PackApper", false);
    return;
  }
  m_state = STATE_WINDOW;
  playWindowInAnimation();
}

void PackOpenScene::playOpenAnimation() {
  if (!m_packNode) return;
  // Leaving STATE_RARE_WAIT at once keeps update() from reading another tap and starting the
  // animation again.
  m_state = STATE_OPEN;
  m_packNode->setAnimationLastFrameCallback("PackOpen", [this] {
    m_packNode->clearAnimationLastFrameCallback();
    m_state = STATE_OPEN_WAIT;
  });
  m_packNode->playAnimation("PackOpen", false);
}

// The pack's exit and the card window's entrance run side by side; the window does not wait for
// the pack's last frame.
void PackOpenScene::playDisApearAnimation() {
  m_state = STATE_WINDOW;
  if (m_packNode) {
    PackAnimeNode* pack = m_packNode.get();
    // The pack is let go of only after its own callback has returned.
    pack->setAnimationLastFrameCallback("PackDisApper", [this, pack] {
      pack->clearAnimationLastFrameCallback();
      pack->setVisible(false);
    });
    pack->playAnimation("PackDisApper", false);
  }
  playWindowInAnimation();
}

void PackOpenScene::playWindowInAnimation() {
  OpenPackWindowLayer* window = getCardWindow(m_cardType);
  CardHolderWindowLayer* detail = getDetailWindow(m_cardType);
  if (!window || m_currentIndex >= static_cast<int>(m_cards.size())) return;
  CardData* card = m_cards[m_currentIndex];
  // Closing the window is what leads on to the next card, after the pause of STATE_WINDOW_WAIT.
  window->setClosedCallback([this, window](BaseWindowNode*) {
    m_state = STATE_WINDOW_WAIT;
    window->setVisible(false);
  });
  if (detail) {
    // The detail is hidden until the info button is pressed: it is filled then, not in the window's frame.
    const CardType type = m_cardType;
    // The card and its type are copied into the callback, because m_currentIndex and m_cardType
    // change with the next card.
    window->setInfoCallback([this, detail, card, type] {
      // Opening the details of the same card again skips the build, but the lock is set on every
      // opening because it can have changed in between.
      if (m_detailCard != card) {
        m_detailCard = card;
        if (type == CARD_TYPE_CHARACTER) {
          if (CardBaseInfoCharaNode* info = detail->getCharaCardInfoNode()) {
            info->build(static_cast<CharacterCardData*>(card));
          }
        } else if (CardBaseInfoVarkeNode* info = detail->getVarkeCardInfoNode()) {
          info->build(static_cast<VarkeCardData*>(card));
        }
      }
      const bool locked = card->isLock();
      detail->setOnLock(locked);
      detail->setClosedCallback([this, detail, card, locked](BaseWindowNode*) {
        // The lock is sent when the detail closes, and only if it differs from its value at
        // opening. Switching it on and off again sends nothing.
        if (detail->isOnLock() != locked) callLockApi(card, detail->isOnLock());
      });
      detail->open();
    });
  }
  window->setVisible(true);
  window->open();
}

void PackOpenScene::nextCard() {
  ++m_currentIndex;
  if (m_currentIndex < static_cast<int>(m_cards.size())) {
    if (createPackAnimeNode(m_cards[m_currentIndex])) {
      playAppearAnimation();
    } else {
      engine::log("Classes/Scene/PackOpenScene function:nextCard");
      // Stays in the pause: the next card follows after another one.
    }
    return;
  }
  endCards();
}

void PackOpenScene::endCards() {
  // Nothing runs in update() during STATE_PRESENT: the scene leaves when the message is closed.
  // Without a message window it leaves at once.
  if (m_present && m_messageWindow) {
    m_state = STATE_PRESENT;
    m_messageWindow->setClosedCallback([this](BaseWindowNode*) {
      m_state = STATE_LEAVING;
      returnScene();
    });
    m_messageWindow->open();
    return;
  }
  // returnScene() plays the background out: once.
  m_state = STATE_LEAVING;
  returnScene();
}

// The test flag is checked before the tutorial step. Only the gacha menu is given the pack id.
void PackOpenScene::returnScene() {
  if (m_background) {
    m_background->PlayAnimationOut();
    ++m_outAnimationCount;
  }
  SceneArgs args;
  if (m_test) {
    SceneRouter::open(SceneId::PackOpenTest);
  } else if (GameDataManager::getInstance()->getUserData()->getTutorialStep() == kTutorialStepPack) {
    SceneRouter::open(SceneId::Main);
  } else {
    args.value = m_packId;
    SceneRouter::open(SceneId::Gacha, args);
  }
}

// The cards change only after the server has confirmed, and with the values of its answer, not
// those of the request. On failure they keep their old lock.
void PackOpenScene::callLockApi(CardData* card, bool lock) {
  NetworkIndicator::getInstance()->setVisible(true, this);
  CardLockRequestData request;
  request.card_id = card->getCardId();
  request.subspecies_no = card->getSubspeciesNo();
  request.lock = lock ? 1 : 0;
  CardApi::getInstance()->requestLock(request, m_life.wrap([this](const CardLockResponseData& answer) {
    NetworkIndicator::getInstance()->setVisible(false, this);
    if (answer.code != NetworkClient::CODE_SUCCESS) return;
    ClientDatabaseManager::getInstance()->updateUserCardState(answer.user_card_state);
    setLockSameCard(answer.card_id, answer.subspecies_no, answer.lock == 1);
  }));
}

// A draw can hold the same card several times, and every copy must agree. With cards (10, 0), (10,
// 1) and (10, 0), locking (10, 0) sets the first and the third.
void PackOpenScene::setLockSameCard(int cardId, int subspeciesNo, bool lock) {
  for (CardData* card : m_cards) {
    if (card->getCardId() == cardId && card->getSubspeciesNo() == subspeciesNo) card->setLock(lock);
  }
}
