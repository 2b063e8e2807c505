#pragma once

#include <string>

namespace engine {
class Node;
}

// Shows the cached sprite frame of that name in the sprite child "Sprite" of node; false (and the
// picture kept) when the node has no such sprite or the cache has no such frame.
bool showCachedSpriteFrame(engine::Node* node, const std::string& frameName);
