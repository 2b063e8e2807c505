#pragma once

namespace engine {
class Node;
}
class UserDataLite;

// A player's panel of the match-up and result screens: "NameText", "SerialPlayerRank" and
// "FavoriteCardImageView" (shown only when the favourite card is known).
class DuelUserPanel {
 public:
  static void fill(engine::Node* panel, const UserDataLite* user);
};
