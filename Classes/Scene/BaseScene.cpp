/*
 * Runs a scene's frame and its life cycle. Child operations are forwarded to the root layer that
 * init creates, and update passes one input snapshot through the sorted screen elements, then runs
 * events, processes and element updates. Elements enter and leave the list through the add, remove
 * and delegate methods, and those still listed are deleted with the scene. A failed server call
 * reaches onFatalError through the hook set in init; makeFatalErrorMessage decides whether it is
 * fatal and which text the window shows.
 */
#include "Scene/BaseScene.h"

#include <algorithm>
#include <cstdio>

#include "Base/Log.h"
#include "Core/AddScreenElementEvent.h"
#include "Core/AutoScaleLayer.h"
#include "Core/CustomStringUtil.h"
#include "Core/DeleteScreenElementEvent.h"
#include "Core/EventManager.h"
#include "Core/GameCSLoader.h"
#include "Core/IScreenElement.h"
#include "Core/InputInfo.h"
#include "Core/NativeBridge.h"
#include "Core/ProcessManager.h"
#include "Core/SceneRouter.h"
#include "Core/SystemText.h"
#include "Engine/Director.h"
#include "Engine/TransitionFade.h"
#include "GameData/DatetimeData.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Window/NetworkIndicator.h"

const char* const BaseScene::MESSAGE_WINDOW_CSB_FILE_PATH = "layer/window/LayerWindowMessage.csb";
const char* const BaseScene::MESSAGE_WINDOW_MIDDLE_CSB_FILE_PATH = "layer/window/LayerWindowMessageMiddle.csb";

namespace {

// Fills the "%02d" fields of one of our own texts in order. Nothing else of the text is read as a
// format, so server text placed in it afterwards stays literal.
std::string fillTwoDigitFields(const std::string& text, const std::vector<int>& values) {
  static const std::string kField = "%02d";
  std::string result;
  size_t from = 0;
  size_t next = 0;
  // The search runs over the template, not the result, so digits already written are never scanned
  // again.
  for (auto pos = text.find(kField); pos != std::string::npos; pos = text.find(kField, from)) {
    result.append(text, from, pos - from);
    char digits[16];
    // Fields beyond the last value print 00 and surplus values are ignored: "%02d/%02d" with {4}
    // gives "04/00".
    std::snprintf(digits, sizeof(digits), "%02d", next < values.size() ? values[next] : 0);
    result += digits;
    ++next;
    from = pos + kField.size();
  }
  result.append(text, from, std::string::npos);
  return result;
}

// These codes are fatal even when the client has a local text for them. A code outside the set,
// such as -6 or -100, is fatal only when it has no such text.
bool isAlwaysFatal(int code) {
  return (code >= -5 && code <= -1) || (code >= -99 && code <= -96) || code == -101 ||
         code == NetworkClient::CODE_NO_RESPONSE;
}

}  // namespace

BaseScene::BaseScene() = default;

BaseScene::~BaseScene() {
  // Dropping the token first makes the network hook decline any failure that arrives during the
  // rest of the teardown.
  hookToken_.reset();
  unscheduleUpdate();
  processManager_.reset();
  while (!screenElements_.empty()) {
    IScreenElement* last = screenElements_.back();
    // The element leaves the list before it is deleted, so its destructor cannot find a
    // half-destroyed entry there.
    screenElements_.pop_back();
    delete last;
  }
}

void BaseScene::replaceScene(BaseScene* scene) {
  if (scene == nullptr) {
    TARVO_CHECK_LOG();
    return;
  }
  engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(REPLACE_FADE_DURATION, scene));
}

