/*
 * Defines the event's name and type id; the id hashes the same text, so both literals must change
 * together.
 */
#include "Core/DeleteScreenElementEvent.h"

#include "Core/HashedString.h"

const char* const DeleteScreenElementEvent::sk_EventName = "DeleteScreenElementEvent";
const unsigned long DeleteScreenElementEvent::sk_EventType = HashedString::hashName("DeleteScreenElementEvent");
