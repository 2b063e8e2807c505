/*
 * Plays a parsed script, one update() per frame. Scene and window events and newly shown nodes
 * queue their blocks; a block runs before the main steps go on, and both are Runs handled by the
 * same runStep(). A tap takes several updates: press() puts the one finger down, later updates
 * hold or move it, and release() lifts it and moves the step on. While the finger is down no step
 * runs. All Runs point into script_, whose lists must therefore stay unchanged.
 */
#include "Host/ScriptPlayer.h"

#include <algorithm>
#include <cstdio>

#include "Engine/Director.h"
#include "Engine/Node.h"
#include "Engine/Scene.h"
#include "Engine/TransitionScene.h"
#include "Host/Host.h"
#include "Host/NodeDriver.h"
#include "UI/EditBox.h"
#include "UI/TextField.h"

namespace engine {

namespace {

using Kind = PlayerScript::Step::Kind;

// Game time rather than wall time, so waits and time-outs follow the frames that were run.
double now() { return Director::getInstance()->getTotalTime(); }

// Null during a transition, as with no running scene; callers take null as "nothing to touch yet".
Scene* landedScene() {
  Scene* scene = Director::getInstance()->getRunningScene();
  return dynamic_cast<TransitionScene*>(scene) ? nullptr : scene;
}

// Replaces what the field held. Both kinds are opened, emptied, filled and closed again in the way
// a player would. False when the node is neither kind.
bool typeIntoField(Node* node, const std::string& text) {
  if (auto* field = dynamic_cast<ui::TextField*>(node)) {
    field->attachWithIME();
    while (field->getStringLength() > 0) field->deleteBackward();
    field->insertText(text);
    field->detachWithIME();
    return true;
  }
  if (auto* box = dynamic_cast<ui::EditBox*>(node)) {
    box->openKeyboard();
    box->setText("");
    box->typeText(text);
    box->pressReturn();
    return true;
  }
  return false;
}

// Into the node when it is a text field, else into the first shown one below it (a text box wraps its
// field in a frame).
bool typeInto(Node* node, const std::string& text) {
  // Breadth first, so the field nearest to the node wins. Hidden children are left out together
  // with all below them.
  std::deque<Node*> queue{node};
  while (!queue.empty()) {
    Node* n = queue.front();
    queue.pop_front();
    if (typeIntoField(n, text)) return true;
    for (Node* child : n->getOwnChildren())
      if (child->isVisible()) queue.push_back(child);
  }
  return false;
}

}  // namespace

ScriptPlayer::ScriptPlayer(PlayerScript script) : script_(std::move(script)) {
  main_.steps = &script_.getSteps();
  main_.subject = "the main steps";
}

// The first name may lie at any depth below root, nearest level first; each further name must be a
// direct child of the node before it. For "Window/Ok", "Window" is searched for and "Ok" is looked
// up in it. The first match is final: when it lacks the rest of the path, no other "Window" is
// tried. A hidden node on the way gives null, and a path without names gives root.
Node* ScriptPlayer::findShownNode(Node* root, const std::string& path) {
  if (!root || !root->isVisible()) return nullptr;
  if (path.empty()) return root;
  std::vector<std::string> names;
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    if (slash > start) names.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  if (names.empty()) return root;
  Node* node = nullptr;
  std::deque<Node*> queue{root};
  while (!queue.empty() && !node) {
    Node* n = queue.front();
    queue.pop_front();
    for (Node* child : n->getOwnChildren()) {
      if (!child->isVisible()) continue;
      if (child->getName() == names[0]) {
        node = child;
        break;
      }
      queue.push_back(child);
    }
  }
  for (std::size_t i = 1; node && i < names.size(); ++i) {
    node = node->getChildByName(names[i]);
    if (node && !node->isVisible()) node = nullptr;
  }
  return node;
}

// Every shown node of that name below root, breadth first.
static std::vector<Node*> findShownNodes(Node* root, const std::string& name) {
  std::vector<Node*> found;
  if (!root || !root->isVisible()) return found;
  std::deque<Node*> queue{root};
  while (!queue.empty()) {
    Node* n = queue.front();
    queue.pop_front();
    for (Node* child : n->getOwnChildren()) {
      if (!child->isVisible()) continue;
      // The search goes on below a match, so matches nested in one another are all returned.
      if (child->getName() == name) found.push_back(child);
      queue.push_back(child);
    }
  }
  return found;
}

// Queues a block when its node changes from not shown to shown, not for every update in which it
// is in view. A node seen at updates 10 to 20 and again from 30 on queues its block twice, at 10
// and at 30. A transition counts as not shown.
void ScriptPlayer::queueShownBlocks() {
  const std::vector<PlayerScript::Block>& blocks = script_.getBlocks();
  // One flag per block of any kind, so the flags share the blocks' index.
  shownBefore_.resize(blocks.size(), 0);
  Scene* scene = landedScene();
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (!blocks[i].shown) continue;
    const bool shown = scene && findShownNode(scene, blocks[i].name);
    if (shown && !shownBefore_[i]) {
      Run run;
      run.steps = &blocks[i].steps;
      run.subject = "shown " + blocks[i].name;
      queued_.push_back(run);
    }
    shownBefore_[i] = shown;
  }
}

