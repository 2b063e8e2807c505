/*
 * Passes the node's place at construction to SlideProcess as start and resting place, so the
 * hidden node is ready to be shown again.
 */
#include "Duel/Process/SlideOutProcess.h"

#include "Engine/Node.h"

namespace {

engine::Vec2 standingAt(const engine::Node* node) { return node ? node->getPosition() : engine::Vec2(); }

}  // namespace

SlideOutProcess::SlideOutProcess(engine::Node* node, const engine::Vec2& to, float duration)
    : SlideProcess(node, standingAt(node), to, duration, standingAt(node), false) {}
