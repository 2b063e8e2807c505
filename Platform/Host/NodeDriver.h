#pragma once

#include <cstdint>
#include <string>

#include "Engine/Geometry.h"

namespace engine {

class Node;

// Scripted input for tests and the host: finds nodes by their name path and touches them in scene
// coordinates through the director's GL view (TouchDriver), exactly as a finger on the device would.
class NodeDriver {
 public:
  // The node at a "/"-separated path of child names below root ("Window/OkButton/Button"); an empty
  // path is the root. Null when a step is missing.
  static Node* findNode(Node* root, const std::string& path);
  // World position of the centre of a node's content rectangle.
  static Vec2 getWorldCenter(const Node* node);

  // A touch that begins and ends at the node's centre. False when the node or the director's view
  // is missing.
  static bool tap(Node* root, const std::string& path);
  static bool tapNode(const Node* node);
  static bool tapAt(const Vec2& worldPoint);

  // One finger, in world coordinates; the id tells fingers apart.
  static bool touchBegin(const Vec2& worldPoint, intptr_t id = 0);
  static bool touchMove(const Vec2& worldPoint, intptr_t id = 0);
  static bool touchEnd(const Vec2& worldPoint, intptr_t id = 0);
  static bool touchCancel(const Vec2& worldPoint, intptr_t id = 0);
  // Begin at from, move to `to` in `steps` moves, end there.
  static bool drag(const Vec2& from, const Vec2& to, int steps = 4, intptr_t id = 0);
};

}  // namespace engine
