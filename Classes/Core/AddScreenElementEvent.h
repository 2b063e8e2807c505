#pragma once

#include <string>

#include "Core/IEventData.h"

class IScreenElement;

// Asks the running scene to take the element into its list. The event does not own the element.
class AddScreenElementEvent : public IEventData {
 public:
  static const char* const sk_EventName;
  static const unsigned long sk_EventType;

  explicit AddScreenElementEvent(IScreenElement* target) : target_(target) {}

  const char* getName() const override { return sk_EventName; }
  const unsigned long& getEventType() const override { return sk_EventType; }
  IEventData* copy() const override { return new AddScreenElementEvent(target_); }
  std::string serialize() const override { return std::string(); }
  void deserialize(std::string) override {}

  IScreenElement* getTargetScreenElement() const { return target_; }

 private:
  IScreenElement* target_;
};