bool ScriptPlayer::atStopScene() const {
  Scene* scene = landedScene();
  return !stopScene_.empty() && scene && Host::describeScene(scene) == stopScene_;
}

bool ScriptPlayer::isAtCheckpoint() const {
  // While a block is pending the run is not yet at the checkpoint. The isDone() test also keeps
  // the index below within the steps.
  if (hasPendingBlock() || isDone()) return false;
  return script_.getSteps()[main_.index].kind == Kind::CHECKPOINT && atStopScene();
}

void ScriptPlayer::onSceneEntered(const std::string& name) {
  // Lets a node that is in view in the new scene count as newly shown, even when one on the same
  // path was in view before.
  std::fill(shownBefore_.begin(), shownBefore_.end(), 0);
  // Blocks of the scene that was left end here; a window block ends with its window.
  if (inBlock_ && !block_.window) inBlock_ = false;
  queued_.erase(std::remove_if(queued_.begin(), queued_.end(), [](const Run& r) { return !r.window; }),
                queued_.end());
  // All blocks for this scene are queued, in the order of the script.
  for (const auto& block : script_.getBlocks()) {
    if (block.window || block.shown || block.name != name) continue;
    Run run;
    run.steps = &block.steps;
    run.subject = "scene " + name;
    queued_.push_back(run);
  }
}

// A block may name the window as it is reported or by its node's name.
void ScriptPlayer::onWindowOpened(const Window& window) {
  for (const auto& block : script_.getBlocks()) {
    if (!block.window || (block.name != window.name && block.name != window.nodeName)) continue;
    Run run;
    run.steps = &block.steps;
    run.window = window.node;
    run.subject = "window " + window.name;
    queued_.push_back(run);
  }
}

// Drops the window's blocks, running or queued, so no later step looks for nodes below a closed
// window. A finger that such a block put down stays down until release() lifts it.
void ScriptPlayer::onWindowClosed(const Node* node) {
  if (inBlock_ && block_.window == node) inBlock_ = false;
  queued_.erase(std::remove_if(queued_.begin(), queued_.end(), [node](const Run& r) { return r.window == node; }),
                queued_.end());
}

Node* ScriptPlayer::rootOf(const Run& run) const {
  // Open windows are in the running scene's tree; the host drops them as soon as they close or leave it.
  if (run.window) return const_cast<Node*>(run.window);
  // May be null, which findShownNode treats as nothing shown.
  return landedScene();
}

// Looks at the main steps alone, even while a block runs.
bool ScriptPlayer::isWaitingForOtherScene(const std::string& current) const {
  if (isDone()) return false;
  const PlayerScript::Step& step = script_.getSteps()[main_.index];
  return step.kind == Kind::WAIT_SCENE && step.name != current;
}

bool ScriptPlayer::isWaitingForScene(const std::string& scene) const {
  if (isDone()) return false;
  const PlayerScript::Step& step = script_.getSteps()[main_.index];
  return step.kind == Kind::WAIT_SCENE && step.name == scene;
}

std::string ScriptPlayer::describeWaiting() const {
  // The running block comes first, as the main steps stand still until it ends.
  const Run& run = inBlock_ ? block_ : main_;
  if (run.index >= run.steps->size()) return "";
  const PlayerScript::Step& step = (*run.steps)[run.index];
  return "script line " + std::to_string(step.line) + " (" + run.subject + "): " + step.source;
}

bool ScriptPlayer::fail(const Run& run, const std::string& message) {
  // The run must still stand on a step. The return value is always false, so that callers can pass
  // it on.
  const PlayerScript::Step& step = (*run.steps)[run.index];
  failure_ = "script line " + std::to_string(step.line) + " (" + run.subject + "): " + message;
  return false;
}

