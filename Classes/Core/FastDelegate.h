/*
 * Binds an object and a member function behind one uniform call signature, without allocating
 * memory. The constructors and bind() end in store(), which erases both types and keeps a stub
 * function instantiated for them; a call hands the erased parts to that stub, which casts them
 * back. The numbered classes only reorder the template arguments, and the MakeDelegate overloads
 * deduce them. The object is borrowed, so it must still exist whenever the delegate is called.
 */
#pragma once

#include <utility>

#include "Base/Log.h"

// Member-function delegates: an object pointer and one of its member functions, held by value.
// Two delegates are equal when they bind the same object and the same member function, so a
// listener can be removed with a freshly made copy. Calling an empty delegate logs and returns R().
namespace fastdelegate_detail {

// Left incomplete: it only serves to spell a member pointer type, and no object of it is made.
class GenericClass;
// Member function pointers are stored as this type; converting back to the original type
// gives the original value (the round trip the cast warning does not know about).
using GenericMethod = void (GenericClass::*)();

// A class template's parameter pack has to come last, so the result type leads here and the
// numbered classes below put it at the end.
template <class R, class... Args>
class MemberDelegate {
 public:
  MemberDelegate() = default;

  // X is the class that declares the method and Y the class of the pointer passed in, which may
  // derive from X. The cast to X* adjusts the address where the X part does not lie at the start
  // of Y.
  template <class X, class Y>
  MemberDelegate(Y* object, R (X::*method)(Args...)) {
    bind(static_cast<X*>(object), method);
  }
  template <class X, class Y>
  MemberDelegate(const Y* object, R (X::*method)(Args...) const) {
    bind(static_cast<const X*>(object), method);
  }

  template <class X, class Y>
  void bind(Y* object, R (X::*method)(Args...)) {
    store<X, R (X::*)(Args...)>(static_cast<X*>(object), method);
  }
  template <class X, class Y>
  void bind(const Y* object, R (X::*method)(Args...) const) {
    // The const in X is carried into the stub's type, so invoke() gets back a const pointer for a
    // const method.
    store<const X, R (X::*)(Args...) const>(static_cast<const X*>(object), method);
  }

  void clear() { *this = MemberDelegate(); }
  bool empty() const { return stub_ == nullptr; }
  explicit operator bool() const { return !empty(); }

  R operator()(Args... args) const {
    if (stub_ == nullptr) {
      TARVO_CHECK_LOG();
      // R() is valid for void as well; any other result type must be default constructible.
      return R();
    }
    return stub_(object_, method_, std::forward<Args>(args)...);
  }

  bool operator==(const MemberDelegate& other) const {
    // The stub is compared too, because methods of different classes may look the same once cast
    // to GenericMethod. The stub is instantiated per class and method type and helps to tell them
    // apart.
    return object_ == other.object_ && stub_ == other.stub_ && method_ == other.method_;
  }
  bool operator!=(const MemberDelegate& other) const { return !(*this == other); }

 private:
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"
  using Stub = R (*)(const void*, GenericMethod, Args...);

  template <class X, class M>
  void store(X* object, M method) {
    object_ = object;
    // The pointer may only be called after a cast back to exactly M, so method_ and stub_ must be
    // set together.
    method_ = reinterpret_cast<GenericMethod>(method);
    stub_ = &invoke<X, M>;
  }

  template <class X, class M>
  static R invoke(const void* object, GenericMethod stored, Args... args) {
    const M method = reinterpret_cast<M>(stored);
    // The const_cast only undoes the const void* storage. For a const method X is itself const, so
    // the target stays const.
    X* target = static_cast<X*>(const_cast<void*>(object));
    return (target->*method)(std::forward<Args>(args)...);
  }

#pragma GCC diagnostic pop

  const void* object_ = nullptr;
  // Null marks the empty delegate; the other two fields are not consulted for that.
  Stub stub_ = nullptr;
  GenericMethod method_ = nullptr;
};

}  // namespace fastdelegate_detail

// Argument types first, result type last: FastDelegate1<IEventData*, void>.
template <class R = void>
class FastDelegate0 : public fastdelegate_detail::MemberDelegate<R> {
 public:
  using fastdelegate_detail::MemberDelegate<R>::MemberDelegate;
};

// Inherits the constructors and adds no data, so calls, copies and comparisons are those of the
// base.
template <class P1, class R = void>
class FastDelegate1 : public fastdelegate_detail::MemberDelegate<R, P1> {
 public:
  using fastdelegate_detail::MemberDelegate<R, P1>::MemberDelegate;
};

template <class P1, class P2, class R = void>
class FastDelegate2 : public fastdelegate_detail::MemberDelegate<R, P1, P2> {
 public:
  using fastdelegate_detail::MemberDelegate<R, P1, P2>::MemberDelegate;
};

template <class P1, class P2, class P3, class R = void>
class FastDelegate3 : public fastdelegate_detail::MemberDelegate<R, P1, P2, P3> {
 public:
  using fastdelegate_detail::MemberDelegate<R, P1, P2, P3>::MemberDelegate;
};

// X and Y are deduced separately because &Derived::method has the type of the base that declares
// the method. With one shared parameter, an inherited method could not be bound through a derived
// pointer.
template <class X, class Y, class R>
FastDelegate0<R> MakeDelegate(Y* object, R (X::*method)()) {
  return FastDelegate0<R>(object, method);
}
// Taking const Y* lets a const method be bound through const and non-const pointers alike.
template <class X, class Y, class R>
FastDelegate0<R> MakeDelegate(const Y* object, R (X::*method)() const) {
  return FastDelegate0<R>(object, method);
}
template <class X, class Y, class P1, class R>
FastDelegate1<P1, R> MakeDelegate(Y* object, R (X::*method)(P1)) {
  return FastDelegate1<P1, R>(object, method);
}
template <class X, class Y, class P1, class R>
FastDelegate1<P1, R> MakeDelegate(const Y* object, R (X::*method)(P1) const) {
  return FastDelegate1<P1, R>(object, method);
}
template <class X, class Y, class P1, class P2, class R>
FastDelegate2<P1, P2, R> MakeDelegate(Y* object, R (X::*method)(P1, P2)) {
  return FastDelegate2<P1, P2, R>(object, method);
}
template <class X, class Y, class P1, class P2, class R>
FastDelegate2<P1, P2, R> MakeDelegate(const Y* object, R (X::*method)(P1, P2) const) {
  return FastDelegate2<P1, P2, R>(object, method);
}
template <class X, class Y, class P1, class P2, class P3, class R>
FastDelegate3<P1, P2, P3, R> MakeDelegate(Y* object, R (X::*method)(P1, P2, P3)) {
  return FastDelegate3<P1, P2, P3, R>(object, method);
}
template <class X, class Y, class P1, class P2, class P3, class R>
FastDelegate3<P1, P2, P3, R> MakeDelegate(const Y* object, R (X::*method)(P1, P2, P3) const) {
  return FastDelegate3<P1, P2, P3, R>(object, method);
}
