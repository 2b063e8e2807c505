/*
 * Carries a copied event name and an untyped pointer that is only stored, so the data behind it
 * must outlive the delivery.
 */
#pragma once

#include <string>

#include "Engine/Event.h"

namespace engine {

class EventCustom : public Event {
 public:
  explicit EventCustom(const std::string& eventName) : Event(Type::CUSTOM), eventName_(eventName) {}

  const std::string& getEventName() const { return eventName_; }
  void setUserData(void* data) { userData_ = data; }
  void* getUserData() const { return userData_; }

 private:
  std::string eventName_;
  void* userData_ = nullptr;
};

}  // namespace engine