bool BaseScene::init() {
  if (!engine::Scene::init()) return false;
  rootLayer_ = AutoScaleLayer::create(DESIGN_WIDTH, DESIGN_HEIGHT);
  if (rootLayer_ == nullptr) return false;
  // The engine's own add: the root is the one child the scene keeps for itself.
  engine::Scene::addChild(rootLayer_, rootLayer_->getLocalZOrder(), rootLayer_->getName());
  scheduleUpdate();

  // Each scene's init replaces the hook of the scene before it.
  hookToken_ = std::make_shared<BaseScene*>(this);
  std::weak_ptr<BaseScene*> token = hookToken_;
  NetworkClient* client = NetworkClient::getInstance();
  if (client == nullptr) {
    TARVO_CHECK_LOG();
    // A missing network client does not fail init; the scene just runs without the fatal-error
    // hook.
    return true;
  }
  // The token holds the address of the scene, which is read only after lock succeeds. Capturing
  // the shared pointer itself would keep the token alive after the destructor has reset it.
  client->setFatalErrorDelegate([token](const NetworkClient::Code& code, const std::string& message) {
    std::shared_ptr<BaseScene*> scene = token.lock();
    return scene ? (*scene)->onFatalError(code, message) : false;
  });
  return true;
}

// Before init() there is no root; the scene then keeps children itself rather than lose them.
void BaseScene::addChild(engine::Node* child) {
  if (rootLayer_) {
    rootLayer_->addChild(child);
  } else {
    engine::Scene::addChild(child);
  }
}

void BaseScene::addChild(engine::Node* child, int localZOrder) {
  if (rootLayer_) {
    rootLayer_->addChild(child, localZOrder);
  } else {
    engine::Scene::addChild(child, localZOrder);
  }
}

void BaseScene::addChild(engine::Node* child, int localZOrder, int tag) {
  if (rootLayer_) {
    rootLayer_->addChild(child, localZOrder, tag);
  } else {
    engine::Scene::addChild(child, localZOrder, tag);
  }
}

void BaseScene::addChild(engine::Node* child, int localZOrder, const std::string& name) {
  if (rootLayer_) {
    rootLayer_->addChild(child, localZOrder, name);
  } else {
    engine::Scene::addChild(child, localZOrder, name);
  }
}

// The lookup goes to the root alone once it exists, so it does not search children the scene took
// itself before init().
engine::Node* BaseScene::getChildByTag(int tag) const {
  return rootLayer_ ? rootLayer_->getChildByTag(tag) : engine::Scene::getChildByTag(tag);
}

engine::Node* BaseScene::getChildByName(const std::string& name) const {
  return rootLayer_ ? rootLayer_->getChildByName(name) : engine::Scene::getChildByName(name);
}

std::vector<engine::Node*>& BaseScene::getChildren() {
  return rootLayer_ ? rootLayer_->getChildren() : engine::Scene::getChildren();
}

const std::vector<engine::Node*>& BaseScene::getChildren() const {
  // Even in a const method rootLayer_ points to a non-const layer, so the cast is what selects the
  // const overload.
  return rootLayer_ ? static_cast<const AutoScaleLayer*>(rootLayer_)->getChildren() : engine::Scene::getChildren();
}

ssize_t BaseScene::getChildrenCount() const {
  return rootLayer_ ? rootLayer_->getChildrenCount() : engine::Scene::getChildrenCount();
}

void BaseScene::removeChild(engine::Node* child, bool cleanup) {
  if (rootLayer_) {
    rootLayer_->removeChild(child, cleanup);
  } else {
    engine::Scene::removeChild(child, cleanup);
  }
}

void BaseScene::removeChildByTag(int tag, bool cleanup) {
  if (rootLayer_) {
    rootLayer_->removeChildByTag(tag, cleanup);
  } else {
    engine::Scene::removeChildByTag(tag, cleanup);
  }
}

void BaseScene::removeChildByName(const std::string& name, bool cleanup) {
  if (rootLayer_) {
    rootLayer_->removeChildByName(name, cleanup);
  } else {
    engine::Scene::removeChildByName(name, cleanup);
  }
}

void BaseScene::removeAllChildren() {
  if (rootLayer_) {
    rootLayer_->removeAllChildren();
  } else {
    engine::Scene::removeAllChildren();
  }
}

void BaseScene::removeAllChildrenWithCleanup(bool cleanup) {
  if (rootLayer_) {
    rootLayer_->removeAllChildrenWithCleanup(cleanup);
  } else {
    engine::Scene::removeAllChildrenWithCleanup(cleanup);
  }
}

void BaseScene::reorderChild(engine::Node* child, int localZOrder) {
  if (rootLayer_) {
    rootLayer_->reorderChild(child, localZOrder);
  } else {
    engine::Scene::reorderChild(child, localZOrder);
  }
}

