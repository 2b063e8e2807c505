#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Core/ILoadedNode.h"
#include "Engine/CreateFunc.h"
#include "Engine/Node.h"

namespace engine {
class ActionTimeline;
class ObjectExtensionData;
}  // namespace engine

// Base of every custom widget, window and screen layer: a node whose subtree comes from a layout
// file. The loader calls onLoaded() once the subtree is built, and subclasses bind their parts there.
// It plays the timelines of layout files and remembers its z order at load.
class BaseWidgetNode : public engine::Node, public ILoadedNode {
 public:
  CREATE_FUNC(BaseWidgetNode);
  ~BaseWidgetNode() override;

  bool init() override;
  void onLoaded() override;

  // Adds the timeline of a layout file; with bind, first copies the file's action tags onto the
  // nodes of this widget that have the same node path.
  void addActionTimeLine(const std::string& path, bool bind);
  void addActionTimeLine(engine::ActionTimeline* timeline);

  // The timeline holding that animation (the last added when several do), or null.
  engine::ActionTimeline* getAnimationActionTimeline(const std::string& name);
  void playAnimation(const std::string& name, bool loop);
  // Shows start + offset, kept within the animation, and pauses.
  void resetAnimation(const std::string& name, int offset);
  void resetAnimationToStartFrame(const std::string& name);
  void resetAnimationToEndFrame(const std::string& name);

  void setAnimationLastFrameCallback(const std::string& name, std::function<void()> fn);
  void clearAnimationLastFrameCallback();
  void setAnimationFrameEventCallback(const std::string& name, std::function<void(const std::string&)> fn);
  void clearAnimationFrameEventCallback();

  void setLocalZOrderToDefault();
  void setLocalZOrderToTop();
  void setLocalZOrderToBottom();
  int getDefaultZOrder() const { return m_defaultZOrder; }

  // The custom property text of a node's layout extension data, or "".
  static std::string getCustomProperty(engine::Node* node);

  const std::vector<engine::ActionTimeline*>& getActionTimelines() const { return m_timelines; }

 protected:
  BaseWidgetNode() = default;

 private:
  std::vector<engine::ActionTimeline*> m_timelines;  // retained
  std::function<void()> m_lastFrameCallback;
  std::function<void(const std::string&)> m_frameEventCallback;
  int m_defaultZOrder = 0;
};

// Node path (":root:child:grandchild") to the layout extension data of that node.
using ObjectExtensionDataMap = std::map<std::string, engine::ObjectExtensionData*>;

// Fills the map for the subtree of node; the first node of a path wins.
void makeObjectExtensionDataMap(ObjectExtensionDataMap& map, engine::Node* node, const std::string& parentKey);
