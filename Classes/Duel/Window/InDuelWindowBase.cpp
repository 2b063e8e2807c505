/*
 * Gives a loaded window layout the shared slide and hide animations and reports its opening and
 * closing to the host. setWindowNode has to come first, as it sets the node, the name and the
 * timeline that the other methods use. playAnimation leads through onAnimationEnd to the opened
 * report, while setVisible(false) sends the closed one. Both pass through notifyHost, whose flag
 * keeps the two reports alternating.
 */
#include "Duel/Window/InDuelWindowBase.h"

#include "Engine/Director.h"
#include "Engine/EventDispatcher.h"
#include "Engine/HostEvents.h"
#include "Engine/Node.h"
#include "Layout/ActionTimeline.h"
#include "Layout/CSLoader.h"
#include "Layout/ObjectExtensionData.h"

const char* const InDuelWindowBase::ANIMATION_CSB_FILE_PATH = "layer/window/LayerWindowAnimation.csb";
const char* const InDuelWindowBase::ANIMATION_NAME_OPEN = "WindowSlideIn";
const char* const InDuelWindowBase::ANIMATION_NAME_CLOSE = "WindowSlideOut";
const char* const InDuelWindowBase::ANIMATION_NAME_HIDE = "WindowHide";
const char* const InDuelWindowBase::ANIMATION_NAME_UNHIDE = "WindowUnhide";

InDuelWindowBase::~InDuelWindowBase() {
  // The timeline may outlive the window on its node; its callback must not reach a deleted window.
  if (timeline_) timeline_->clearLastFrameCallFunc();
}

// Walks the subtree depth first; a child "B" of root "A" gets the key "A:B". Nodes without
// extension data get no entry, but their children are still visited. With emplace, the first of
// several siblings sharing a name keeps the key.
void InDuelWindowBase::createMap(ExtensionMap& map, engine::Node* node, const std::string& prefix) {
  if (!node) return;
  const std::string path = prefix.empty() ? node->getName() : prefix + ":" + node->getName();
  if (engine::ObjectExtensionData* data = engine::ObjectExtensionData::get(node)) map.emplace(path, data);
  for (engine::Node* child : node->getChildren()) createMap(map, child, path);
}

engine::ActionTimeline* InDuelWindowBase::initializeAnimation(const std::string& templatePath,
                                                              engine::Node* windowNode) {
  if (!windowNode) return nullptr;
  engine::Node* templateNode = engine::CSLoader::createNode(templatePath);
  if (!templateNode) return nullptr;
  // Keeps the template nodes alive while templateMap points to their extension data; the release
  // follows the last tag copied.
  templateNode->retain();
  ExtensionMap templateMap;
  ExtensionMap windowMap;
  createMap(templateMap, templateNode, "");
  createMap(windowMap, windowNode, "");
  // The roots differ in name; their subtrees are compared below them.
  ExtensionMap byPath;
  const std::string templateRoot = templateNode->getName();
  const std::string windowRoot = windowNode->getName();
  for (const auto& entry : windowMap) {
    if (entry.first.compare(0, windowRoot.size(), windowRoot) != 0) continue;
    // Cutting off the root name makes the keys comparable: with root "Menu", "Menu:Window" becomes
    // ":Window" and the root itself becomes "".
    byPath.emplace(entry.first.substr(windowRoot.size()), entry.second);
  }
  for (const auto& entry : templateMap) {
    auto own = byPath.find(entry.first.substr(templateRoot.size()));
    // Template paths the window lacks are skipped, and window nodes the template lacks keep their
    // own tags.
    if (own != byPath.end()) own->second->setActionTag(entry.second->getActionTag());
  }
  templateNode->release();
  engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(templatePath);
  if (timeline) windowNode->runAction(timeline);
  return timeline;
}

void InDuelWindowBase::setWindowNode(engine::Node* node, const char* name) {
  // An empty node stands in for a layout that failed to load, so the window still has a display
  // object, though getWindowPart finds nothing in it.
  if (!node) node = engine::Node::create();
  node_.reset(node);
  // Only the pointer is kept, so the name must outlive the window, as a string literal does.
  name_ = name;
  timeline_.reset(initializeAnimation(ANIMATION_CSB_FILE_PATH, node));
}

engine::Node* InDuelWindowBase::getWindowPart(const std::string& name) const {
  engine::Node* window = node_ ? node_->getChildByName("Window") : nullptr;
  return window ? window->getChildByName(name) : nullptr;
}

bool InDuelWindowBase::processInput(InputInfo*) { return isVisible(); }

void InDuelWindowBase::playAnimation(const std::string& name, FastDelegate0<void> done) {
  if (!timeline_ || !timeline_->IsAnimationInfoExists(name)) {
    onAnimationEnd(name);  // no animation to wait for: the window shows as it is
    return;
  }
  done_ = done;
  timeline_->setLastFrameCallFunc([this, name] {
    // Runs before the delegate, so the host hears of the opening before the delegate can hide the
    // window.
    onAnimationEnd(name);
    // The delegate may hide, replace or delete this window.
    FastDelegate0<void> done = done_;
    if (done) done();
  });
  timeline_->play(name, false);
}

void InDuelWindowBase::playAnimation(const std::string& name) { playAnimation(name, FastDelegate0<void>()); }

void InDuelWindowBase::onAnimationEnd(const std::string& name) {
  // A window hidden while its opening animation was still running is not reported as opened.
  if ((name == ANIMATION_NAME_OPEN || name == ANIMATION_NAME_UNHIDE) && isVisible()) notifyHost(true);
}

void InDuelWindowBase::notifyHost(bool opened) {
  // Repeated calls send one event, and hiding a window that was never reported open sends none.
  if (opened == reportedOpen_) return;
  // Set before dispatching, so that a listener hiding the window during the opened event still
  // triggers the closed one.
  reportedOpen_ = opened;
  if (auto* dispatcher = engine::Director::getInstance()->getEventDispatcher()) {
    // Lives on the stack for this dispatch only; listeners must not keep its address.
    engine::HostEvents::Window window{node_.get(), name_};
    dispatcher->dispatchCustomEvent(opened ? engine::HostEvents::WINDOW_OPENED : engine::HostEvents::WINDOW_CLOSED,
                                    &window);
  }
}

void InDuelWindowBase::setVisible(bool visible) {
  if (node_) node_->setVisible(visible);
  if (!visible) notifyHost(false);
}

bool InDuelWindowBase::isVisible() const { return node_ && node_->isVisible(); }
