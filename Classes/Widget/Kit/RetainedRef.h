#pragma once

#include "Engine/Ref.h"

// Holds one reference count of an engine object (a part a widget binds by name), dropped on reset
// or destruction, so that the parts bound at load are released with the widget. Only reset() needs
// T complete, so headers can hold parts of forward-declared classes.
template <class T>
class RetainedRef {
 public:
  RetainedRef() = default;
  RetainedRef(const RetainedRef&) = delete;
  RetainedRef& operator=(const RetainedRef&) = delete;
  ~RetainedRef() { drop(); }

  void reset(T* object = nullptr) {
    engine::Ref* ref = object;
    if (ref) ref->retain();
    drop();
    object_ = object;
    ref_ = ref;
  }
  T* get() const { return object_; }
  T* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  void drop() {
    if (ref_) ref_->release();
    ref_ = nullptr;
    object_ = nullptr;
  }

  T* object_ = nullptr;
  engine::Ref* ref_ = nullptr;
};
