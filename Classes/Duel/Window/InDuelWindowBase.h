#pragma once

#include <map>
#include <string>

#include "Core/FastDelegate.h"
#include "Core/IScreenElement.h"
#include "Widget/Kit/RetainedRef.h"

namespace engine {
class ActionTimeline;
class ObjectExtensionData;
}  // namespace engine

// Base of the duel's own windows (menu, log, result): a loaded layout that plays the shared window
// animations, shown over the board. A shown window takes every touch. It tells the desktop host
// (engine::HostEvents) under its own name that it opened, once its opening or unhiding animation has ended,
// and that it closed, when it is hidden.
class InDuelWindowBase : public IScreenElement {
 public:
  static const char* const ANIMATION_CSB_FILE_PATH;
  static const char* const ANIMATION_NAME_OPEN;
  static const char* const ANIMATION_NAME_CLOSE;
  static const char* const ANIMATION_NAME_HIDE;
  static const char* const ANIMATION_NAME_UNHIDE;
  static constexpr int DEFAULT_Z_ORDER = 10000;

  using ExtensionMap = std::map<std::string, engine::ObjectExtensionData*>;

  ~InDuelWindowBase() override;
  InDuelWindowBase(const InDuelWindowBase&) = delete;
  InDuelWindowBase& operator=(const InDuelWindowBase&) = delete;

  engine::Node* getDisplayObject() override { return node_.get(); }
  bool processInput(InputInfo* input) override;
  void update(float) override {}
  // Only stores the value.
  void setZOrder(int zOrder) override { zOrder_ = zOrder; }
  int getZOrder() const override { return zOrder_; }
  virtual void setEnable(bool enable) = 0;

  // Gives the window node the action tags of the template's nodes of the same path, then runs the
  // template's timeline on it; returns that timeline (null when the template cannot be loaded).
  static engine::ActionTimeline* initializeAnimation(const std::string& templatePath, engine::Node* windowNode);
  // Node path (names joined by ":") -> the node's extension data, for the node and its subtree.
  static void createMap(ExtensionMap& map, engine::Node* node, const std::string& prefix);

  void playAnimation(const std::string& name, FastDelegate0<void> done);
  void playAnimation(const std::string& name);
  void setVisible(bool visible);
  bool isVisible() const;
  engine::ActionTimeline* getTimeline() const { return timeline_.get(); }

 protected:
  InDuelWindowBase() = default;
  // Takes the loaded layout (null allowed) and gives it the shared animations; the host knows the window by
  // `name`.
  void setWindowNode(engine::Node* node, const char* name);
  // A part under "Window", or null.
  engine::Node* getWindowPart(const std::string& name) const;

 private:
  void onAnimationEnd(const std::string& name);
  void notifyHost(bool opened);

  RetainedRef<engine::Node> node_;
  const char* name_ = "";
  bool reportedOpen_ = false;
  RetainedRef<engine::ActionTimeline> timeline_;
  FastDelegate0<void> done_;
  int zOrder_ = DEFAULT_Z_ORDER;
};
