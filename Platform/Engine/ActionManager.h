#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs the actions of every node, once per frame, from the scheduler (before node updates).
// Targets are not retained: a node stops its actions when it is cleaned up or destroyed.
class ActionManager {
 public:
  ActionManager();
  ~ActionManager();

  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsByTag(int tag, Node* target);
  void removeAllActionsFromTarget(Node* target);
  void removeAllActions();

  Action* getActionByTag(int tag, const Node* target) const;
  size_t getNumberOfRunningActionsInTarget(const Node* target) const;
  // The actions running on a target, paused ones included.
  std::vector<const Action*> getActionsOfTarget(const Node* target) const;

  void pauseTarget(Node* target);
  void resumeTarget(Node* target);

  // Steps every action by dt; actions added during this call first step on the next one.
  void update(float dt);

  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

 private:
  struct Element {
    Node* target = nullptr;
    std::vector<Action*> actions;  // retained; null slots are removed actions, compacted after update
    bool paused = false;
    bool dead = false;
  };

  void removeAt(Element& element, size_t index);
  void compact();
  void sweepDead();

  std::vector<std::unique_ptr<Element>> elements_;
  std::unordered_map<const Node*, Element*> byTarget_;
  bool updating_ = false;
  size_t deadElements_ = 0;  // dead elements still listed, swept by sweepDead()
};

}  // namespace engine
