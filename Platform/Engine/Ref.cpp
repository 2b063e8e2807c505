/*
 * Counts references by hand: release() deletes the object when the count reaches zero, and a
 * release at zero stops before the unsigned count can wrap.
 */
#include "Engine/Ref.h"

#include "Base/Log.h"
#include "Engine/AutoreleasePool.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() { ++referenceCount_; }

void Ref::release() {
  if (referenceCount_ == 0) {
    TARVO_CHECK_LOG();
    return;
  }
  if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::getInstance()->addObject(this);
  return this;
}

}  // namespace engine
