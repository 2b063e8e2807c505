#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene.h"
#include "GameData/Network/NetworkClient.h"

class AutoScaleLayer;
class IEventData;
class IScreenElement;
class ProcessManager;

// Base of every scene: a 640 x 1136 auto-scaling root layer that receives whatever is added to the
// scene, the screen-element list fed once per frame with a touch snapshot, an optional process
// queue, the fatal network-error hook and the fade between scenes.
class BaseScene : public engine::Scene {
 public:
  static constexpr float DESIGN_WIDTH = 640;
  static constexpr float DESIGN_HEIGHT = 1136;
  static constexpr float REPLACE_FADE_DURATION = 0.8f;

  static const char* const MESSAGE_WINDOW_CSB_FILE_PATH;
  static const char* const MESSAGE_WINDOW_MIDDLE_CSB_FILE_PATH;
  static constexpr int FATAL_ERROR_WINDOW_Z_ORDER = 1210;

  // The window the fatal-error hook shows for a failed server call.
  struct FatalErrorMessage {
    std::string layoutPath;
    std::string text;
    // Closing the window returns to the title scene (all but the version error).
    bool returnToTitle = true;
  };

  // Fades (to black and back) from the running scene to the given one.
  static void replaceScene(BaseScene* scene);

  // False for a code that has a local text of its own and is not fatal: the caller handles it.
  static bool makeFatalErrorMessage(const NetworkClient::Code& code, const std::string& serverMessage,
                                    FatalErrorMessage& out);

  bool init() override;

  // Children go to the root layer.
  void addChild(engine::Node* child) override;
  void addChild(engine::Node* child, int localZOrder) override;
  void addChild(engine::Node* child, int localZOrder, int tag) override;
  void addChild(engine::Node* child, int localZOrder, const std::string& name) override;
  engine::Node* getChildByTag(int tag) const override;
  engine::Node* getChildByName(const std::string& name) const override;
  std::vector<engine::Node*>& getChildren() override;
  const std::vector<engine::Node*>& getChildren() const override;
  ssize_t getChildrenCount() const override;
  void removeChild(engine::Node* child, bool cleanup = true) override;
  void removeChildByTag(int tag, bool cleanup = true) override;
  void removeChildByName(const std::string& name, bool cleanup = true) override;
  void removeAllChildren() override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  void reorderChild(engine::Node* child, int localZOrder) override;
  void sortAllChildren() override;

  // Input to the elements (highest z first, until one consumes), queued events, processes, element updates.
  void update(float dt) override;

  void activateProcessManager();
  ProcessManager* getProcessManager() const { return processManager_.get(); }
  AutoScaleLayer* getRootLayer() const { return rootLayer_; }

  // The scene owns the element from here on. An element already in the list is not added again.
  void addScreenElement(IScreenElement* element);
  // Takes the element out (its node removed with clean-up) without deleting it.
  void removeScreenElement(IScreenElement* element);
  // Highest z order first, by the exchange sort the elements' tie order depends on.
  void sortScreenElement();
  const std::vector<IScreenElement*>& getScreenElements() const { return screenElements_; }

  // Listeners for the screen-element events; a scene registers them in its init() when it uses them.
  void addScreenElementDelegate(IEventData* event);
  void deleteScreenElementDelegate(IEventData* event);

  // The fatal-error hook installed by init(): true when it took the failure.
  bool onFatalError(const NetworkClient::Code& code, const std::string& serverMessage);

 protected:
  BaseScene();
  ~BaseScene() override;

 private:
  bool detachScreenElement(IScreenElement* element);

  AutoScaleLayer* rootLayer_ = nullptr;  // child of the scene itself
  std::unique_ptr<ProcessManager> processManager_;
  std::vector<IScreenElement*> screenElements_;  // owned
  // The installed hook holds only a weak view of this, so a hook outliving its scene declines.
  std::shared_ptr<BaseScene*> hookToken_;
};
