#pragma once

#include <string>

// Base of every event on the bus. Each event class keeps a static name and a static type id
// (the hash of the name), both set before main runs.
class IEventData {
 public:
  virtual ~IEventData() = default;

  virtual const char* getName() const = 0;
  virtual const unsigned long& getEventType() const = 0;
  // A new event with the same contents; the caller owns it.
  virtual IEventData* copy() const = 0;
  virtual std::string serialize() const = 0;
  virtual void deserialize(std::string data) = 0;
};
