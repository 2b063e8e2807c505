#pragma once

namespace engine {

// Custom events on the director's dispatcher that let the desktop host report and picture what a
// player would see; the user data is the window node, or for the duel's lines a std::string.
struct HostEvents {
  // Every host event's name starts so. The dispatcher delivers them even while it is disabled (as during a
  // scene transition), since they only report what is on screen: a window that opens in a fade is still seen.
  static constexpr const char* NAME_PREFIX = "engine.host.";
  // After a window's opening animation has ended.
  static constexpr const char* WINDOW_OPENED = "engine.host.window_opened";
  // When a shown window closes, animated or at once.
  static constexpr const char* WINDOW_CLOSED = "engine.host.window_closed";
  // A duel's turn was played: its line (number, actions, both HP totals).
  static constexpr const char* DUEL_TURN = "engine.host.duel_turn";
  // A duel's result arrived: its line.
  static constexpr const char* DUEL_RESULT = "engine.host.duel_result";
};

}  // namespace engine
