#pragma once

#include <string>

#include "Core/HashedString.h"
#include "Core/IEventData.h"
#include "Duel/DuelSide.h"

// Common part of every board event. T declares sk_EventName and sk_EventType; its copy
// constructor makes the deep copy that copy() hands out. Board events have no text form.
template <class T>
class BoardEvent : public IEventData {
 public:
  const char* getName() const override { return T::sk_EventName; }
  const unsigned long& getEventType() const override { return T::sk_EventType; }
  IEventData* copy() const override { return new T(static_cast<const T&>(*this)); }
  std::string serialize() const override { return std::string(); }
  void deserialize(std::string) override {}
};

// Declares the two class constants of an event; the name is the class name itself.
#define TARVO_BOARD_EVENT_NAME(Class)                 \
  static constexpr const char* sk_EventName = #Class; \
  static constexpr unsigned long sk_EventType = HashedString::hashName(sk_EventName)

// A board event started by the card in one slot (a skill's invoker, healer, ...).
template <class T>
class InvokedBoardEvent : public BoardEvent<T> {
 public:
  DuelSide getInvokerSide() const { return invokerSide_; }
  int getInvokerIndex() const { return invokerIndex_; }

 protected:
  InvokedBoardEvent(DuelSide side, int index) : invokerSide_(side), invokerIndex_(index) {}

 private:
  DuelSide invokerSide_;
  int invokerIndex_;
};
