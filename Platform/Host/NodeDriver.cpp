/*
 * Turns points in scene coordinates and node paths into touches. Every touch goes through send(),
 * which converts the point to frame coordinates and hands it to a TouchDriver; tap and drag are
 * sequences of these touches, sent within one call with no frame run between them.
 */
#include "Host/NodeDriver.h"

#include "Base/Log.h"
#include "Engine/Director.h"
#include "Engine/Node.h"
#include "Host/TouchDriver.h"

namespace engine {

namespace {

enum class Phase { BEGIN, MOVE, END, CANCEL };

// False means there is no GL view, and then nothing was sent. The driver is made anew for each
// call, so the id is what ties the phases of one finger together.
bool send(Phase phase, const Vec2& worldPoint, intptr_t id) {
  if (!Director::getInstance()->getOpenGLView()) {
    log("NodeDriver: no GL view to touch");
    return false;
  }
  TouchDriver driver;
  const Vec2 frame = driver.frameFromScene(worldPoint);
  switch (phase) {
    case Phase::BEGIN:
      driver.down(id, frame.x, frame.y);
      break;
    case Phase::MOVE:
      driver.move(id, frame.x, frame.y);
      break;
    case Phase::END:
      driver.up(id, frame.x, frame.y);
      break;
    case Phase::CANCEL:
      driver.cancel(id, frame.x, frame.y);
      break;
  }
  return true;
}

}  // namespace

Node* NodeDriver::findNode(Node* root, const std::string& path) {
  Node* node = root;
  size_t start = 0;
  while (node && start < path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    // Empty parts are skipped: "A//B/" finds the same node as "A/B". Visibility is not checked.
    if (slash > start) node = node->getChildByName(path.substr(start, slash - start));
    start = slash + 1;
  }
  return node;
}

// The node must not be null. A content size of 200 by 100 gives the local point (100, 50), which
// is then converted, so the node's place in the tree is taken into account.
Vec2 NodeDriver::getWorldCenter(const Node* node) {
  const Size& size = node->getContentSize();
  return node->convertToWorldSpace(Vec2(size.width / 2.0f, size.height / 2.0f));
}

bool NodeDriver::tap(Node* root, const std::string& path) {
  Node* node = findNode(root, path);
  if (!node) {
    log("NodeDriver: no node at %s", path.c_str());
    return false;
  }
  return tapNode(node);
}

bool NodeDriver::tapNode(const Node* node) { return node && tapAt(getWorldCenter(node)); }

bool NodeDriver::tapAt(const Vec2& worldPoint) { return touchBegin(worldPoint) && touchEnd(worldPoint); }

bool NodeDriver::touchBegin(const Vec2& worldPoint, intptr_t id) { return send(Phase::BEGIN, worldPoint, id); }

bool NodeDriver::touchMove(const Vec2& worldPoint, intptr_t id) { return send(Phase::MOVE, worldPoint, id); }

bool NodeDriver::touchEnd(const Vec2& worldPoint, intptr_t id) { return send(Phase::END, worldPoint, id); }

bool NodeDriver::touchCancel(const Vec2& worldPoint, intptr_t id) { return send(Phase::CANCEL, worldPoint, id); }

bool NodeDriver::drag(const Vec2& from, const Vec2& to, int steps, intptr_t id) {
  if (!touchBegin(from, id)) return false;
  // Zero or fewer steps count as one. Four steps from x 0 to x 80 move to 20, 40, 60 and 80, so
  // the finger is at the end point before it lifts.
  const int n = steps > 0 ? steps : 1;
  for (int i = 1; i <= n; ++i) touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(n)), id);
  return touchEnd(to, id);
}

}  // namespace engine
