#pragma once

#include <string>

namespace engine {

class Node;

// Custom events on the director's dispatcher that let the desktop host report and picture what a
// player would see; the user data is a HostEvents::Window, or for the duel's lines a std::string.
struct HostEvents {
  // Every host event's name starts so. The dispatcher delivers them even while it is disabled (as during a
  // scene transition), since they only report what is on screen: a window that opens in a fade is still seen.
  static constexpr const char* NAME_PREFIX = "engine.host.";
  // As a window starts to open, before it shows.
  static constexpr const char* WINDOW_OPENING = "engine.host.window_opening";
  // After a window's opening animation has ended.
  static constexpr const char* WINDOW_OPENED = "engine.host.window_opened";
  // When a shown window closes, animated or at once.
  static constexpr const char* WINDOW_CLOSED = "engine.host.window_closed";
  // A duel's turn was played: its line (number, actions, both HP totals).
  static constexpr const char* DUEL_TURN = "engine.host.duel_turn";
  // A duel's result arrived: its line.
  static constexpr const char* DUEL_RESULT = "engine.host.duel_result";

  // The user data of WINDOW_OPENING, WINDOW_OPENED and WINDOW_CLOSED.
  struct Window {
    Node* node = nullptr;  // what is shown: the window's identity, its text, the root its script blocks search
    std::string name;      // how the host names it; empty: the node's class
    bool waiting = false;  // it says the game waits for the server (the connecting and download windows)
  };
};

}  // namespace engine
