#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/EventManager.h"
#include "Core/HashedString.h"

namespace {

// Counts live instances so tests see when the bus deletes an event.
int g_liveEvents = 0;

template <int N>
class TestEvent : public IEventData {
 public:
  static const char* sk_EventName;
  static const unsigned long sk_EventType;

  explicit TestEvent(int value = 0) : value(value) { ++g_liveEvents; }
  ~TestEvent() override { --g_liveEvents; }
  const char* getName() const override { return sk_EventName; }
  const unsigned long& getEventType() const override { return sk_EventType; }
  IEventData* copy() const override { return new TestEvent(value); }
  std::string serialize() const override { return std::to_string(value); }
  void deserialize(std::string data) override { value = std::stoi(data); }

  int value;
};
template <>
const char* TestEvent<1>::sk_EventName = "PingEvent";
template <>
const char* TestEvent<2>::sk_EventName = "PongEvent";
template <int N>
const unsigned long TestEvent<N>::sk_EventType = HashedString::hashName(TestEvent<N>::sk_EventName);

using Ping = TestEvent<1>;
using Pong = TestEvent<2>;

struct Recorder {
  explicit Recorder(EventManager& bus, std::string tag = "") : bus(bus), tag(std::move(tag)) {}
  void onEvent(IEventData* e) { log.push_back(tag + e->getName() + ":" + e->serialize()); }
  void onEventAgain(IEventData* e) { log.push_back(tag + "again:" + e->serialize()); }
  // Queues a Ping of its own while dispatching.
  void onEventRequeue(IEventData* e) {
    log.push_back(tag + e->serialize());
    if (e->serialize() == "1") bus.queueEvent(new Ping(2));
  }
  EventListenerDelegate delegate() { return MakeDelegate(this, &Recorder::onEvent); }

  EventManager& bus;
  std::string tag;
  std::vector<std::string> log;
};

class EventManagerTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(g_liveEvents, 0); }
  EventManager bus;
};

}  // namespace

TEST_F(EventManagerTest, DuplicateListenerIsRejected) {
  Recorder r(bus);
  EXPECT_TRUE(bus.addListener(Ping::sk_EventType, r.delegate()));
  EXPECT_FALSE(bus.addListener(Ping::sk_EventType, r.delegate()));
  // Same object, other method, or other type: distinct listeners.
  EXPECT_TRUE(bus.addListener(Ping::sk_EventType, MakeDelegate(&r, &Recorder::onEventAgain)));
  EXPECT_TRUE(bus.addListener(Pong::sk_EventType, r.delegate()));

  EXPECT_TRUE(bus.queueEvent(new Ping(7)));
  bus.update();
  EXPECT_EQ(r.log, (std::vector<std::string>{"PingEvent:7", "again:7"}));
}

TEST_F(EventManagerTest, RemoveListener) {
  Recorder r(bus);
  EXPECT_FALSE(bus.removeListener(Ping::sk_EventType, r.delegate()));  // no entry
  bus.addListener(Ping::sk_EventType, r.delegate());
  EXPECT_FALSE(bus.removeListener(Ping::sk_EventType, MakeDelegate(&r, &Recorder::onEventAgain)));
  EXPECT_TRUE(bus.removeListener(Ping::sk_EventType, r.delegate()));
  EXPECT_FALSE(bus.removeListener(Ping::sk_EventType, r.delegate()));

  // The entry stays: its events are still taken and deleted undelivered.
  EXPECT_TRUE(bus.queueEvent(new Ping(1)));
  EXPECT_EQ(g_liveEvents, 1);
  bus.update();
  EXPECT_EQ(g_liveEvents, 0);
  EXPECT_TRUE(r.log.empty());
}

TEST_F(EventManagerTest, QueueRefusesNullAndUnknownTypes) {
  EXPECT_FALSE(bus.queueEvent(nullptr));
  Pong unknown;
  EXPECT_FALSE(bus.queueEvent(&unknown));  // caller keeps it
  EXPECT_FALSE(bus.triggerEvent(&unknown));
  EXPECT_FALSE(bus.abortEvent(Pong::sk_EventType, true));
}

TEST_F(EventManagerTest, DeliversInQueueAndRegistrationOrder) {
  Recorder a(bus, "a."), b(bus, "b.");
  bus.addListener(Ping::sk_EventType, a.delegate());
  bus.addListener(Ping::sk_EventType, b.delegate());
  bus.addListener(Pong::sk_EventType, a.delegate());
  bus.queueEvent(new Ping(1));
  bus.queueEvent(new Pong(2));
  bus.queueEvent(new Ping(3));
  bus.update();
  EXPECT_EQ(a.log, (std::vector<std::string>{"a.PingEvent:1", "a.PongEvent:2", "a.PingEvent:3"}));
  EXPECT_EQ(b.log, (std::vector<std::string>{"b.PingEvent:1", "b.PingEvent:3"}));
}

TEST_F(EventManagerTest, EventQueuedDuringDispatchArrivesNextUpdate) {
  Recorder r(bus);
  bus.addListener(Ping::sk_EventType, MakeDelegate(&r, &Recorder::onEventRequeue));
  bus.queueEvent(new Ping(1));
  bus.update();
  EXPECT_EQ(r.log, (std::vector<std::string>{"1"}));
  bus.update();
  EXPECT_EQ(r.log, (std::vector<std::string>{"1", "2"}));
  bus.update();
  EXPECT_EQ(r.log.size(), 2u);
}

