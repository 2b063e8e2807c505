/*
 * Gives widgets their layout timelines, animation callbacks and z order handling. Timelines are
 * added first, then found by animation name for playing, resetting or hooking. One last-frame
 * callback and one frame-event callback are shared by all timelines of a widget, so setting a new
 * one clears the old one from each of them.
 */
#include "Widget/Kit/BaseWidgetNode.h"

#include <algorithm>

#include "Base/Log.h"
#include "Layout/ActionTimeline.h"
#include "Layout/CSLoader.h"
#include "Layout/ObjectExtensionData.h"

using engine::ActionTimeline;
using engine::Node;
using engine::ObjectExtensionData;

BaseWidgetNode::~BaseWidgetNode() {
  for (ActionTimeline* timeline : m_timelines) {
    // The hooks capture this widget, so they are removed before it goes, in case the timeline
    // outlives the release().
    timeline->clearLastFrameCallFunc();
    timeline->clearFrameEventCallFunc();
    timeline->release();
  }
}

bool BaseWidgetNode::init() { return Node::init(); }

// Subclasses call this first in their own onLoaded(); without it setLocalZOrderToDefault() would
// go back to 0.
void BaseWidgetNode::onLoaded() { m_defaultZOrder = getLocalZOrder(); }

void BaseWidgetNode::addActionTimeLine(const std::string& path, bool bind) {
  if (bind) {
    // A bare copy of the file, only read for its action tags.
    Node* copy = engine::CSLoader::createNode(path);
    if (copy) {
      copy->retain();
      ObjectExtensionDataMap fileMap;
      ObjectExtensionDataMap ownMap;
      // Both maps start with the root's own name, so paths match only if this widget is named like
      // the file's root node.
      makeObjectExtensionDataMap(fileMap, copy, "");
      makeObjectExtensionDataMap(ownMap, this, "");
      for (const auto& entry : fileMap) {
        auto own = ownMap.find(entry.first);
        // Nodes found on one side only are passed over and keep their tags.
        if (own != ownMap.end()) own->second->setActionTag(entry.second->getActionTag());
      }
      copy->release();
    }
  }
  // Runs after the tags are copied, so the timeline starts on nodes that already carry the file's
  // tags.
  addActionTimeLine(engine::CSLoader::createTimeline(path));
}

void BaseWidgetNode::addActionTimeLine(ActionTimeline* timeline) {
  if (!timeline) return;
  // Held here as well as by the running action, so the pointers in the list stay valid until the
  // destructor releases them.
  timeline->retain();
  m_timelines.push_back(timeline);
  runAction(timeline);
}

ActionTimeline* BaseWidgetNode::getAnimationActionTimeline(const std::string& name) {
  ActionTimeline* found = nullptr;
  for (ActionTimeline* timeline : m_timelines) {
    if (!timeline->IsAnimationInfoExists(name)) continue;
    // The search goes on after a hit so that a name used by two timelines is noticed; the later
    // one then wins.
    if (found) TARVO_CHECK_LOG();
    found = timeline;
  }
  return found;
}

void BaseWidgetNode::playAnimation(const std::string& name, bool loop) {
  if (ActionTimeline* timeline = getAnimationActionTimeline(name)) timeline->play(name, loop);
}

void BaseWidgetNode::resetAnimation(const std::string& name, int offset) {
  ActionTimeline* timeline = getAnimationActionTimeline(name);
  if (!timeline) return;
  const engine::AnimationInfo* info = timeline->getAnimationInfo(name);
  // With start 10 and end 40, offset 50 gives 60 and is cut to 40, and offset -5 gives 10. The
  // inner max keeps the upper bound from falling below the lower, which std::clamp does not allow.
  const int frame = std::clamp(info->startIndex + offset, info->startIndex, std::max(info->startIndex, info->endIndex));
  timeline->gotoFrameAndPause(frame);
}

void BaseWidgetNode::resetAnimationToStartFrame(const std::string& name) {
  ActionTimeline* timeline = getAnimationActionTimeline(name);
  if (!timeline) return;
  timeline->gotoFrameAndPause(timeline->getAnimationInfo(name)->startIndex);
}

void BaseWidgetNode::resetAnimationToEndFrame(const std::string& name) {
  ActionTimeline* timeline = getAnimationActionTimeline(name);
  if (!timeline) return;
  timeline->gotoFrameAndPause(timeline->getAnimationInfo(name)->endIndex);
}

void BaseWidgetNode::setAnimationLastFrameCallback(const std::string& name, std::function<void()> fn) {
  ActionTimeline* timeline = getAnimationActionTimeline(name);
  // An unknown animation leaves the earlier callback in place.
  if (!timeline) return;
  // Clearing has to come before the store, as it empties the same member. The name only picks the
  // timeline and is not passed to the callback.
  clearAnimationLastFrameCallback();
  m_lastFrameCallback = std::move(fn);
  // The hook calls whatever is stored when the frame comes, so a callback may clear itself.
  timeline->setLastFrameCallFunc([this]() {
    if (!m_lastFrameCallback) return;
    // The copy keeps the function alive while it runs, even if it clears or replaces the stored
    // one.
    auto callback = m_lastFrameCallback;
    callback();
  });
}

void BaseWidgetNode::clearAnimationLastFrameCallback() {
  for (ActionTimeline* timeline : m_timelines) timeline->clearLastFrameCallFunc();
  m_lastFrameCallback = nullptr;
}

void BaseWidgetNode::setAnimationFrameEventCallback(const std::string& name,
                                                    std::function<void(const std::string&)> fn) {
  ActionTimeline* timeline = getAnimationActionTimeline(name);
  if (!timeline) return;
  clearAnimationFrameEventCallback();
  m_frameEventCallback = std::move(fn);
  timeline->setFrameEventCallFunc([this](engine::Frame* frame) {
    // Frames that are not event frames are ignored; the callback gets the event's text.
    auto* event = dynamic_cast<engine::EventFrame*>(frame);
    if (!event || !m_frameEventCallback) return;
    auto callback = m_frameEventCallback;
    callback(std::string(event->getEvent()));
  });
}

void BaseWidgetNode::clearAnimationFrameEventCallback() {
  for (ActionTimeline* timeline : m_timelines) timeline->clearFrameEventCallFunc();
  m_frameEventCallback = nullptr;
}

void BaseWidgetNode::setLocalZOrderToDefault() { setLocalZOrder(m_defaultZOrder); }

void BaseWidgetNode::setLocalZOrderToTop() {
  Node* parent = getParent();
  // Uses the child count: among five siblings ordered 0 to 4 it gives 5. A sibling with a higher
  // order still stays in front.
  setLocalZOrder(parent ? static_cast<int>(parent->getChildrenCount()) : 0);
}

void BaseWidgetNode::setLocalZOrderToBottom() { setLocalZOrder(0); }

std::string BaseWidgetNode::getCustomProperty(Node* node) {
  const ObjectExtensionData* data = ObjectExtensionData::get(node);
  return data ? data->getCustomProperty() : std::string();
}

void makeObjectExtensionDataMap(ObjectExtensionDataMap& map, Node* node, const std::string& parentKey) {
  if (!node) return;
  const std::string key = parentKey + ":" + node->getName();
  // emplace() keeps an existing entry, so of two siblings with the same name only the first is
  // recorded. Nodes without extension data are skipped, but their children are still visited.
  if (ObjectExtensionData* data = ObjectExtensionData::get(node)) map.emplace(key, data);
  for (Node* child : node->getChildren()) makeObjectExtensionDataMap(map, child, key);
}
