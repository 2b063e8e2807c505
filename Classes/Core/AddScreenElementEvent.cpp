/*
 * Defines the event's name and a type number hashed from the same text.
 */
#include "Core/AddScreenElementEvent.h"

#include "Core/HashedString.h"

const char* const AddScreenElementEvent::sk_EventName = "AddScreenElementEvent";
const unsigned long AddScreenElementEvent::sk_EventType = HashedString::hashName("AddScreenElementEvent");
