#pragma once

#include "Engine/CreateFunc.h"
#include "Scene/BaseCsdScene.h"
#include "Widget/Kit/RetainedRef.h"

class ScrollViewNode;
namespace engine {
class Node;
}

// The hub of the card screens: deck construction, the holder, growth, exchange and the collection.
class CardMenuScene : public BaseCsdScene {
 public:
  static const char* const LIST_CSB_FILE_PATH;
  static const char* const CONTENTS_CSB_FILE_PATH;
  static const char* const TUTORIAL_MASK_CSB_FILE_PATH;
  static const char* const ITEM_CSB_FILE_PATHS[5];
  static constexpr int HELP_ID = 10000007;
  static constexpr int TUTORIAL_STEP_DECK = 5000;

  CREATE_FUNC(CardMenuScene);

  bool init() override;
  void doReplaceScene() override;
  // The mask over the entries while the first deck is being built.
  void dispTutorialMask();

  ScrollViewNode* getListView() const { return m_listView.get(); }
  engine::Node* getTutorialMask() const { return m_tutorialMask; }

 protected:
  CardMenuScene() = default;
  ~CardMenuScene() override = default;

 private:
  void setupList();

  RetainedRef<ScrollViewNode> m_listView;
  RetainedRef<engine::Node> m_contentsLayer;
  engine::Node* m_tutorialMask = nullptr;  // child of the scene
};