TEST_F(EventManagerTest, TriggerDeliversAtOnceAndLeavesOwnership) {
  Recorder r(bus);
  bus.addListener(Ping::sk_EventType, r.delegate());
  Ping ping(4);
  EXPECT_TRUE(bus.triggerEvent(&ping));
  EXPECT_EQ(r.log, (std::vector<std::string>{"PingEvent:4"}));
  bus.removeListener(Ping::sk_EventType, r.delegate());
  EXPECT_FALSE(bus.triggerEvent(&ping));  // entry kept, nobody called
}

TEST_F(EventManagerTest, AbortRemovesFirstOrAllOfType) {
  Recorder r(bus);
  bus.addListener(Ping::sk_EventType, r.delegate());
  bus.addListener(Pong::sk_EventType, r.delegate());
  for (int v : {1, 2, 3}) bus.queueEvent(new Ping(v));
  bus.queueEvent(new Pong(9));

  EXPECT_TRUE(bus.abortEvent(Ping::sk_EventType, false));
  bus.update();
  EXPECT_EQ(r.log, (std::vector<std::string>{"PingEvent:2", "PingEvent:3", "PongEvent:9"}));

  r.log.clear();
  for (int v : {1, 2}) bus.queueEvent(new Ping(v));
  bus.queueEvent(new Pong(9));
  EXPECT_TRUE(bus.abortEvent(Ping::sk_EventType, true));
  EXPECT_FALSE(bus.abortEvent(Ping::sk_EventType, true));
  bus.update();
  EXPECT_EQ(r.log, (std::vector<std::string>{"PongEvent:9"}));
}

namespace {

// Listeners that change the listener list of the type being dispatched.
struct Mutator {
  EventManager* bus = nullptr;
  Mutator* other = nullptr;
  std::vector<std::string>* log = nullptr;
  std::string name;
  void removeOther(IEventData*) {
    log->push_back(name);
    bus->removeListener(Ping::sk_EventType, MakeDelegate(other, &Mutator::record));
  }
  void addOther(IEventData*) {
    log->push_back(name);
    bus->addListener(Ping::sk_EventType, MakeDelegate(other, &Mutator::record));
  }
  void removeSelf(IEventData*) {
    log->push_back(name);
    bus->removeListener(Ping::sk_EventType, MakeDelegate(this, &Mutator::removeSelf));
  }
  void record(IEventData*) { log->push_back(name); }
};

}  // namespace

TEST_F(EventManagerTest, ListenersChangedDuringDispatch) {
  std::vector<std::string> log;
  Mutator a{&bus, nullptr, &log, "a"}, b{&bus, nullptr, &log, "b"}, c{&bus, nullptr, &log, "c"};

  // a removes b before b's turn: b is not called any more.
  a.other = &b;
  bus.addListener(Ping::sk_EventType, MakeDelegate(&a, &Mutator::removeOther));
  bus.addListener(Ping::sk_EventType, MakeDelegate(&b, &Mutator::record));
  bus.queueEvent(new Ping());
  bus.update();
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  bus.removeListener(Ping::sk_EventType, MakeDelegate(&a, &Mutator::removeOther));

  // c removes itself, then a listener added mid-dispatch waits for the next event.
  log.clear();
  c.other = &b;
  bus.addListener(Ping::sk_EventType, MakeDelegate(&c, &Mutator::removeSelf));
  bus.addListener(Ping::sk_EventType, MakeDelegate(&c, &Mutator::addOther));
  bus.queueEvent(new Ping());
  bus.update();
  EXPECT_EQ(log, (std::vector<std::string>{"c", "c"}));
  log.clear();
  bus.queueEvent(new Ping());
  bus.update();
  EXPECT_EQ(log, (std::vector<std::string>{"c", "b"}));
}

TEST_F(EventManagerTest, DestroyingTheBusDeletesQueuedEvents) {
  auto* local = new EventManager();
  Recorder r(*local);
  local->addListener(Ping::sk_EventType, r.delegate());
  local->queueEvent(new Ping());
  local->queueEvent(new Ping());
  EXPECT_EQ(g_liveEvents, 2);
  delete local;
  EXPECT_TRUE(r.log.empty());
}

namespace {

// A listener that pumps the bus from inside a dispatch.
struct Pumper {
  EventManager* bus;
  std::vector<std::string> seen;
  void onEvent(IEventData* e) {
    seen.push_back(e->serialize());
    bus->update();
  }
};

}  // namespace

TEST_F(EventManagerTest, UpdateFromInsideADispatchLosesNothing) {
  Pumper p{&bus, {}};
  bus.addListener(Ping::sk_EventType, MakeDelegate(&p, &Pumper::onEvent));
  bus.queueEvent(new Ping(1));
  bus.queueEvent(new Ping(2));
  bus.update();
  bus.queueEvent(new Ping(3));
  bus.update();
  EXPECT_EQ(p.seen, (std::vector<std::string>{"1", "2", "3"}));
}
