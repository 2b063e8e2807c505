#pragma once

#include <memory>
#include <utility>

// Held by a scene: wraps its server and download callbacks so that an answer arriving after the
// scene has gone does nothing instead of reaching a freed scene.
class SceneLifeToken {
 public:
  template <class F>
  auto wrap(F fn) const {
    return [alive = std::weak_ptr<int>(token_), fn = std::move(fn)](auto&&... args) {
      if (!alive.expired()) fn(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  std::shared_ptr<int> token_ = std::make_shared<int>(0);
};