void BaseScene::sortAllChildren() {
  if (rootLayer_) {
    rootLayer_->sortAllChildren();
  } else {
    engine::Scene::sortAllChildren();
  }
}

void BaseScene::update(float dt) {
  if (rootLayer_) {
    // One snapshot serves all elements of this frame; the unique_ptr frees it at the end of the
    // block.
    std::unique_ptr<InputInfo> snapshot(rootLayer_->shiftInputBuffer());
    // Indexed, so elements may change the list from their handlers.
    for (size_t i = 0; i < screenElements_.size(); ++i) {
      // The list is sorted highest z first, so an element that returns true hides the input from
      // those below it.
      if (screenElements_[i]->processInput(snapshot.get())) break;
    }
  }
  // Events come after input and before the updates: an element added while they run is updated in
  // this frame but gets its first input in the next.
  EventManager::getInstance()->update();
  if (processManager_) processManager_->updateProcess(dt);
  for (size_t i = 0; i < screenElements_.size(); ++i) screenElements_[i]->update(dt);
}

// A repeated call keeps the existing manager and its processes. Until the first call,
// getProcessManager returns null and update skips this step.
void BaseScene::activateProcessManager() {
  if (!processManager_) processManager_ = std::make_unique<ProcessManager>();
}

void BaseScene::addScreenElement(IScreenElement* element) {
  if (element == nullptr) return;
  // A second add would give the list two owners of one element.
  if (std::find(screenElements_.begin(), screenElements_.end(), element) != screenElements_.end()) {
    TARVO_CHECK_LOG();
    return;
  }
  // An element without a display node is still listed, and so gets input and updates.
  engine::Node* node = element->getDisplayObject();
  if (node) {
    // The element's z order is copied to the node, so drawing and input follow the same value.
    node->setLocalZOrder(element->getZOrder());
    addChild(node, node->getLocalZOrder());
  }
  screenElements_.push_back(element);
  sortScreenElement();
}

// Ownership goes back to the caller, whereas deleteScreenElementDelegate deletes the element after
// detaching it.
void BaseScene::removeScreenElement(IScreenElement* element) { detachScreenElement(element); }

void BaseScene::sortScreenElement() {
  const size_t n = screenElements_.size();
  // Writing i + 1 < n keeps an empty list from wrapping the unsigned size, as n - 1 would.
  for (size_t i = 0; i + 1 < n; ++i) {
    for (size_t j = i + 1; j < n; ++j) {
      // Equal z orders are not swapped with each other, yet ties can still change places. For
      // a(1), b(1), c(2), a is exchanged with c, giving c, b, a. A stable sort would give c, a, b
      // and so change which of the two sees input first.
      if (screenElements_[i]->getZOrder() < screenElements_[j]->getZOrder()) {
        std::swap(screenElements_[i], screenElements_[j]);
      }
    }
  }
}

void BaseScene::addScreenElementDelegate(IEventData* event) {
  // The static_cast below checks nothing at run time, so the event type has to be compared first.
  if (event == nullptr || event->getEventType() != AddScreenElementEvent::sk_EventType) {
    TARVO_CHECK_LOG();
    return;
  }
  addScreenElement(static_cast<AddScreenElementEvent*>(event)->getTargetScreenElement());
}

void BaseScene::deleteScreenElementDelegate(IEventData* event) {
  if (event == nullptr || event->getEventType() != DeleteScreenElementEvent::sk_EventType) {
    TARVO_CHECK_LOG();
    return;
  }
  IScreenElement* element = static_cast<DeleteScreenElementEvent*>(event)->getTargetScreenElement();
  // Only an element found in the list is deleted, so a second delete event for the same pointer
  // does nothing.
  if (detachScreenElement(element)) delete element;
}

bool BaseScene::detachScreenElement(IScreenElement* element) {
  auto it = std::find(screenElements_.begin(), screenElements_.end(), element);
  // Leaving here also covers null, which addScreenElement never lets into the list, so element can
  // be dereferenced below.
  if (it == screenElements_.end()) return false;
  screenElements_.erase(it);
  // The element must still be alive here, as it is asked for its node; callers delete it only
  // afterwards.
  if (engine::Node* node = element->getDisplayObject()) removeChild(node, true);
  return true;
}

