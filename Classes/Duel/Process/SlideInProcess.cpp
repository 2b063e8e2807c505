/*
 * Passes the node's place at construction to SlideProcess as both target and resting place, before
 * onInit() moves the node to its start.
 */
#include "Duel/Process/SlideInProcess.h"

#include "Engine/Node.h"

namespace {

engine::Vec2 standingAt(const engine::Node* node) { return node ? node->getPosition() : engine::Vec2(); }

}  // namespace

SlideInProcess::SlideInProcess(engine::Node* node, const engine::Vec2& from, float duration)
    : SlideProcess(node, from, standingAt(node), duration, standingAt(node), true) {}
