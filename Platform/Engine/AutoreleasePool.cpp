#include "Engine/AutoreleasePool.h"

#include <algorithm>

#include "Engine/Ref.h"

namespace engine {

AutoreleasePool* AutoreleasePool::getInstance() {
  // Lives for the process: objects released at static destruction time could otherwise reach dead singletons.
  static AutoreleasePool* pool = new AutoreleasePool();
  return pool;
}

void AutoreleasePool::addObject(Ref* object) {
  if (object) objects_.push_back(object);
}

void AutoreleasePool::clear() {
  std::vector<Ref*> releasing;
  releasing.swap(objects_);
  for (Ref* object : releasing) object->release();
}

void AutoreleasePool::drain() {
  while (!objects_.empty()) clear();
}

bool AutoreleasePool::contains(const Ref* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