bool BaseScene::makeFatalErrorMessage(const NetworkClient::Code& code, const std::string& serverMessage,
                                      FatalErrorMessage& out) {
  NetworkClient* client = NetworkClient::getInstance();
  if (client == nullptr) {
    TARVO_CHECK_LOG();
    return false;
  }
  // Returning here leaves out untouched. Code -97 passes even with a local text and ends in the
  // default case below.
  if (!isAlwaysFatal(code) && client->existErrorCodeMessage(code)) return false;

  const std::string returnToTitle = SystemText::get("ST_ERROR_RETURN_TO_TITLE");
  // Resetting clears leftovers from a reused struct and puts returnToTitle back to true.
  out = FatalErrorMessage();
  out.layoutPath = MESSAGE_WINDOW_CSB_FILE_PATH;
  switch (static_cast<int>(code)) {
    case -4:
      out.text = SystemText::get("ST_ERROR_NETWORK_VERSION");
      out.returnToTitle = false;
      break;
    case NetworkClient::CODE_NO_RESPONSE:
      out.text = SystemText::get("ST_ERROR_NETWORK_INVALID");
      CustomStringUtil::replaceFirst(out.text, "%return_to_title%", returnToTitle);
      break;
    case -2:
      out.text = SystemText::get("ST_ERROR_NETWORK_SESSION");
      CustomStringUtil::replaceFirst(out.text, "%return_to_title%", returnToTitle);
      break;
    case -5: {
      out.layoutPath = MESSAGE_WINDOW_MIDDLE_CSB_FILE_PATH;
      const std::string description = client->getErrorMessageElementFromTag(serverMessage, "description");
      const DatetimeData start(client->getErrorMessageElementFromTag(serverMessage, "start_dt"));
      const DatetimeData end(client->getErrorMessageElementFromTag(serverMessage, "end_dt"));
      // Eight fields are filled, start before end. A start on 4 March at 09:05 supplies 03, 04, 09
      // and 05.
      out.text = fillTwoDigitFields(SystemText::get("ST_ERROR_NETWORK_MAINTENANCE"),
                                    {start.getMonth(), start.getDay(), start.getHour(), start.getMinutes(),
                                     end.getMonth(), end.getDay(), end.getHour(), end.getMinutes()});
      // The description is the server's text: filled in one pass with the rest.
      out.text = CustomStringUtil::fillFirst(out.text, {{"%message%", description}, {"%return_to_title%", returnToTitle}});
      break;
    }
    default:
      out.text = SystemText::get("ST_ERROR_NETWORK_FATAL");
      CustomStringUtil::replaceFirst(out.text, "%code%", std::to_string(static_cast<int>(code)));
      CustomStringUtil::replaceFirst(out.text, "%message%", client->getErrorCodeMessage(code));
      CustomStringUtil::replaceFirst(out.text, "%return_to_title%", returnToTitle);
      break;
  }
  return true;
}

bool BaseScene::onFatalError(const NetworkClient::Code& code, const std::string& serverMessage) {
  FatalErrorMessage message;
  // False hands the failure back to the client, with the indicator and the scene unchanged.
  if (!makeFatalErrorMessage(code, serverMessage, message)) return false;
  NetworkIndicator::getInstance()->setVisible(false, this);
  auto* window = GameCSLoader::createNode<MessageWindowLayer*>(message.layoutPath);
  if (!window) {
    engine::log("fatal server error %d: no message window %s: %s", static_cast<int>(code), message.layoutPath.c_str(),
                message.text.c_str());
    // The failure counts as taken even without a window, and the log line is then its only trace.
    return true;
  }
  if (static_cast<int>(code) == -4) {
    // A new version: OK leads to the store and the game stays where it is.
    window->setOkButtonCallback([](BaseButtonNode*) { NativeBridge::openAppStore(); });
  }
  if (message.returnToTitle) {
    window->setClosedCallback([](BaseWindowNode*) { SceneRouter::open(SceneId::Title); });
  }
  window->setText(message.text);
  // At 1210 the window draws above the 1200 that menu scenes use for their ordinary windows.
  addChild(window, FATAL_ERROR_WINDOW_Z_ORDER);
  window->open();
  return true;
}
