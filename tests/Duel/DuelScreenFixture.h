#pragma once

#include <string>
#include <vector>

#include "CardFixture.h"
#include "Core/AddScreenElementEvent.h"
#include "Core/DeleteScreenElementEvent.h"
#include "Core/EventManager.h"
#include "Core/InputInfo.h"
#include "Duel/Event/ClearOrderEvent.h"
#include "Duel/Event/FillCardOrderEvent.h"
#include "Duel/Event/OpenCardDetailEvent.h"
#include "Widget/WidgetTest.h"

// One finger's touch history, fed a frame at a time as the scene's snapshot would give it.
class TouchFeed {
 public:
  InputInfo next(bool touching, const engine::Vec2& position) {
    for (int i = InputInfo::HISTORY_SIZE - 1; i > 0; --i) {
      touch_[i] = touch_[i - 1];
      position_[i] = position_[i - 1];
    }
    touch_[0] = touching;
    position_[0] = position;
    return InputInfo(touch_, position_);
  }

 private:
  bool touch_[InputInfo::HISTORY_SIZE] = {};
  engine::Vec2 position_[InputInfo::HISTORY_SIZE];
};

// The names of the events the bus delivered (the board's input events and the screen-element
// requests), with the elements the screen-element events named.
struct EventLog {
  EventLog() {
    for (unsigned long type : types()) EventManager::getInstance()->addListener(type, delegate());
  }
  ~EventLog() {
    for (unsigned long type : types()) EventManager::getInstance()->removeListener(type, delegate());
  }
  static std::vector<unsigned long> types() {
    return {OpenCardDetailEvent::sk_EventType, FillCardOrderEvent::sk_EventType, ClearOrderEvent::sk_EventType,
            AddScreenElementEvent::sk_EventType, DeleteScreenElementEvent::sk_EventType};
  }
  EventListenerDelegate delegate() { return MakeDelegate(this, &EventLog::onEvent); }
  void onEvent(IEventData* event) {
    names.push_back(event->getName());
    if (auto* add = dynamic_cast<AddScreenElementEvent*>(event)) added.push_back(add->getTargetScreenElement());
    if (auto* del = dynamic_cast<DeleteScreenElementEvent*>(event)) deleted.push_back(del->getTargetScreenElement());
    if (auto* open = dynamic_cast<OpenCardDetailEvent*>(event)) detail.push_back(open->getCard());
  }
  // Delivers what is queued and hands back the names, emptied.
  std::vector<std::string> take() {
    EventManager::getInstance()->update();
    std::vector<std::string> out;
    out.swap(names);
    return out;
  }
  std::vector<std::string> names;
  std::vector<IScreenElement*> added;
  std::vector<IScreenElement*> deleted;
  std::vector<InDuelCard*> detail;
};

// A running scene with the game's readers, the shipped layouts, the card frames and the sounds.
class DuelScreenTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    engine::FileUtils::getInstance()->addSearchPath(std::string(TARVO_RESOURCES_DIR) + "/csbs", true);
    CardTestBase::addCardFrames();
  }
  void TearDown() override {
    ResourceManager::destroyInstance();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    WidgetTest::TearDown();
  }
  static FieldInfo record(DuelSide side, int index) { return CardTestBase::record(side, index); }
};
