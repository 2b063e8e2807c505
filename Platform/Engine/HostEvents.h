#pragma once

namespace engine {

// Custom events on the director's dispatcher that let the desktop host report and picture what a
// player would see; the user data is the window node.
struct HostEvents {
  // After a window's opening animation has ended.
  static constexpr const char* WINDOW_OPENED = "engine.host.window_opened";
  // When a shown window closes, animated or at once.
  static constexpr const char* WINDOW_CLOSED = "engine.host.window_closed";
};

}  // namespace engine
