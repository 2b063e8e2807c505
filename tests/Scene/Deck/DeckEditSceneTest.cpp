/*
 * Drives the deck editor and its card picker with simulated touches against a test server, then
 * checks the edited deck, the board events, the sounds and the windows that result. A test builds
 * a deck, puts an editor on it with open(), acts through the drag, tap and button helpers, and
 * reads the outcome with cardsOf() and ordersOf(). EventRecorder listens on the shared event
 * manager beside the editor, so it shows what the board asked for, while the deck shows what came
 * of it. Events are queued, so tests step a frame between a touch and reading the recorder. The
 * second fixture pushes a picker with a made-up collection over the same editor and checks what
 * comes back to it.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/EventManager.h"
#include "Core/InputInfo.h"
#include "Core/SceneRouter.h"
#include "Core/SystemText.h"
#include "Duel/Element/DeckEditBackground.h"
#include "Duel/Element/DeckEditCard.h"
#include "Duel/Event/DeckEdit/ApplyDeckEvent.h"
#include "Duel/Event/DeckEdit/DecisionEvent.h"
#include "Duel/Event/DeckEdit/OpenDeckEditCardSelectSceneEvent.h"
#include "Duel/Event/DeckEdit/SetCardEvent.h"
#include "Duel/Event/DeckEdit/SwapCardEvent.h"
#include "Duel/Event/DeckEdit/ToggleOrderEvent.h"
#include "Duel/Window/AdjustCardMessage.h"
#include "Duel/Window/CardDetailWindow.h"
#include "Duel/Window/ErrorMessageWindow.h"
#include "Engine/TransitionFade.h"
#include "Engine/TransitionScene.h"
#include "GameData/CharacterCardData.h"
#include "GameData/DeckData.h"
#include "GameData/PackData.h"
#include "GameData/VarkeCardData.h"
#include "Scene/Deck/DeckEditCardSelectScene.h"
#include "Scene/Deck/DeckEditScene.h"
#include "Scene/Home/MainScene.h"
#include "Scene/SceneTest.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Widget/Kit/BaseSerialNode.h"
#include "Widget/List/CharaCardListItemButtonNode.h"
#include "Widget/Window/CheckWindowLayer.h"
#include "Widget/Window/InputTextWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/Window/SingleWordWindowLayer.h"

using testserver::Reply;
using testserver::Value;

namespace {

PackData* makePack(int packId) {
  return new PackData(packId, new TitleData(1, "TV", "T"), packId % 100, "Pack " + std::to_string(packId), true, 1, 1,
                      packId, "");
}

// The id also serves as the character's id, so two cards with one id and different subspecies
// stand for the same character. Apart from the four parameters everything is fixed, which keeps
// power, cost and the like from influencing a test.
CharacterCardData* chara(int id, int subspecies = 1, int pack = 7, AttackRange range = ATTACK_RANGE_1) {
  return new CharacterCardData(id, subspecies, makePack(pack), RARITY_COMMON, id, CARD_TYPE_CHARACTER, "Sub",
                               new CharacterData(id, "Chara"), 1, 10, 10, 20, 1, 2, 4, 0, range, 100, 50, nullptr, 10,
                               false, 1, false, true);
}

VarkeCardData* varke(int id, int pack = 7) {
  return new VarkeCardData(id, 1, makePack(pack), RARITY_COMMON, id, "Varke", 3, nullptr, 5, false, 1, false, true);
}

// A deck of the cards in these slots (ids = slot + 1 unless given), each with the order given (-1: none).
struct Slot {
  int slot;
  int order;
  // 0 asks for the default id, so {4, 2, 0} puts card 5 in slot 4 with order 2.
  int cardId;
};

// The returned deck is a raw pointer that the tests hand on to the scene. The Varke card is
// included by default, so a test about an entirely empty board has to clear the deck or pass
// false.
DeckData* makeDeck(const std::vector<Slot>& slots, bool withVarke = true, const std::string& name = "デッキ1") {
  auto* deck = new DeckData();
  deck->setDeckName(name);
  for (const Slot& s : slots) {
    // The card is freed at the end of each turn of the loop, so this relies on the deck not
    // keeping the pointer it is handed.
    std::unique_ptr<CharacterCardData> card(chara(s.cardId > 0 ? s.cardId : s.slot + 1));
    deck->setCharacter(s.slot, card.get());
    deck->setOrder(s.slot, s.order);
  }
  if (withVarke) {
    std::unique_ptr<VarkeCardData> card(varke(50));
    deck->setVarkeCard(card.get());
  }
  return deck;
}

// The board events queued since the recorder began, as "Name index..." lines.
class EventRecorder {
 public:
  // Registration lasts exactly as long as the object, and the manager calls back through its
  // address. Declare a recorder as a local of the test and do not copy it, since the copy's
  // destructor would remove the original's listeners.
  EventRecorder() { listen(true); }
  ~EventRecorder() { listen(false); }

  // The name comes first and the casts then add the slot numbers. An event that matches none of
  // them stays a bare name, as "DecisionEvent" does.
  void onEvent(IEventData* event) {
    std::string line = event->getName();
    // The suffix tells placing from removing: "SetCardEvent 0 card" fills slot 0 and "SetCardEvent
    // 0 null" empties it.
    if (auto* e = dynamic_cast<SetCardEvent*>(event)) line += " " + std::to_string(e->getIndex()) + (e->getCardData() ? " card" : " null");
    if (auto* e = dynamic_cast<SwapCardEvent*>(event)) line += " " + std::to_string(e->getIndex1()) + " " + std::to_string(e->getIndex2());
    if (auto* e = dynamic_cast<ToggleOrderEvent*>(event)) line += " " + std::to_string(e->getIndex());
    if (auto* e = dynamic_cast<OpenDeckEditCardSelectSceneEvent*>(event)) line += " " + std::to_string(e->getIndex());
    lines.push_back(line);
  }
  // Empties the record while returning it, so each check sees just the events since the previous
  // take().
  std::vector<std::string> take() { return std::exchange(lines, {}); }

  std::vector<std::string> lines;

 private:
  // Adding and removing share one list of types, so a type added here is also unregistered. The
  // delegate is built anew on each call, so removal cannot go by the identity of the object
  // registered earlier; it has to match by target and method.
  void listen(bool add) {
    const EventListenerDelegate delegate(this, &EventRecorder::onEvent);
    for (const unsigned long* type : {&SetCardEvent::sk_EventType, &SwapCardEvent::sk_EventType,
                                      &ToggleOrderEvent::sk_EventType, &OpenDeckEditCardSelectSceneEvent::sk_EventType,
                                      &DecisionEvent::sk_EventType, &ApplyDeckEvent::sk_EventType}) {
      if (add) {
        EventManager::getInstance()->addListener(*type, delegate);
      } else {
        EventManager::getInstance()->removeListener(*type, delegate);
      }
    }
  }
};

using Lines = std::vector<std::string>;

// Fixture for the editor: a user past the tutorial with a valid session, and counters in place of
// the scenes the editor can leave for. Its helpers turn slots and button names into touches and
// read the deck back as plain maps.
class DeckEditSceneTest : public SceneTest {
 public:
  // Gives a delegate something to point at when a window is built just for its text. It has to be
  // public, because a test body is a derived class and may not form &DeckEditSceneTest::noop from
  // a protected member.
  void noop() {}

 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Puts a file and a duration behind se_302, the sound expected when a drag swaps two cards.
    // The directories are made first because opening a stream does not create them.
    const std::string path = SoundManager::getSePath("se_302");
    std::filesystem::create_directories(std::filesystem::path(soundDir + path).parent_path());
    std::ofstream(soundDir + path) << "x";
    engine::AudioEngine::setFileDuration(path, 1000.0f);
    // The same value that the tutorial test finds once its last mask is closed. With it the editor
    // shows no masks, which would otherwise lie over the board and take the touches.
    GameDataManager::getInstance()->getUserData()->setTutorialStep(99999999);
    markHelpSeen(TutorialManager::TUTORIAL_ID_DECK_EDIT);
    NetworkClient::getInstance()->setSessionId(server->issueSession());
    // The routes count instead of opening a scene, so a test can see that the editor asked to
    // leave while the editor itself stays in front.
    SceneRouter::registerScene(SceneId::DeckSelect, [this](const SceneArgs&) { ++deckSelectOpened; });
    SceneRouter::registerScene(SceneId::Title, [this](const SceneArgs&) { ++titleOpened; });
  }

  // The counting routes capture this fixture, which is gone after the test, so the application's
  // own routes are registered again.
  void TearDown() override {
    SceneTest::TearDown();
    AppRegistry::registerScenes();
  }

  // Returns null after a recorded failure, so callers check the result before using it. Replacing
  // the scene takes frames, hence the wait. The sounds made while opening are dropped here so that
  // a test's first sound check starts from nothing. Calling it again replaces the earlier editor,
  // whose pointer must not be used afterwards.
  DeckEditScene* open(DeckData* deck) {
    DeckEditScene* scene = DeckEditScene::create(deck);
    EXPECT_NE(scene, nullptr);
    if (!scene) return nullptr;
    engine::Director::getInstance()->replaceScene(scene);
    EXPECT_TRUE(runUntilScene<DeckEditScene>());
    step(2);
    takeSounds();
    return scene;
  }

  // The slot card's node centre, in the screen's points.
  static engine::Vec2 slotCenter(int index) {
    // The fixed position is the lower left corner. Slot 0 at (4, 662) with 160 by 224 gives (84,
    // 774), and slot 100 at (509, 726) with 224 by 160 gives (621, 806).
    const engine::Vec2 at = DeckEditCard::getFixedPosition(index);
    const engine::Size size = DeckEditCard::getCardSize(index);
    return engine::Vec2(at.x + size.width / 2, at.y + size.height / 2);
  }

  // A finger down at `from`, moved to `to` over some frames and held there a frame (not lifted).
  static void dragTo(const engine::Vec2& from, const engine::Vec2& to, int steps = 4) {
    // The path is cut into equal parts with a frame after each, so the scene sees a movement and
    // not one jump. With 4 steps the finger stands at 1/4, 1/2, 3/4 and then exactly at the
    // target. The cast comes before the division, since whole numbers would give 0 for all but the
    // last step.
    engine::NodeDriver::touchBegin(from);
    step();
    for (int i = 1; i <= steps; ++i) {
      engine::NodeDriver::touchMove(from + (to - from) * (static_cast<float>(i) / steps));
      step();
    }
  }
  // Separate from dragTo() so that a test can look at the card and the trash box while the finger
  // is still down. Pass the point where the drag ended.
  static void lift(const engine::Vec2& at) {
    engine::NodeDriver::touchEnd(at);
    step();
  }
  // Just one frame lies between down and up, far below the half second that counts as holding a
  // card.
  static void tapAt(const engine::Vec2& at) {
    engine::NodeDriver::touchBegin(at);
    step();
    engine::NodeDriver::touchEnd(at);
    step();
  }

  // The name is that of the wrapping node; the touch goes to its child called Button. The result
  // says whether the tap could be made, and the extra frame gives the scene time to react.
  bool tapButton(DeckEditScene* scene, const std::string& name) {
    const bool tapped = engine::NodeDriver::tap(scene->getBackground()->getContents(), name + "/Button");
    step();
    return tapped;
  }

  // Slot -> card id, for the filled character slots of the edited deck.
  static std::map<int, int> cardsOf(const DeckData* deck) {
    // Empty slots are left out, so comparing the whole map also proves that no other slot holds a
    // card. The Varke card is not part of it and needs its own check.
    std::map<int, int> out;
    for (int slot = 0; slot < 9; ++slot) {
      if (const CardData* card = deck->getCharacter(slot)) out[slot] = card->getCardId();
    }
    return out;
  }
  // Has an entry for each filled slot, also when the card has no order; that shows as -1, or as 0
  // where the deck was given 0.
  static std::map<int, int> ordersOf(const DeckData* deck) {
    std::map<int, int> out;
    for (int slot = 0; slot < 9; ++slot) {
      if (deck->getCharacter(slot)) out[slot] = deck->getOrder(slot);
    }
    return out;
  }

  // Counts by dynamic type, so objects of classes derived from T are included. Zero is how the
  // tests see that a window or message has removed itself from the scene.
  template <class T>
  static int countElements(DeckEditScene* scene) {
    int n = 0;
    for (IScreenElement* element : scene->getScreenElements()) n += dynamic_cast<T*>(element) != nullptr;
    return n;
  }

  // Decides (the reorder button) and waits for the order state.
  void decide(DeckEditScene* scene) {
    // A failed ASSERT leaves this helper but not the calling test, which then carries on in the
    // wrong state. Deciding may also move cards to other slots, so slot numbers from before the
    // call may no longer fit.
    ASSERT_TRUE(tapButton(scene, "ReorderButton"));
    ASSERT_TRUE(runUntil([scene] { return scene->getState() == DeckEditScene::DECK_EDIT_STATE_ORDER; }));
    step(2);
  }

  // The button has to accept touches and look enabled as well; a button that is not found counts
  // as off.
  static bool saveEnabled(DeckEditScene* scene) {
    auto* button = dynamic_cast<engine::ui::Button*>(
        engine::NodeDriver::findNode(scene->getBackground()->getContents(), "SaveButton/Button"));
    return button && button->isTouchEnabled() && button->isBright();
  }


  // A new fixture object is made for each test, so both start at 0. A test that opens several
  // editors has to reset them itself.
  int deckSelectOpened = 0;
  int titleOpened = 0;
};

}  // namespace

// The character slots run row by row from the top left: slot = row * 3 + column, with columns 164
// apart and rows 248 apart. Slot 5 is row 1, column 2, hence (332, 414). Slot 100 is the Varke
// card's, lying on its side, and 9, which is no slot, gives the origin.
TEST_F(DeckEditSceneTest, SlotsStandWhereTheBoardPutsThem) {
  const std::vector<std::pair<int, engine::Vec2>> positions = {
      {0, {4, 662}}, {1, {168, 662}}, {2, {332, 662}}, {3, {4, 414}}, {4, {168, 414}},
      {5, {332, 414}}, {6, {4, 166}}, {7, {168, 166}}, {8, {332, 166}}, {100, {509, 726}}, {9, {0, 0}}};
  for (const auto& [index, at] : positions) {
    EXPECT_EQ(DeckEditCard::getFixedPosition(index).x, at.x) << index;
    EXPECT_EQ(DeckEditCard::getFixedPosition(index).y, at.y) << index;
  }
  EXPECT_EQ(DeckEditCard::getCardSize(100).width, 224);
  EXPECT_EQ(DeckEditCard::getCardSize(100).height, 160);
  EXPECT_EQ(DeckEditCard::getCardSize(3).width, 160);
  EXPECT_EQ(DeckEditCard::getCardSize(3).height, 224);

  DeckEditScene* scene = open(makeDeck({{0, 1, 0}}));
  ASSERT_NE(scene, nullptr);
  // Nine character slots and the Varke slot. Empty ones have a slot card too, whose card is null.
  ASSERT_EQ(scene->getSlotCards().size(), 10u);
  for (const auto& [index, card] : scene->getSlotCards()) {
    EXPECT_TRUE(card->isFitFixedPosition()) << index;
    // 100 is the height at rest; a dragged card is raised to 110 and so passes over the others.
    EXPECT_EQ(card->getDisplayObject()->getLocalZOrder(), 100) << index;
  }
  EXPECT_NE(scene->getSlotCard(0)->getCard(), nullptr);
  EXPECT_EQ(scene->getSlotCard(1)->getCard(), nullptr);
  // The trash box: 130 wide around the mark's x, 320 high from 208 below its y.
  DeckEditBackground* bg = scene->getBackground();
  const BaseSerialNode* trash = bg->getTrashSerial();
  ASSERT_NE(trash, nullptr);
  const float x = trash->getPosition().x;
  const float y = trash->getPosition().y;
  // Points on the border count as inside, and one unit past any of the four sides counts as
  // outside.
  const std::vector<std::pair<engine::Vec2, bool>> points = {
      {{x - 65, y - 208}, true}, {{x + 65, y + 112}, true}, {{x, y}, true},       {{x - 66, y}, false},
      {{x + 66, y}, false},      {{x, y - 209}, false},     {{x, y + 113}, false}};
  for (const auto& [p, inside] : points) EXPECT_EQ(bg->isInTrashBox(p), inside) << p.x << "," << p.y;
}

// The same tap means two things depending on the state: in editing it asks for the picker, on
// empty slots too, and in ordering it toggles the order of a card and ignores empty slots.
TEST_F(DeckEditSceneTest, AQuickTapAsksForThePickerInEditingAndTogglesTheOrderInOrdering) {
  DeckEditScene* scene = open(makeDeck({{0, 1, 0}}));
  ASSERT_NE(scene, nullptr);
  EventRecorder events;
  tapAt(slotCenter(0));
  EXPECT_EQ(takeSounds(), Sounds({"se_001"}));
  // The sound is there right after the lift, while the event waits in the queue, so a further
  // frame is run before reading the recorder.
  step();
  EXPECT_EQ(events.take(), Lines({"OpenDeckEditCardSelectSceneEvent 0"}));
  // The picker goes over the editor; back at once.
  ASSERT_TRUE(runUntilScene<DeckEditCardSelectScene>());
  auto* picker = runningScene<DeckEditCardSelectScene>();
  EXPECT_EQ(picker->getIndex(), 0);
  // Goes back without choosing, so the deck is unchanged for the steps that follow.
  picker->returnDeckEditScene();
  ASSERT_TRUE(runUntilScene<DeckEditScene>());

  // An empty slot asks too.
  tapAt(slotCenter(4));
  step();
  EXPECT_EQ(events.take(), Lines({"OpenDeckEditCardSelectSceneEvent 4"}));
  ASSERT_TRUE(runUntilScene<DeckEditCardSelectScene>());
  runningScene<DeckEditCardSelectScene>()->returnDeckEditScene();
  ASSERT_TRUE(runUntilScene<DeckEditScene>());

  // The deck's one card is alone in the left column, so deciding shifts it from slot 0 to slot 1.
  decide(scene);
  takeSounds();
  // Throws away whatever deciding has queued, so the next check sees the tap alone.
  events.take();
  tapAt(slotCenter(1));  // the card moved to the middle
  step();
  EXPECT_EQ(events.take(), Lines({"ToggleOrderEvent 1"}));
  tapAt(slotCenter(4));  // empty: nothing
  step();
  EXPECT_TRUE(events.take().empty());
}

TEST_F(DeckEditSceneTest, HoldingACardHalfASecondOpensItsDetailAndStartsNoDrag) {
  DeckEditScene* scene = open(makeDeck({{0, 1, 0}}));
  ASSERT_NE(scene, nullptr);
  EventRecorder events;
  engine::NodeDriver::touchBegin(slotCenter(0));
  // At 60 frames a second 29 frames are about 0.48 s, and the three that follow bring it to about
  // 0.53 s, so the two checks stand on either side of the half second.
  step(29);
  EXPECT_EQ(countElements<CardDetailWindow>(scene), 0) << "not before 0.5 s";
  step(3);
  EXPECT_EQ(countElements<CardDetailWindow>(scene), 1);
  // Moving on after the detail opened does not drag the card, and the lift asks for nothing.
  engine::NodeDriver::touchMove(slotCenter(0) + engine::Vec2(120, -200));
  // The finger is now well away from the slot, yet the card must stay at rest: once the detail has
  // opened, the touch is used up.
  step(2);
  EXPECT_TRUE(scene->getSlotCard(0)->isFitFixedPosition());
  lift(slotCenter(0) + engine::Vec2(120, -200));
  step();
  EXPECT_TRUE(events.take().empty());
  EXPECT_EQ(countElements<CardDetailWindow>(scene), 1);
}

TEST_F(DeckEditSceneTest, ACardDroppedInTheTrashBoxLeavesTheDeckAtFullOpacity) {
  DeckEditScene* scene = open(makeDeck({{0, 1, 0}, {4, 2, 0}}));
  ASSERT_NE(scene, nullptr);
  EventRecorder events;
  DeckEditBackground* bg = scene->getBackground();
  const BaseSerialNode* trash = bg->getTrashSerial();
  // The card's centre sits a tenth of its size below and left of the finger while dragged.
  const engine::Vec2 drop = trash->getPosition() + engine::Vec2(16, 22.4f - 48);
  // 16 and 22.4 are a tenth of the card's 160 by 224, so they cancel the drag's offset. The card's
  // centre ends 48 below the trash mark, which is the middle of a box reaching from 208 below it
  // to 112 above.
  dragTo(slotCenter(0), drop, 6);
  DeckEditCard* card = scene->getSlotCard(0);
  // Before the lift, the held card is enlarged, raised above the others and nearly transparent,
  // and the box is highlighted to show that letting go will remove it.
  EXPECT_EQ(card->getDisplayObject()->getScale(), 1.2f);
  EXPECT_EQ(card->getDisplayObject()->getLocalZOrder(), 110);
  EXPECT_EQ(bg->getTrashState(), DeckEditBackground::TRASH_BOX_STATE_HIGHLIGHT);
  EXPECT_EQ(card->getDisplayObject()->getOpacity(), 50);
  lift(drop);
  EXPECT_EQ(takeSounds(), Sounds({"se_002"}));
  step();
  EXPECT_EQ(events.take(), Lines({"SetCardEvent 0 null"}));
  // The lift must undo the highlight as well as remove the card.
  EXPECT_EQ(bg->getTrashState(), DeckEditBackground::TRASH_BOX_STATE_NORMAL);
  EXPECT_EQ(scene->getEditedDeck()->getCharacter(0), nullptr);
  EXPECT_EQ(scene->getSlotCard(0)->getCard(), nullptr);
  // The slot card stays in use for the empty slot, so the fading from the drag has to be taken
  // back or the empty mark would be hard to see.
  EXPECT_EQ(scene->getSlotCard(0)->getDisplayObject()->getOpacity(), 255);
  EXPECT_EQ(cardsOf(scene->getEditedDeck()), (std::map<int, int>{{4, 5}}));
  EXPECT_EQ(scene->getSlotCards().size(), 10u);
}

TEST_F(DeckEditSceneTest, ACardLetGoElsewhereGlidesBackAHundredAFrameAndLandsExactly) {
  DeckEditScene* scene = open(makeDeck({{4, 1, 0}}));
  ASSERT_NE(scene, nullptr);
  EventRecorder events;
  const engine::Vec2 away(560, 1060);  // over no slot and not in the trash box
  dragTo(slotCenter(4), away);
  lift(away);
  // The finger lets go about 618 units from slot 4's centre at (248, 526), so at 100 units a frame
  // the way back takes roughly six or seven frames.
  DeckEditCard* card = scene->getSlotCard(4);
  const engine::Vec2 fixed(168, 414);
  std::vector<float> distances;
  engine::Vec2 last = card->getDisplayObject()->getPosition();
  // The limit of 30 frames turns a card that never lands into a failed check below instead of an
  // endless loop.
  for (int frame = 0; frame < 30 && !card->isFitFixedPosition(); ++frame) {
    step();
    const engine::Vec2 now = card->getDisplayObject()->getPosition();
    distances.push_back(now.distance(last));
    last = now;
  }
  ASSERT_TRUE(card->isFitFixedPosition());
  // Compared for exact equality on purpose: the last move has to set the fixed position itself and
  // not just come close to it.
  EXPECT_EQ(card->getDisplayObject()->getPosition().x, fixed.x);
  EXPECT_EQ(card->getDisplayObject()->getPosition().y, fixed.y);
  // With fewer than three distances the loop below, which leaves out the first and the last, would
  // check nothing.
  ASSERT_GE(distances.size(), 3u);
  // Every frame 100 units (the first one also undoes the drag's offset), the last one the rest.
  for (size_t i = 1; i + 1 < distances.size(); ++i) EXPECT_NEAR(distances[i], 100.0f, 0.01f) << i;
  EXPECT_LE(distances.back(), 100.0f);
  EXPECT_EQ(card->getDisplayObject()->getScale(), 1.0f);
  EXPECT_EQ(card->getDisplayObject()->getLocalZOrder(), 100);
  step();
  // Letting go over neither a slot nor the trash box changes nothing in the deck, so no event may
  // have been queued.
  EXPECT_TRUE(events.take().empty());
}

TEST_F(DeckEditSceneTest, DraggingOntoAnotherSlotSwapsButTheVarkeCardNeverSwaps) {
  DeckEditScene* scene = open(makeDeck({{0, 1, 0}, {4, 2, 0}}));
  ASSERT_NE(scene, nullptr);
  EventRecorder events;
  // Slot 0 holds card 1 with order 1 and slot 4 holds card 5 with order 2. After the drop slot 0
  // has card 5 with order 2, and slot 4 has card 1 with order 1: an order travels with its card.
  dragTo(slotCenter(0), slotCenter(4));
  lift(slotCenter(4));
  EXPECT_EQ(takeSounds(), Sounds({"se_302"}));
  step();
  EXPECT_EQ(events.take(), Lines({"SwapCardEvent 0 4"}));
  EXPECT_EQ(cardsOf(scene->getEditedDeck()), (std::map<int, int>{{0, 5}, {4, 1}}));
  EXPECT_EQ(ordersOf(scene->getEditedDeck()), (std::map<int, int>{{0, 2}, {4, 1}}));
  EXPECT_EQ(scene->getSlotCard(4)->getCard()->getCardId(), 1);
  EXPECT_EQ(scene->getSlotCard(0)->getCard()->getCardId(), 5);
  // Gives the swapped cards time to glide to their new slots before their positions are checked.
  step(10);
  EXPECT_TRUE(scene->getSlotCard(4)->isFitFixedPosition());

  // Onto an empty slot: the empty mark jumps to the card's old place.
  dragTo(slotCenter(4), slotCenter(8));
  lift(slotCenter(8));
  step(10);
  EXPECT_EQ(events.take(), Lines({"SwapCardEvent 4 8"}));
  EXPECT_EQ(scene->getSlotCard(4)->getCard(), nullptr);
  EXPECT_TRUE(scene->getSlotCard(4)->isFitFixedPosition());
  EXPECT_TRUE(scene->getSlotCard(8)->isFitFixedPosition());

  // Slot 2 is empty, so the refusal comes from the dragged card being the Varke card and not from
  // what it was dropped on.
  dragTo(slotCenter(100), slotCenter(2));
  lift(slotCenter(2));
  step(10);
  EXPECT_TRUE(events.take().empty());
  EXPECT_NE(scene->getEditedDeck()->getVarkeCard(), nullptr);
  EXPECT_EQ(scene->getEditedDeck()->getCharacter(2), nullptr);
  EXPECT_TRUE(scene->getSlotCard(100)->isFitFixedPosition());
}

TEST_F(DeckEditSceneTest, DecidingMovesCardsUpAndCentresALoneColumn) {
  struct Case {
    const char* what;
    std::vector<Slot> slots;
    std::map<int, int> cards;   // slot -> card id afterwards
    std::map<int, int> orders;  // slot -> order afterwards
  };
  // The result is as if columns first closed up towards the top, then a single used column moved
  // to the middle, and the orders were renumbered from 1 in their old sequence with -1 left alone.
  // For the left column, slots 3 and 6 with orders 2 and 4 rise to 0 and 3, then go across to 1
  // and 4 with orders 1 and 2. In the last case slot 3 still rises to slot 0, but two columns are
  // in use, so none moves sideways.
  const std::vector<Case> cases = {
      {"rows 1 and 2 move up a row in their column",
       {{3, 1, 0}, {6, 2, 0}, {4, 3, 0}, {8, 4, 0}},
       {{0, 4}, {3, 7}, {1, 5}, {2, 9}},
       {{0, 1}, {3, 2}, {1, 3}, {2, 4}}},
      {"one card in slot 8 ends in slot 1 with order 1", {{8, 5, 0}}, {{1, 9}}, {{1, 1}}},
      {"outer columns with an empty middle stay", {{0, 1, 0}, {2, 2, 0}, {5, -1, 0}}, {{0, 1}, {2, 3}, {5, 6}},
       {{0, 1}, {2, 2}, {5, -1}}},
      {"the left column moves to the middle", {{3, 2, 0}, {6, 4, 0}}, {{1, 4}, {4, 7}}, {{1, 1}, {4, 2}}},
      {"the right column moves to the middle", {{5, -1, 0}}, {{1, 6}}, {{1, -1}}},
      {"a full middle column keeps everything", {{1, 1, 0}, {3, 2, 0}}, {{1, 2}, {0, 4}}, {{1, 1}, {0, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeckEditScene* scene = open(makeDeck(c.slots));
    ASSERT_NE(scene, nullptr);
    decide(scene);
    EXPECT_EQ(cardsOf(scene->getEditedDeck()), c.cards);
    EXPECT_EQ(ordersOf(scene->getEditedDeck()), c.orders);
    // Moving cards must also update the scene's own map, so that each slot card knows the slot it
    // is filed under and rests there.
    for (const auto& [slot, card] : scene->getSlotCards()) {
      EXPECT_EQ(card->getIndex(), slot);
      EXPECT_TRUE(card->isFitFixedPosition()) << slot;
      // The Varke card takes no order, so there is nothing to compare for slot 100.
      if (card->getCard() && slot != 100) {
        EXPECT_EQ(card->getOrder(), scene->getEditedDeck()->getOrder(slot)) << slot;
      }
    }
    // The placing message has gone and the state changed only after it.
    EXPECT_EQ(countElements<AdjustCardMessage>(scene), 0);
  }
}

TEST_F(DeckEditSceneTest, TheSaveButtonIsOnExactlyWhenEveryPlacedCardHasAnOrder) {
  DeckEditScene* scene = open(makeDeck({{0, -1, 0}, {1, 2, 0}, {2, 0, 0}}));
  ASSERT_NE(scene, nullptr);
  // The three cards fill the top row, so none moves, but the orders are renumbered: slot 1 goes
  // from 2 to 1, while -1 and 0 stay as they are.
  decide(scene);
  takeSounds();
  // Slot 0 has none and slot 2 has 0, which is none as well.
  EXPECT_FALSE(scene->getEditedDeck()->isFillOrder());
  EXPECT_FALSE(saveEnabled(scene));
  EXPECT_EQ(scene->getSlotCard(100)->getOrder(), -1);
  EXPECT_EQ(scene->getSlotCard(100)->getOrderIcon(), nullptr);
  // 1 is in use by slot 1, so slot 0 gets 2; the tap on slot 2 further down then gets 3, and with
  // that the last gap is filled.
  tapAt(slotCenter(0));
  step();
  EXPECT_EQ(ordersOf(scene->getEditedDeck()), (std::map<int, int>{{0, 2}, {1, 1}, {2, 0}}));
  EXPECT_EQ(takeSounds(), Sounds({"se_001"}));
  EXPECT_FALSE(saveEnabled(scene));
  tapAt(slotCenter(2));
  step();
  EXPECT_EQ(ordersOf(scene->getEditedDeck()), (std::map<int, int>{{0, 2}, {1, 1}, {2, 3}}));
  EXPECT_TRUE(saveEnabled(scene));
  // Clearing one frees its number; the next toggle anywhere takes the smallest free one.
  tapAt(slotCenter(1));
  step();
  // se_001 belongs to the order given to slot 2 and se_002 to the one taken from slot 1, so giving
  // and clearing sound different.
  EXPECT_EQ(takeSounds(), Sounds({"se_001", "se_002"}));
  EXPECT_EQ(scene->getEditedDeck()->getOrder(1), -1);
  EXPECT_FALSE(saveEnabled(scene));
  // 2 and 3 are in use, so the smallest free number is 1 again and the other cards keep theirs.
  tapAt(slotCenter(1));
  step();
  EXPECT_EQ(scene->getEditedDeck()->getOrder(1), 1);
  EXPECT_EQ(scene->getSlotCard(1)->getOrder(), 1);
  EXPECT_TRUE(saveEnabled(scene));
  // The Varke card never takes one.
  tapAt(slotCenter(100));
  step();
  EXPECT_EQ(scene->getSlotCard(100)->getOrder(), -1);
  // Clears the orders alone; the map still has all three slots, so the cards have stayed.
  ASSERT_TRUE(tapButton(scene, "ClearButton"));
  step();
  EXPECT_EQ(ordersOf(scene->getEditedDeck()), (std::map<int, int>{{0, -1}, {1, -1}, {2, -1}}));
  EXPECT_FALSE(saveEnabled(scene));
  for (int slot : {0, 1, 2}) EXPECT_EQ(scene->getSlotCard(slot)->getOrder(), -1);
}

TEST_F(DeckEditSceneTest, TheTrashBoxOpensTheClearQuestionOnlyWhileEditing) {
  DeckEditScene* scene = open(makeDeck({{0, 1, 0}, {4, 2, 0}}));
  ASSERT_NE(scene, nullptr);
  const engine::Node* trash = scene->getBackground()->getTrashSerial();
  // 48 below the mark is the middle of the box, so this is a tap on the box's area and not on the
  // mark's own position.
  const engine::Vec2 box = trash->getPosition() + engine::Vec2(0, -48);
  tapAt(box);
  auto* question = openWindowOf<CheckWindowLayer>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(windowText(question), SystemText::get("ST_MSG_CHECK_CLEAR_DECK"));
  ASSERT_TRUE(tapWindowButton(question, "OkButton"));
  ASSERT_TRUE(runUntil([scene] { return scene->getEditedDeck()->getCharacterCount() == 0; }));
  // Clearing covers the Varke card too, which the character count does not show. The ten slot
  // cards and the deck's name remain.
  EXPECT_EQ(scene->getEditedDeck()->getVarkeCard(), nullptr);
  EXPECT_EQ(scene->getSlotCards().size(), 10u);
  for (const auto& [slot, card] : scene->getSlotCards()) EXPECT_EQ(card->getCard(), nullptr) << slot;
  EXPECT_EQ(scene->getEditedDeck()->getDeckName(), "デッキ1");
  step(30);

  // Also shows that an empty deck can be decided and reaches the order state.
  decide(scene);
  tapAt(box);
  // The frames give a window time to appear, so finding none means that none was opened.
  step(20);
  EXPECT_EQ(openWindowOf<CheckWindowLayer>(), nullptr);
}

TEST_F(DeckEditSceneTest, TheSaveButtonPressedTwiceSendsOneDecisionAndOneSave) {
  DeckEditScene* scene = open(makeDeck({{0, 1, 0}}));
  ASSERT_NE(scene, nullptr);
  decide(scene);
  // The answer is held back so that the first save is still under way at the second press. The
  // error code is one that leaves the editor in place, so the count afterwards is taken with the
  // scene still there.
  server->setHandler("deck/save", [](const testserver::RecordedRequest&) { return Reply::error(-503, "").after(300); });
  EventRecorder events;
  ASSERT_TRUE(tapButton(scene, "SaveButton"));
  scene->getBackground()->enableSave(true);  // even a button that stayed on takes one press only
  ASSERT_TRUE(tapButton(scene, "SaveButton"));
  step();
  EXPECT_EQ(events.take(), Lines({"DecisionEvent"}));
  ASSERT_TRUE(settle());
  const Paths paths = requestPaths();
  // One DecisionEvent alone would not prove a single save, so the requests that reached the server
  // are counted too.
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "deck/save"), 1);
}

TEST_F(DeckEditSceneTest, DeckNameAnswersShowTheirMessageAndKeepTheEditor) {
  // These three codes concern the deck's name, which the player can correct, so the editor must
  // survive them. Each is tried on a freshly opened editor.
  for (int code : {-503, -504, -509}) {
    SCOPED_TRACE(code);
    DeckEditScene* scene = open(makeDeck({{0, 1, 0}}));
    ASSERT_NE(scene, nullptr);
    decide(scene);
    server->setHandler("deck/save", [code](const testserver::RecordedRequest&) { return Reply::error(code, "x"); });
    ASSERT_TRUE(tapButton(scene, "SaveButton"));
    ASSERT_TRUE(runUntil([this] { return openWindowOf<MessageWindowLayer>() != nullptr; }));
    auto* message = openWindowOf<MessageWindowLayer>();
    // The sign is dropped to make the key: -503 gives ST_ERROR_NETWORK_503.
    EXPECT_EQ(windowText(message), SystemText::get(("ST_ERROR_NETWORK_" + std::to_string(-code)).c_str()));
    // Saving is possible again while the message is still open, and the progress state has ended,
    // so the player can retry after closing it.
    EXPECT_TRUE(saveEnabled(scene));
    EXPECT_FALSE(scene->getBackground()->isProgress());
    ASSERT_TRUE(tapWindowButton(message, "OkButton"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(runningScene<DeckEditScene>(), scene);
    EXPECT_EQ(scene->getState(), DeckEditScene::DECK_EDIT_STATE_ORDER);
    EXPECT_EQ(deckSelectOpened, 0);
    EXPECT_EQ(titleOpened, 0);
    EXPECT_EQ(countElements<ErrorMessageWindow>(scene), 0) << "the window took itself out";
  }
}

TEST_F(DeckEditSceneTest, AnyOtherFailureEndsAtTheTitleAndKeepsTheLocalDeck) {
  DeckEditScene* scene = open(makeDeck({{0, 1, 0}}));
  ASSERT_NE(scene, nullptr);
  decide(scene);
  server->setHandler("deck/save", [](const testserver::RecordedRequest&) { return Reply::error(-301, "other"); });
  ASSERT_TRUE(tapButton(scene, "SaveButton"));
  ASSERT_TRUE(runUntil([this] { return openWindowOf<MessageWindowLayer>() != nullptr; }));
  auto* message = openWindowOf<MessageWindowLayer>();
  // Never shown: it is built on the stack just to compose the text that the real window should
  // carry from the same key, code and message.
  ErrorMessageWindow expected("ST_ERROR_FAILED_TO_SAVE_DECK", -301, SystemText::get("ST_ERROR_NETWORK_301"),
                              MakeDelegate(static_cast<DeckEditSceneTest*>(this), &DeckEditSceneTest::noop));
  EXPECT_EQ(windowText(message), expected.makeText());
  EXPECT_NE(windowText(message).find("-301"), std::string::npos);
  ASSERT_TRUE(tapWindowButton(message, "OkButton"));
  ASSERT_TRUE(runUntil([this] { return titleOpened == 1; }));
  EXPECT_EQ(deckSelectOpened, 0);
  // A failed save must not write the deck locally, or the client would hold a deck that the server
  // refused.
  EXPECT_TRUE(ClientDatabaseManager::getInstance()->getDeckList().empty());
}

TEST_F(DeckEditSceneTest, LeavingAnUnchangedDeckGoesStraightBackAndAChangedOneAsksFirst) {
  DeckEditScene* scene = open(makeDeck({{0, 1, 0}, {1, 2, 0}}));
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(tapButton(scene, "BackButton"));
  // The first half has an untouched deck, so leaving asks nothing and the route is called straight
  // away.
  step();
  EXPECT_EQ(deckSelectOpened, 1);
  EXPECT_EQ(openWindowOf<CheckWindowLayer>(), nullptr);

  struct Case {
    const char* what;
    // Changes the scene's deck directly, without touches, so that the check depends on the
    // comparison made on leaving and not on how the change came about.
    std::function<void(DeckEditScene*)> change;
  };
  const std::vector<Case> cases = {
      {"a new name", [](DeckEditScene* s) { s->getEditedDeck()->setDeckName("新しいデッキ"); }},
      {"a card swapped", [](DeckEditScene* s) { s->swapCard(0, 4); }},
      {"an order changed", [](DeckEditScene* s) { s->getEditedDeck()->setOrder(1, 3); }},
      {"the deck cleared", [](DeckEditScene* s) { s->getEditedDeck()->clearCardList(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The routes only count and the fixture lives on through the loop, so the count of the
    // previous round has to be cleared.
    deckSelectOpened = 0;
    scene = open(makeDeck({{0, 1, 0}, {1, 2, 0}}));
    ASSERT_NE(scene, nullptr);
    c.change(scene);
    ASSERT_TRUE(tapButton(scene, "BackButton"));
    step();
    // The question comes first: no leaving may have been asked for until OK is pressed.
    EXPECT_EQ(deckSelectOpened, 0);
    ASSERT_TRUE(runUntil([this] { return openWindowOf<CheckWindowLayer>() != nullptr; }));
    auto* question = openWindowOf<CheckWindowLayer>();
    EXPECT_EQ(windowText(question), SystemText::get("ST_MSG_CHECK_EXIT_CONSTRUCT_DECK"));
    ASSERT_TRUE(tapWindowButton(question, "OkButton"));
    ASSERT_TRUE(runUntil([this] { return deckSelectOpened == 1; }));
  }

  // From the order state the back button returns to editing, with the name shown again.
  scene = open(makeDeck({{0, 1, 0}}, true, "青のデッキ"));
  decide(scene);
  ASSERT_TRUE(tapButton(scene, "BackButton"));
  step();
  EXPECT_EQ(scene->getState(), DeckEditScene::DECK_EDIT_STATE_EDIT);
  EXPECT_EQ(scene->getBackground()->getDeckName(), "青のデッキ");
}

// The limit counts characters and not bytes. The current name has 4, so of the 15 typed only the
// first 8 fit, which makes 12, although each kana takes three bytes in UTF-8.
TEST_F(DeckEditSceneTest, TheRenameWindowTakesTwelveCharactersAndRenamesTheDeck) {
  DeckEditScene* scene = open(makeDeck({{0, 1, 0}}));
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(tapButton(scene, "DeckNameSettingButton"));
  ASSERT_TRUE(runUntil([this] { return openWindowOf<InputTextWindowLayer>() != nullptr; }));
  auto* window = openWindowOf<InputTextWindowLayer>();
  EXPECT_EQ(window->getText(), "デッキ1");
  typeInto(window, "あいうえおかきくけこさしすせそ");
  EXPECT_EQ(window->getText(), "デッキ1あいうえおかきく");
  ASSERT_TRUE(tapWindowButton(window, "OkButton"));
  // The deck takes the new name after OK and not while typing, so this waits for the change before
  // comparing the deck and the board's label.
  ASSERT_TRUE(runUntil([scene] { return scene->getEditedDeck()->getDeckName() != "デッキ1"; }));
  EXPECT_EQ(scene->getEditedDeck()->getDeckName(), "デッキ1あいうえおかきく");
  EXPECT_EQ(scene->getBackground()->getDeckName(), "デッキ1あいうえおかきく");
}

TEST_F(DeckEditSceneTest, TheFirstDeckMasksShowOnlyOnStepFiveThousandAndEndTheTutorial) {
  // 5001 and 4000 show that the step must be exactly 5000, not merely reached or passed.
  for (int stepNo : {4000, 99999999, 5001}) {
    GameDataManager::getInstance()->getUserData()->setTutorialStep(stepNo);
    DeckEditScene* scene = open(makeDeck({{0, 1, 0}}));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getTutorialMask1(), nullptr) << stepNo;
    EXPECT_EQ(scene->getTutorialMask2(), nullptr) << stepNo;
  }
  GameDataManager::getInstance()->getUserData()->setTutorialStep(5000);
  DeckEditScene* scene = open(makeDeck({{0, 1, 0}}));
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(scene->getTutorialMask1(), nullptr);
  // Above the slot cards, which lie at 100 and at 110 while dragged, so the mask covers the board.
  EXPECT_EQ(scene->getTutorialMask1()->getLocalZOrder(), 1100);
  ASSERT_TRUE(engine::NodeDriver::tap(scene->getTutorialMask1(), "NextButton/Button"));
  step(2);
  // A closed mask is gone and its getter returns null, and just one of the two exists at a time.
  // That is why the test asks the scene for the mask again before each tap.
  ASSERT_EQ(scene->getTutorialMask1(), nullptr);
  ASSERT_NE(scene->getTutorialMask2(), nullptr);
  ASSERT_TRUE(engine::NodeDriver::tap(scene->getTutorialMask2(), "PrevButton/Button"));
  step(2);
  ASSERT_NE(scene->getTutorialMask1(), nullptr);
  ASSERT_TRUE(engine::NodeDriver::tap(scene->getTutorialMask1(), "NextButton/Button"));
  step(2);
  ASSERT_TRUE(engine::NodeDriver::tap(scene->getTutorialMask2(), "NextButton/Button"));
  step(2);
  EXPECT_EQ(scene->getTutorialMask1(), nullptr);
  EXPECT_EQ(scene->getTutorialMask2(), nullptr);
  // Passing the last mask moves the user to the step for a finished tutorial, one of the values
  // for which the loop above found no masks.
  EXPECT_EQ(GameDataManager::getInstance()->getUserData()->getTutorialStep(), 99999999);
}

// One drop does one thing, also where the trash box reaches over a slot.
TEST_F(DeckEditSceneTest, ADropOverASlotInsideTheTrashBoxSwapsOnly) {
  DeckEditScene* scene = open(makeDeck({{0, 1, 0}, {4, 2, 0}}));
  ASSERT_NE(scene, nullptr);
  auto* trash = scene->getBackground()->getTrashSerial();
  // The box over slot 4's middle.
  trash->setPosition(slotCenter(4) + engine::Vec2(-16, -22.4f + 48));
  EventRecorder events;
  // While dragged, the card's centre lies 16 left of and 22.4 below the finger, and the box was
  // moved so that its middle is at that same point. The drop therefore meets both conditions,
  // inside the box and over slot 4, and the swap has to win alone.
  dragTo(slotCenter(0), slotCenter(4));
  lift(slotCenter(4));
  step();
  EXPECT_EQ(events.take(), Lines({"SwapCardEvent 0 4"}));
  EXPECT_EQ(cardsOf(scene->getEditedDeck()), (std::map<int, int>{{0, 5}, {4, 1}}));
}

namespace {

struct PickCard {
  int id;
  int subspecies;
  AttackRange range;
};

// Packs in list order with their held cards.
struct PickerWorld {
  std::vector<int> packs;
  // Keyed by pack id. A pack without an entry simply has no cards of that kind.
  std::map<int, std::vector<PickCard>> charas;
  std::map<int, std::vector<int>> varkes;
};

// The picker over a made-up collection instead of the local database.
class TestPicker : public DeckEditCardSelectScene {
 public:
  // Creation has two stages: init() runs after the constructor, so m_world is set and the
  // overrides below are in force when the base asks for its lists. Returns null if init() fails.
  // On success the scene is autoreleased, so the caller has to hand it to the director before the
  // pool is emptied.
  static TestPicker* create(DeckData* deck, int index, PickerWorld world) {
    auto* scene = new TestPicker(deck, index, std::move(world));
    if (!scene->init()) {
      delete scene;
      return nullptr;
    }
    scene->autorelease();
    return scene;
  }
  // This and the two lists below build new objects on each call and keep no pointer to them, so
  // two calls never return the same object.
  std::vector<PackData*> getPackList() override {
    std::vector<PackData*> packs;
    for (int id : m_world.packs) packs.push_back(makePack(id));
    return packs;
  }
  // Looking up a pack without an entry adds an empty list to the map, so the picker gets no cards
  // and no error.
  std::vector<CharacterCardData*> getCharacterCardList(int packId) override {
    std::vector<CharacterCardData*> cards;
    for (const PickCard& c : m_world.charas[packId]) cards.push_back(chara(c.id, c.subspecies, packId, c.range));
    return cards;
  }
  std::vector<VarkeCardData*> getVarkeCardList(int packId) override {
    std::vector<VarkeCardData*> cards;
    for (int id : m_world.varkes[packId]) cards.push_back(varke(id, packId));
    return cards;
  }

 private:
  TestPicker(DeckData* deck, int index, PickerWorld world)
      : DeckEditCardSelectScene(deck, index), m_world(std::move(world)) {}
  PickerWorld m_world;
};

// Pack 7 leads the list but has one character card and no Varke card, so a picker that just took
// the first pack would be noticed. Pack 8 has cards 1 and 5 in two subspecies each, and five cards
// of range 3 for the three slots of that row, which forces some into other rows.
PickerWorld pickerWorld() {
  PickerWorld world;
  world.packs = {7, 8};
  world.charas[7] = {{20, 1, ATTACK_RANGE_1}};
  world.charas[8] = {{1, 1, ATTACK_RANGE_1}, {1, 2, ATTACK_RANGE_1}, {5, 2, ATTACK_RANGE_2},
                     {5, 1, ATTACK_RANGE_2}, {9, 1, ATTACK_RANGE_2}, {10, 1, ATTACK_RANGE_2},
                     {11, 1, ATTACK_RANGE_3}, {12, 1, ATTACK_RANGE_3}, {13, 1, ATTACK_RANGE_3},
                     {14, 1, ATTACK_RANGE_3}, {15, 1, ATTACK_RANGE_3}};
  world.varkes[8] = {60, 61};
  return world;
}

// Card 1 (pack 8) in slot 0 and card 5 (pack 8, subspecies 1) in slot 4, their Varke card of pack 7.
DeckData* pickerDeck() {
  auto* deck = new DeckData();
  deck->setDeckName("デッキ1");
  // The three cards are freed when this function returns; as in makeDeck(), the deck must not
  // depend on them afterwards.
  std::unique_ptr<CharacterCardData> first(chara(1, 1, 8));
  std::unique_ptr<CharacterCardData> fifth(chara(5, 1, 8, ATTACK_RANGE_2));
  std::unique_ptr<VarkeCardData> v(varke(50, 7));
  deck->setCharacter(0, first.get());
  deck->setCharacter(4, fifth.get());
  deck->setVarkeCard(v.get());
  return deck;
}

// Fixture for the picker: push() opens an editor and lays the picker over it, and the row helpers
// find a card's row, read its marks and tap it. The editor stays below on the scene stack and
// keeps listening, so a choice made above arrives in its deck.
class DeckEditPickerTest : public DeckEditSceneTest {
 protected:
  void SetUp() override {
    DeckEditSceneTest::SetUp();
    // The cards' pictures come from the API base.
    mountDataServerOnApi();
    NetworkClient::getInstance()->setSessionId(server->issueSession());
  }

  // The editor on the deck with the test picker pushed over it.
  TestPicker* push(int index, PickerWorld world = pickerWorld()) {
    editor = open(pickerDeck());
    if (!editor) return nullptr;
    TestPicker* picker = TestPicker::create(editor->getEditedDeck(), index, std::move(world));
    EXPECT_NE(picker, nullptr);
    if (!picker) return nullptr;
    // The picker is pushed directly and not through the editor's own request, so the callback that
    // ends the editor's progress state is set by hand.
    picker->setReturnCallback(MakeDelegate(editor, &DeckEditScene::clearProgress));
    engine::Director::getInstance()->pushScene(engine::TransitionFade::create(0.8f, picker));
    EXPECT_TRUE(runUntilScene<TestPicker>());
    EXPECT_TRUE(settle());
    // The rows are built over several frames; looking for one earlier could miss it.
    EXPECT_TRUE(runUntil([picker] { return !picker->isBuilding(); }));
    step(2);
    return picker;
  }

  // The grid's content may hold cells of other kinds, so just the card rows are picked out, in the
  // grid's order.
  static std::vector<CharaCardListItemButtonNode*> rows(TestPicker* picker) {
    std::vector<CharaCardListItemButtonNode*> out;
    for (engine::Node* cell : picker->getGrid()->getContentList()) {
      if (auto* row = dynamic_cast<CharaCardListItemButtonNode*>(cell)) out.push_back(row);
    }
    return out;
  }
  // Both numbers are needed because one id can have several rows, as card 5 has with subspecies 1
  // and 2. Returns null when the current list has no such row.
  static CharaCardListItemButtonNode* row(TestPicker* picker, int id, int subspecies) {
    for (CharaCardListItemButtonNode* r : rows(picker)) {
      if (r->getCardId() == id && r->getCardsubspeciesNo() == subspecies) return r;
    }
    return nullptr;
  }
  // A red value of 50 marks the darkened picture. A row without a picture node counts as not dark.
  static bool isDark(CharaCardListItemButtonNode* r) {
    const engine::Node* image = engine::NodeDriver::findNode(r, "Button/CardImageView");
    return image && image->getColor().r == 50;
  }
  // The slot the row's in-deck mark shows (from 0), or -1 when hidden.
  static int inDeckSlot(CharaCardListItemButtonNode* r) {
    // The mark counts from 1, so a card in slot 4 shows 5 and gives 4 here. -2 means that the mark
    // is visible but its number node is missing, which matches no expected value.
    engine::Node* icon = engine::NodeDriver::findNode(r, "Button/DeckInIcon");
    if (!icon || !icon->isVisible()) return -1;
    auto* number = dynamic_cast<BaseSerialNode*>(icon->getChildByName("DeckInNumberSerial"));
    return number ? number->getNumber() - 1 : -2;
  }
  // Scrolls the row into view, as a player would, and taps it.
  void tapRow(CharaCardListItemButtonNode* r) {
    // A row outside the visible part of the list could not be touched where it lies, so the grid
    // first jumps to the row's line. When the picker is no longer the running scene, as during a
    // change of scene, the jump is left out and the tap is made anyway.
    ASSERT_NE(r, nullptr);
    if (auto* picker = runningScene<TestPicker>()) {
      picker->getGrid()->jumpToCell(ScrollViewNode::getLineByTagNo(r->getTag()), 0);
      step();
    }
    EXPECT_TRUE(engine::NodeDriver::tapNode(r->getChildByName("Button")));
    step();
  }
  // Compares the pointer as well, since the picker must return to the same editor and not to a new
  // one with the same deck.
  bool backInEditor() { return runUntilScene<DeckEditScene>() && runningScene<DeckEditScene>() == editor; }

  // Set by push() and null before it.
  DeckEditScene* editor = nullptr;
};

}  // namespace

TEST_F(DeckEditPickerTest, OneSlotShowsItsOwnCardAsFreeAndDarkensTheDecksOtherCards) {
  TestPicker* picker = push(0);
  ASSERT_NE(picker, nullptr);
  // The slot's card's pack comes first, though pack 7 leads the list.
  EXPECT_EQ(picker->getSelectedPackId(), 8);
  EXPECT_EQ(picker->getMode(), BaseCardListScene::DISPLAY_MODE_CHARACTER);
  // dark means that the row cannot be chosen, and slot is what the in-deck mark shows, with -1 for
  // no mark.
  struct Case {
    int id, subspecies;
    bool dark;
    int slot;
  };
  // Card 1 sits in the slot being filled, so it and its other subspecies count as free. Card 5 is
  // in slot 4: the held subspecies is dark with a mark, the other is dark without one because it
  // is not itself in the deck.
  for (const Case& c : std::vector<Case>{{1, 1, false, -1}, {1, 2, false, -1}, {5, 1, true, 4}, {5, 2, true, -1}, {9, 1, false, -1}}) {
    CharaCardListItemButtonNode* r = row(picker, c.id, c.subspecies);
    ASSERT_NE(r, nullptr) << c.id << "/" << c.subspecies;
    EXPECT_EQ(isDark(r), c.dark) << c.id << "/" << c.subspecies;
    EXPECT_EQ(inDeckSlot(r), c.slot) << c.id << "/" << c.subspecies;
  }
  EventRecorder events;
  // Another subspecies of a card in the deck cannot be chosen.
  tapRow(row(picker, 5, 2));
  step(2);
  EXPECT_TRUE(events.take().empty());
  EXPECT_FALSE(picker->isReturned());
  tapRow(row(picker, 9, 1));
  tapRow(row(picker, 10, 1));  // a second tap while returning does nothing
  ASSERT_TRUE(backInEditor());
  // One event for two taps: the first choice starts the return and the tap on card 10 is ignored.
  EXPECT_EQ(events.take(), Lines({"SetCardEvent 0 card"}));
  EXPECT_EQ(cardsOf(editor->getEditedDeck()), (std::map<int, int>{{0, 9}, {4, 5}}));
  // The same object and not just an equal card: the board has to point into the edited deck.
  EXPECT_EQ(editor->getSlotCard(0)->getCard(), editor->getEditedDeck()->getCharacter(0));
  EXPECT_FALSE(editor->getBackground()->isProgress());

  // The editor still listens after the pop: a drag swaps.
  step(10);
  dragTo(slotCenter(0), slotCenter(2));
  lift(slotCenter(2));
  step();
  EXPECT_EQ(events.take(), Lines({"SwapCardEvent 0 2"}));
  EXPECT_EQ(cardsOf(editor->getEditedDeck()), (std::map<int, int>{{2, 9}, {4, 5}}));
}

TEST_F(DeckEditPickerTest, TheRemoveButtonEmptiesTheSlotAndTheVarkeSlotListsVarkeCardsOnly) {
  TestPicker* picker = push(100);
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->getMode(), BaseCardListScene::DISPLAY_MODE_VARKE);
  EXPECT_EQ(picker->getSelectedPackId(), 7) << "the Varke card's pack";
  EXPECT_TRUE(rows(picker).empty());
  // The picker stays on the current card's pack even with nothing to list there, although pack 8
  // does have Varke cards. Removing must work from an empty list as well.
  EXPECT_TRUE(picker->getGrid()->getContentList().empty()) << "pack 7 has no Varke card";
  ASSERT_TRUE(engine::NodeDriver::tap(picker->getContentsLayer(), "RemoveButton/Button"));
  ASSERT_TRUE(backInEditor());
  step();
  EXPECT_EQ(editor->getEditedDeck()->getVarkeCard(), nullptr);
  EXPECT_EQ(editor->getSlotCard(100)->getCard(), nullptr);
}

TEST_F(DeckEditPickerTest, TheWholeDeckFillsRangeRowsFirstAndStopsAtNineCards) {
  TestPicker* picker = push(DeckEditCardSelectScene::MULTI_SELECT_INDEX);
  ASSERT_NE(picker, nullptr);
  // The characters of slots 0 and 4 are from pack 8 and the Varke card from pack 7, so pack 8 wins
  // by two to one.
  EXPECT_EQ(picker->getSelectedPackId(), 8) << "most of the deck's cards";
  // Toggles go to this working deck; the editor's own deck is not touched until the choice is
  // completed.
  const DeckData* deck = picker->getWorkingDeck();
  tapRow(row(picker, 9, 1));  // range 2: the first free slot of slots 3 to 5
  EXPECT_EQ(deck->getDeckIndex(9), 3);
  EXPECT_EQ(inDeckSlot(row(picker, 9, 1)), 3);
  // Range 2 again, with slot 3 just taken and slot 4 held by card 5, so slot 5 is left.
  tapRow(row(picker, 10, 1));
  EXPECT_EQ(deck->getDeckIndex(10), 5);
  tapRow(row(picker, 5, 2));  // another subspecies of a card in the deck: nothing
  EXPECT_EQ(deck->getDeckIndex(5, 2), -1);
  // Range 3 belongs to slots 6 to 8, which cards 11, 12 and 13 fill. Card 14 then takes the first
  // free slot of the whole board: slot 0 has card 1, so it goes to slot 1.
  for (int id : {11, 12, 13, 14}) tapRow(row(picker, id, 1));
  EXPECT_EQ(deck->getDeckIndex(11), 6);
  EXPECT_EQ(deck->getDeckIndex(14), 1) << "row 3 full: the first free slot";
  // Slot 2 is the last one free, and with it the deck reaches its nine characters.
  tapRow(row(picker, 15, 1));
  EXPECT_EQ(deck->getCharacterCount(), 9);
  tapRow(row(picker, 1, 2));  // the deck is full
  EXPECT_EQ(deck->getCharacterCount(), 9);
  EXPECT_TRUE(isDark(row(picker, 1, 2)));
  // Taking one out frees its slot for the next tap.
  tapRow(row(picker, 9, 1));
  EXPECT_EQ(deck->getDeckIndex(9), -1);
  EXPECT_EQ(inDeckSlot(row(picker, 9, 1)), -1);
  EXPECT_FALSE(isDark(row(picker, 9, 1)));
  tapRow(row(picker, 9, 1));
  EXPECT_EQ(deck->getDeckIndex(9), 3);
  EXPECT_EQ(deck->getCharacterCount(), 9);
  // Choosing characters leaves the Varke card as it was.
  EXPECT_NE(deck->getVarkeCard(), nullptr);
  EXPECT_EQ(deck->getVarkeCard()->getCardId(), 50);

  EventRecorder events;
  ASSERT_TRUE(engine::NodeDriver::tap(picker->getContentsLayer(), "CompleteButton/Button"));
  // A second press while the picker is already returning. Its result is not checked, because what
  // counts is that a single ApplyDeckEvent follows.
  engine::NodeDriver::tap(picker->getContentsLayer(), "CompleteButton/Button");
  ASSERT_TRUE(backInEditor());
  EXPECT_EQ(events.take(), Lines({"ApplyDeckEvent"}));
  EXPECT_EQ(editor->getEditedDeck()->getCharacterCount(), 9);
  EXPECT_EQ(editor->getEditedDeck()->getDeckIndex(9), 3);
  EXPECT_EQ(editor->getSlotCards().size(), 10u);
  for (const auto& [slot, card] : editor->getSlotCards()) {
    // The cast to the common base is needed because the two branches of the conditional are
    // pointers to different card classes, with no conversion between them.
    const CardData* inDeck = slot == 100 ? static_cast<const CardData*>(editor->getEditedDeck()->getVarkeCard())
                                         : editor->getEditedDeck()->getCharacter(slot);
    EXPECT_EQ(card->getCard(), inDeck) << slot;
  }
}

TEST_F(DeckEditPickerTest, BackDiscardsEveryToggle) {
  TestPicker* picker = push(DeckEditCardSelectScene::MULTI_SELECT_INDEX);
  ASSERT_NE(picker, nullptr);
  tapRow(row(picker, 9, 1));
  tapRow(row(picker, 1, 1));  // out again
  // Two cards, plus card 9, minus card 1 gives two again. The number alone would not show a
  // change, so the ids are compared after the return.
  EXPECT_EQ(picker->getWorkingDeck()->getCharacterCount(), 2);
  EventRecorder events;
  ASSERT_TRUE(engine::NodeDriver::tap(picker->getContentsLayer(), "BackButton/Button"));
  ASSERT_TRUE(backInEditor());
  step();
  EXPECT_TRUE(events.take().empty());
  EXPECT_EQ(cardsOf(editor->getEditedDeck()), (std::map<int, int>{{0, 1}, {4, 5}}));
  // The deck kept for comparison still equals the edited one, so nothing counts as changed.
  EXPECT_TRUE(editor->getReferenceDeck()->equals(editor->getEditedDeck()));
}

TEST_F(DeckEditPickerTest, NoHeldCardsLeadsToTheCardMenuAndTakesTheEditorAlong) {
  int cardMenuOpened = 0;
  // Unlike the counting routes this one really replaces the scene, so that the test can see what
  // becomes of the editor below the picker. The counter is a local captured by reference, so the
  // route must not outlive the test; TearDown() registers the usual routes again.
  SceneRouter::registerScene(SceneId::CardMenu, [&cardMenuOpened](const SceneArgs&) {
    ++cardMenuOpened;
    BaseScene::replaceScene(MainScene::create());
  });
  TestPicker* picker = push(4, PickerWorld());
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(runUntil([this] { return openWindowOf<MessageWindowLayer>() != nullptr; }));
  auto* message = openWindowOf<MessageWindowLayer>();
  EXPECT_EQ(windowText(message), SystemText::get("ST_MSG_CARD_LIST_NONE"));
  ASSERT_TRUE(tapWindowButton(message, "OkButton"));
  ASSERT_TRUE(runUntilScene<MainScene>());
  EXPECT_EQ(cardMenuOpened, 1);
  // A single scene is left, so the editor below the picker was removed as well and not merely
  // covered.
  EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 1u);
  ASSERT_TRUE(settle());
  // The editor went with its listeners: nobody hears the deck board's events any more.
  SetCardEvent setCard(0, nullptr);
  DecisionEvent decision;
  // Triggered directly instead of queued, so the result tells at once whether any listener took
  // the event.
  EXPECT_FALSE(EventManager::getInstance()->triggerEvent(&setCard));
  EXPECT_FALSE(EventManager::getInstance()->triggerEvent(&decision));
}

// The canned player's deck from the local database, a card from the real picker, and the save.
TEST_F(DeckEditPickerTest, ASavedDeckLandsInTheLocalDatabaseAndLeadsToDeckSelection) {
  ASSERT_TRUE(NetworkClient::saveDeviceId("device-0001"));
  ASSERT_TRUE(UserData::saveMyUserId("100000001"));
  // The lambda captures the handler registered so far before setHandler() replaces it, so the
  // usual answer is still made and just one field is changed.
  server->setHandler("user/get", [canned = server->handler("user/get")](const testserver::RecordedRequest& r) {
    Reply reply = canned(r);
    reply.fields.set("favorite_card_id", Value(0));
    return reply;
  });
  // Card 2 held with its growth, as after a first draw.
  server->setHandler("master_data/get_latest_data",
                     [canned = server->handler("master_data/get_latest_data")](const testserver::RecordedRequest& r) {
                       Reply reply = canned(r);
                       // The same request serves many tables, so the others pass through as they
                       // are.
                       if (r.decoded["table"].asString() != "user_card_growth") return reply;
                       Value rows = reply.fields["user_card_growth"];
                       rows.items().push_back(Value::map({{"card_id", "2"},
                                                          {"max_level", "10"},
                                                          {"current_level", "1"},
                                                          {"skill_level", "1"},
                                                          {"regist_date", "2016-03-05 09:07:03"},
                                                          {"update_date", "2016-03-05 09:07:03"}}));
                       reply.fields.set("user_card_growth", rows);
                       // Kept equal to the number of rows, now one more than in the usual answer.
                       reply.fields.set("total_count", Value(static_cast<int>(rows.items().size())));
                       return reply;
                     });
  touchTitle(startTitle());
  ASSERT_TRUE(runUntilScene<MainScene>());
  ASSERT_TRUE(settle());
  markHelpSeen(TutorialManager::TUTORIAL_ID_DECK_EDIT);
  DeckData* stored = ClientDatabaseManager::getInstance()->getDeck(1);
  ASSERT_NE(stored, nullptr);
  DeckEditScene* scene = open(stored);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(cardsOf(scene->getEditedDeck()), (std::map<int, int>{{0, 1}}));

  tapAt(slotCenter(4));
  ASSERT_TRUE(runUntilScene<DeckEditCardSelectScene>());
  auto* picker = runningScene<DeckEditCardSelectScene>();
  ASSERT_TRUE(settle());
  ASSERT_TRUE(runUntil([picker] { return !picker->isBuilding(); }));
  // The real picker has no row helpers here, so the ids are collected by hand and card 2's row is
  // remembered on the way.
  std::vector<int> listed;
  CharaCardListItemButtonNode* second = nullptr;
  for (engine::Node* cell : picker->getGrid()->getContentList()) {
    auto* r = dynamic_cast<CharaCardListItemButtonNode*>(cell);
    if (!r) continue;
    listed.push_back(r->getCardId());
    if (r->getCardId() == 2) second = r;
  }
  // The test is about which cards are listed, not in what sequence, so the ids are sorted before
  // comparing.
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, std::vector<int>({1, 2})) << "the held cards of the pack";
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(engine::NodeDriver::tapNode(second->getChildByName("Button")));
  ASSERT_TRUE(runUntilScene<DeckEditScene>());
  EXPECT_EQ(cardsOf(scene->getEditedDeck()), (std::map<int, int>{{0, 1}, {4, 2}}));

  decide(scene);
  // Card 2 rises from slot 4 to slot 1, the top of the middle column. Two columns are in use, so
  // card 1 stays in slot 0.
  EXPECT_EQ(cardsOf(scene->getEditedDeck()), (std::map<int, int>{{0, 1}, {1, 2}}));
  // No order was tapped, so the card from the picker must already have one; the saved deck shows
  // it as 2.
  EXPECT_TRUE(saveEnabled(scene));
  ASSERT_TRUE(tapButton(scene, "SaveButton"));
  ASSERT_TRUE(runUntil([this] { return deckSelectOpened == 1; }));
  // Read again from the database and not taken from the scene, so it shows what was really stored.
  // The test frees this one itself, while the deck read earlier was handed to the editor.
  std::unique_ptr<DeckData> saved(ClientDatabaseManager::getInstance()->getDeck(1));
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(cardsOf(saved.get()), (std::map<int, int>{{0, 1}, {1, 2}}));
  EXPECT_EQ(ordersOf(saved.get()), (std::map<int, int>{{0, 1}, {1, 2}}));
  EXPECT_EQ(saved->getDeckName(), "デッキ1");
}
