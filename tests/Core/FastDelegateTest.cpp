/*
 * Binds methods of small local types to delegates that take zero to three arguments, then calls,
 * compares and clears those delegates. Results are read from the object's counter or from the
 * returned value.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/FastDelegate.h"

namespace {

struct Counter {
  int total = 0;
  void add(int n) { total += n; }
  // Same signature as add(), so two delegates on one object can differ in the method alone.
  void addOther(int n) { total += 100 * n; }
  int sum(int a, int b) const { return total + a + b; }
  std::string join(const std::string& a, char b, int c) { return a + b + std::to_string(c); }
  void bump() { ++total; }
};

struct Base {
  virtual ~Base() = default;
  virtual int who() { return 1; }
};
struct Derived : Base {
  int who() override { return 2; }
};

}  // namespace

TEST(FastDelegateTest, CallsBoundMemberFunction) {
  Counter c;
  // The return type is the last template argument: this one takes an int and returns nothing.
  FastDelegate1<int, void> add = MakeDelegate(&c, &Counter::add);
  add(5);
  FastDelegate0<void>(&c, &Counter::bump)();
  EXPECT_EQ(c.total, 6);

  FastDelegate2<int, int, int> sum = MakeDelegate(static_cast<const Counter*>(&c), &Counter::sum);
  // total is 6 by now, from add(5) and one bump(), so the call gives 6 + 1 + 2 = 9.
  EXPECT_EQ(sum(1, 2), 9);
  FastDelegate3<const std::string&, char, int, std::string> join = MakeDelegate(&c, &Counter::join);
  EXPECT_EQ(join("a", '-', 3), "a-3");

  // Virtual functions dispatch on the object, also through a base pointer.
  Derived d;
  Base* asBase = &d;
  EXPECT_EQ(MakeDelegate(asBase, &Base::who)(), 2);
}

TEST(FastDelegateTest, EqualityNeedsSameObjectAndMethod) {
  Counter a, b;
  auto aAdd = MakeDelegate(&a, &Counter::add);
  EXPECT_TRUE(aAdd == MakeDelegate(&a, &Counter::add));
  EXPECT_FALSE(aAdd == MakeDelegate(&b, &Counter::add));
  EXPECT_FALSE(aAdd == MakeDelegate(&a, &Counter::addOther));
  FastDelegate1<int, void> copy = aAdd;
  EXPECT_TRUE(copy == aAdd);
}

TEST(FastDelegateTest, EmptyDelegateIsSafeToCall) {
  FastDelegate0<void> none;
  FastDelegate1<int, int> noneInt;
  EXPECT_TRUE(none.empty());
  EXPECT_FALSE(static_cast<bool>(none));
  none();
  // With nothing bound the argument is ignored and an int result comes back as 0.
  EXPECT_EQ(noneInt(3), 0);
  EXPECT_TRUE(none == FastDelegate0<void>());

  Counter c;
  FastDelegate0<void> bound(&c, &Counter::bump);
  EXPECT_FALSE(bound.empty());
  bound.clear();
  EXPECT_TRUE(bound.empty());
}