// Tries the current step once. WAITING means call again at the next update, DONE that the next
// step may follow in this same update, ACTED that a frame must pass first. A step that presses
// returns WAITING, because release() moves it on later.
ScriptPlayer::Outcome ScriptPlayer::runStep(Run& run, const std::vector<Window>& openWindows) {
  const PlayerScript::Step& step = (*run.steps)[run.index];
  // A negative start marks a step not tried before; the time-out counts from the first try.
  if (run.stepStart < 0) run.stepStart = now();
  const bool transition = landedScene() == nullptr;
  // Waiting goes on until the step's time-out, then the run fails with `what` and the time waited.
  auto waitOrFail = [&](const std::string& what) {
    if (now() - run.stepStart < step.timeout) return Outcome::WAITING;
    char seconds[32];
    // Prints 60 as "60" and 2.5 as "2.5", without trailing zeros.
    std::snprintf(seconds, sizeof seconds, "%g", static_cast<double>(step.timeout));
    fail(run, what + " after " + seconds + " s");
    return Outcome::FAILED;
  };
  auto waitForNode = [&](Node*& node) {
    node = transition ? nullptr : findShownNode(rootOf(run), step.name);
    if (node) return Outcome::DONE;
    return waitOrFail("no node \"" + step.name + "\" shown");
  };
  Node* node = nullptr;
  switch (step.kind) {
    case Kind::WAIT_SCENE: {
      Scene* scene = landedScene();
      if (scene && Host::describeScene(scene) == step.name) return Outcome::DONE;
      return waitOrFail("scene " + step.name + " not entered");
    }
    case Kind::WAIT_WINDOW:
      for (const Window& w : openWindows)
        if (w.name == step.name || w.nodeName == step.name) return Outcome::DONE;
      return waitOrFail("window " + step.name + " not open");
    case Kind::WAIT_SECONDS:
      return now() - run.stepStart >= step.seconds ? Outcome::DONE : Outcome::WAITING;
    case Kind::TAP: {
      if (step.name.empty()) {
        if (transition) return waitOrFail("no scene to tap");
        const Size size = Director::getInstance()->getVisibleSize();
        press(run, Director::getInstance()->getVisibleOrigin() + Vec2(size.width / 2, size.height / 2));
        return Outcome::WAITING;
      }
      const Outcome found = waitForNode(node);
      if (found != Outcome::DONE) return found;
      press(run, NodeDriver::getWorldCenter(node));
      return Outcome::WAITING;
    }
    case Kind::TAP_IF_SHOWN: {
      // What is not on screen now is not waited for: the step passes.
      if (transition) return Outcome::WAITING;
      node = findShownNode(rootOf(run), step.name);
      if (!node) return Outcome::DONE;
      press(run, NodeDriver::getWorldCenter(node));
      return Outcome::WAITING;
    }
    case Kind::DRAG_TO: {
      const Outcome found = waitForNode(node);
      if (found != Outcome::DONE) return found;
      Node* target = findShownNode(rootOf(run), step.text);
      // Counts from the same start as the wait for the first node, so one time-out covers both.
      if (!target) return waitOrFail("no node \"" + step.text + "\" shown");
      const Vec2 from = NodeDriver::getWorldCenter(node);
      // Must come before the drag fields are set, as press() resets finger_.
      press(run, from);
      finger_.dragging = true;
      finger_.from = from;
      finger_.to = NodeDriver::getWorldCenter(target);
      return Outcome::WAITING;
    }
    case Kind::TAP_EVERY: {
      // The points are collected once, before the first tap, and kept. A tap that hides or moves
      // nodes does not change which places are tapped. With three points the step ends when taps
      // is 3.
      if (run.taps == 0 && run.points.empty()) {
        for (Node* each : transition ? std::vector<Node*>() : findShownNodes(rootOf(run), step.name))
          run.points.push_back(NodeDriver::getWorldCenter(each));
        if (run.points.empty()) return waitOrFail("no node \"" + step.name + "\" shown");
      }
      if (static_cast<std::size_t>(run.taps) >= run.points.size()) return Outcome::DONE;
      press(run, run.points[static_cast<std::size_t>(run.taps)]);
      return Outcome::WAITING;
    }
    case Kind::CHECKPOINT:
      // Holds the main steps on the stop scene, where the host run sees isAtCheckpoint() and ends.
      // Elsewhere, or inside a block, the step passes at once.
      return &run == &main_ && atStopScene() ? Outcome::WAITING : Outcome::DONE;
    case Kind::KEEP_TAPPING: {
      node = transition ? nullptr : findShownNode(rootOf(run), step.name);
      if (!node) {
        // A node that is gone after at least one tap is the normal end of the step. During a
        // transition its absence proves nothing, so the step waits. The time-out applies before
        // the first tap.
        if (run.taps > 0 && !transition) return Outcome::DONE;
        if (run.taps > 0) return Outcome::WAITING;
        return waitOrFail("no node \"" + step.name + "\" shown");
      }
      // Measured from the last release; a negative lastTap means no tap yet and lets the first one
      // through.
      if (run.lastTap >= 0 && now() - run.lastTap < KEEP_TAPPING_INTERVAL) return Outcome::WAITING;
      press(run, NodeDriver::getWorldCenter(node));
      return Outcome::WAITING;
    }
    case Kind::TYPE: {
      const Outcome found = waitForNode(node);
      if (found != Outcome::DONE) return found;
      if (!typeInto(node, step.text)) {
        fail(run, "no text field at \"" + step.name + "\"");
        return Outcome::FAILED;
      }
      return Outcome::ACTED;
    }
    case Kind::DRAG: {
      const Outcome found = waitForNode(node);
      if (found != Outcome::DONE) return found;
      const Vec2 from = NodeDriver::getWorldCenter(node);
      // The whole drag happens within this call, in 8 moves, unlike DRAG_TO, which spreads its
      // moves over updates.
      NodeDriver::drag(from, from + Vec2(step.dx, step.dy), 8);
      return Outcome::ACTED;
    }
    case Kind::PICTURE: {
      if (transition) return Outcome::WAITING;
      std::string error = "pictures are not available in this build";
      // A picture that cannot be taken is reported, but the script goes on. The default message
      // remains when no taker is set.
      if (!pictureTaker_ || !pictureTaker_(step.name, error)) {
        if (reporter_) reporter_("picture " + step.name + " not taken: " + error);
      }
      return Outcome::ACTED;
    }
  }
  return Outcome::DONE;
}

