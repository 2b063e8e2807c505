/*
 * Keeps one element per target, holding its retained actions, and steps them all once per
 * update(). Elements live in a list that fixes the stepping order, with a map for lookup by node.
 * Callbacks run during a step may add or remove actions, so while updating_ is set removal only
 * empties slots or marks elements dead, and compact() tidies up after the loop. An action is
 * stopped when it finishes or is removed, and the manager then drops its reference.
 */
#include "Engine/ActionManager.h"

#include <algorithm>

#include "Base/Log.h"
#include "Engine/Action.h"
#include "Engine/Node.h"

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  // One action object runs in one place at a time; run a clone() to run it twice.
  auto running = byTarget_.find(action->getOriginalTarget());
  if (running != byTarget_.end() &&
      std::find(running->second->actions.begin(), running->second->actions.end(), action) !=
          running->second->actions.end()) {
    TARVO_CHECK_LOG();
    return;
  }
  auto it = byTarget_.find(target);
  Element* element;
  if (it == byTarget_.end() || it->second->dead) {
    auto owned = std::make_unique<Element>();
    owned->target = target;
    // The argument counts only for a new element; a target that already has one keeps its own
    // pause state.
    owned->paused = paused;
    element = owned.get();
    elements_.push_back(std::move(owned));
    byTarget_[target] = element;
  } else {
    element = it->second;
  }
  action->retain();
  element->actions.push_back(action);
  // Runs even for a paused target, so the start state is read now and not on resume.
  action->startWithTarget(target);
}

void ActionManager::removeAt(Element& element, size_t index) {
  Action* action = element.actions[index];
  if (!action) return;
  if (updating_) {
    // Erasing would shift later actions into slots the running loop has passed, and they would
    // miss a step.
    element.actions[index] = nullptr;
  } else {
    element.actions.erase(element.actions.begin() + static_cast<std::ptrdiff_t>(index));
  }
  action->release();
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  auto it = byTarget_.find(action->getOriginalTarget());
  if (it == byTarget_.end()) return;
  auto& actions = it->second->actions;
  auto pos = std::find(actions.begin(), actions.end(), action);
  if (pos == actions.end()) return;
  // removeAt() may drop the last reference, and stop() still needs the object.
  action->retain();
  removeAt(*it->second, static_cast<size_t>(pos - actions.begin()));
  action->stop();
  action->release();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  auto it = byTarget_.find(target);
  if (it == byTarget_.end()) return;
  for (Action* action : it->second->actions) {
    if (action && action->getTag() == tag) {
      removeAction(action);
      // Only the first match goes, and the loop must end here because the removal may have erased
      // from the vector it walks.
      return;
    }
  }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
  auto it = byTarget_.find(target);
  if (it == byTarget_.end()) return;
  // Collected first, since each removal can change the list being searched.
  std::vector<Action*> matching;
  for (Action* action : it->second->actions) {
    if (action && action->getTag() == tag) matching.push_back(action);
  }
  for (Action* action : matching) removeAction(action);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  auto it = byTarget_.find(target);
  if (it == byTarget_.end()) return;
  Element* element = it->second;
  // Unlinked before any stop() call, so an addAction() made from there gets a new element.
  byTarget_.erase(it);
  element->dead = true;
  std::vector<Action*> actions;
  // The references move to a local list because the sweep below may free the element.
  actions.swap(element->actions);
  // With 10 elements listed, the sweep comes at the sixth dead one, as 12 > 10. Those that die
  // during an update are not counted, since compact() sweeps them anyway.
  if (!updating_) {
    // Dead elements are swept all at once, when they are half the list or after the next update:
    // finding each one in the list made freeing many nodes quadratic.
    if (++deadElements_ * 2 > elements_.size()) sweepDead();
  } else {
    element->actions.assign(actions.size(), nullptr);  // keeps indices valid for the running loop
  }
  for (Action* action : actions) {
    if (!action) continue;
    action->stop();
    action->release();
  }
}

void ActionManager::removeAllActions() {
  // Targets are copied out because each removal can shrink elements_.
  std::vector<Node*> targets;
  for (auto& e : elements_) {
    if (!e->dead) targets.push_back(e->target);
  }
  for (Node* target : targets) removeAllActionsFromTarget(target);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  auto it = byTarget_.find(target);
  if (it == byTarget_.end()) return nullptr;
  for (Action* action : it->second->actions) {
    if (action && action->getTag() == tag) return action;
  }
  return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  auto it = byTarget_.find(target);
  if (it == byTarget_.end()) return 0;
  return static_cast<size_t>(
      std::count_if(it->second->actions.begin(), it->second->actions.end(), [](Action* a) { return a != nullptr; }));
}

std::vector<const Action*> ActionManager::getActionsOfTarget(const Node* target) const {
  std::vector<const Action*> out;
  auto it = byTarget_.find(target);
  if (it == byTarget_.end()) return out;
  for (const Action* a : it->second->actions)
    if (a) out.push_back(a);
  return out;
}

void ActionManager::pauseTarget(Node* target) {
  auto it = byTarget_.find(target);
  if (it != byTarget_.end()) it->second->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  auto it = byTarget_.find(target);
  if (it != byTarget_.end()) it->second->paused = false;
}

void ActionManager::update(float dt) {
  // A nested call from a callback does nothing; its compaction would move slots under the outer
  // loop.
  if (updating_) return;
  updating_ = true;
  // Counts are taken up front, so elements and actions appended by callbacks wait for the next
  // update.
  size_t elementCount = elements_.size();
  for (size_t i = 0; i < elementCount; ++i) {
    // Stays valid if a callback makes elements_ grow, as the vector holds pointers and sweeping
    // waits until the loop is over.
    Element* element = elements_[i].get();
    if (element->dead || element->paused) continue;
    size_t actionCount = element->actions.size();
    for (size_t j = 0; j < actionCount && !element->dead; ++j) {
      Action* action = element->actions[j];
      if (!action) continue;
      action->retain();  // a callback inside may remove it
      action->step(dt);
      // If the step removed the action, its slot is null or the element dead, and stop() has
      // already been called.
      if (!element->dead && element->actions[j] == action && action->isDone()) {
        action->stop();
        removeAt(*element, j);
      }
      action->release();
    }
  }
  updating_ = false;
  compact();
}

void ActionManager::compact() {
  for (auto& element : elements_) {
    auto& actions = element->actions;
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    // A dead element is already out of the map, and its target may have a newer element there that
    // must not be erased.
    if (actions.empty() && !element->dead) {
      byTarget_.erase(element->target);
      element->dead = true;
    }
  }
  sweepDead();
}

void ActionManager::sweepDead() {
  elements_.erase(
      std::remove_if(elements_.begin(), elements_.end(), [](const std::unique_ptr<Element>& e) { return e->dead; }),
      elements_.end());
  deadElements_ = 0;
}

}  // namespace engine
