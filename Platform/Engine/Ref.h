#pragma once

namespace engine {

// Intrusive reference count. A new object holds one reference; the last release deletes it.
// autorelease() hands that reference to the pool, which drops it at the end of the frame.
class Ref {
 public:
  virtual ~Ref();

  void retain();
  void release();
  Ref* autorelease();
  unsigned int getReferenceCount() const { return referenceCount_; }

  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

 protected:
  Ref() = default;

 private:
  unsigned int referenceCount_ = 1;
};

// Retains the new value before releasing the old, so assigning an object to itself is safe.
template <class T>
void safeAssign(T*& slot, T* value) {
  if (value) value->retain();
  if (slot) slot->release();
  slot = value;
}

}  // namespace engine
