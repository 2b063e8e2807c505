#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Holds one reference of each autoreleased object until clear(); the director clears it after every frame.
class AutoreleasePool {
 public:
  static AutoreleasePool* getInstance();

  void addObject(Ref* object);
  // Releases what was added before this call; objects autoreleased while clearing wait for the next clear.
  void clear();
  // Clears until empty (tests and shutdown).
  void drain();
  bool contains(const Ref* object) const;
  size_t size() const { return objects_.size(); }

 private:
  AutoreleasePool() = default;
  std::vector<Ref*> objects_;
};

}  // namespace engine