void ScriptPlayer::press(Run& run, const Vec2& worldPoint) {
  NodeDriver::touchBegin(worldPoint);
  finger_ = Finger();
  finger_.down = true;
  finger_.point = worldPoint;
  // Marks which run owns the finger, so that release() moves on the right one.
  run.pressing = true;
}

// Clears all that belongs to a single step; anything left over would give the next step a wrong
// start time, tap count or list of points.
void ScriptPlayer::advance(Run& run) {
  ++run.index;
  run.stepStart = run.lastTap = -1;
  run.taps = 0;
  run.pressing = false;
  run.points.clear();
}

// Lifts the finger; the tap's step is over unless its run ended meanwhile.
void ScriptPlayer::release() {
  NodeDriver::touchEnd(finger_.point);
  finger_.down = false;
  // The block that pressed may have ended since, by a scene change or its window closing. Then
  // inBlock_ is false and the main steps did not press, so there is no owner and no step is
  // skipped.
  Run* owner = inBlock_ && block_.pressing ? &block_ : main_.pressing ? &main_ : nullptr;
  block_.pressing = main_.pressing = false;
  if (!owner || owner->index >= owner->steps->size()) return;
  const Kind kind = (*owner->steps)[owner->index].kind;
  // These two kinds stay on their step, and runStep decides at a later update whether to tap
  // again.
  if (kind == Kind::KEEP_TAPPING) {
    owner->lastTap = now();
    ++owner->taps;
  } else if (kind == Kind::TAP_EVERY) {
    ++owner->taps;  // the step is over once every node was tapped
  } else {
    advance(*owner);
  }
}

bool ScriptPlayer::update(const std::vector<Window>& openWindows) {
  // A failure is final: later calls return false without touching anything.
  if (!failure_.empty()) return false;
  if (finger_.down) {
    ++finger_.frames;
    if (finger_.dragging && finger_.frames <= DRAG_FRAMES) {
      // Update 1 moves the finger 1/DRAG_FRAMES of the way, and update DRAG_FRAMES puts it on
      // finger_.to.
      finger_.point = finger_.from + (finger_.to - finger_.from) * (static_cast<float>(finger_.frames) / DRAG_FRAMES);
      NodeDriver::touchMove(finger_.point);
      return true;
    }
    // A tap is held for TAP_HOLD_FRAMES updates. A drag rests for that many more at its end before
    // it lets go.
    if (finger_.frames >= (finger_.dragging ? DRAG_FRAMES : 0) + TAP_HOLD_FRAMES) release();
    return true;
  }
  queueShownBlocks();
  // Steps that are done at once are passed in the same update; the loop ends when one waits, acts
  // or fails, or when the main steps run out.
  for (;;) {
    // Blocks run one at a time, first queued first, and do not interrupt one another. They do
    // interrupt a waiting main step, whose time-out clock runs on meanwhile.
    if (!inBlock_ && !queued_.empty()) {
      block_ = queued_.front();
      queued_.pop_front();
      inBlock_ = true;
    }
    Run& run = inBlock_ ? block_ : main_;
    if (run.index >= run.steps->size()) {
      if (!inBlock_) return true;
      inBlock_ = false;
      // Goes round again, so another queued block starts before the main steps resume.
      continue;
    }
    const Outcome outcome = runStep(run, openWindows);
    if (outcome == Outcome::FAILED) return false;
    if (outcome == Outcome::WAITING) return true;
    advance(run);
    if (outcome == Outcome::ACTED) return true;
  }
}

}  // namespace engine
