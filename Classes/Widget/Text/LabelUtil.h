#pragma once

#include <string>

namespace engine {
class Node;
}

// Text of a label part, whether a system-font text or a bitmap-font text; false (and nothing done)
// for a missing node or another class.
bool setLabelString(engine::Node* label, const std::string& text);
// "" for a missing node or another class.
std::string getLabelString(const engine::Node* label);
