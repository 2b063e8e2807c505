#pragma once

#include <map>
#include <string>
#include <vector>

#include "GameData/Record/MatchModeInfo.h"
#include "Scene/BaseCsdScene.h"
#include "Scene/SceneLifeToken.h"
#include "Widget/Kit/RetainedRef.h"

class DuelEventWindowLayer;
class DuelQuestWindowLayer;
class MessageWindowLayer;
class ScrollViewNode;
namespace engine {
class Node;
}

// The match modes the server offers, on three tabs, one row built per frame; a mode goes on to deck
// selection with its regulation, quests and events through their description window first.
class DuelModeSelectScene : public BaseCsdScene {
 public:
  enum Category : int { CATEGORY_BATTLE = 0, CATEGORY_QUEST = 1, CATEGORY_EVENT = 2 };
  enum EventWindowType : int {
    EVENT_WINDOW_TYPE_ENTRY = 0,
    EVENT_WINDOW_TYPE_ENTRY_COST = 1,
    EVENT_WINDOW_TYPE_CLOSED = 2,
    EVENT_WINDOW_TYPE_ENTERED = 3,
    EVENT_WINDOW_TYPE_BATTLE = 4,
  };
  enum TutorialMaskType : int { TUTORIAL_MASK_QUEST_TAB = 0, TUTORIAL_MASK_MENU_ITEM = 1, TUTORIAL_MASK_NONE = 2 };
  enum ModeType : int { MODE_TYPE_FREE = 1, MODE_TYPE_QUEST = 2, MODE_TYPE_EVENT = 3, MODE_TYPE_RANK = 5 };

  static const char* const CONTENTS_CSB_FILE_PATH;
  static const char* const LIST_CSB_FILE_PATH;
  static const char* const DISPLAY_MESSAGE_CSB_FILE_PATH;
  static const char* const RANKING_ITEM_CSB_FILE_PATH;

  static DuelModeSelectScene* create(Category category);

  bool init() override;
  void update(float dt) override;
  void doReplaceScene() override;

  void callApiGetMode();
  void setupList(Category category);
  // The mode's row for the current tab; null when the mode has none there.
  engine::Node* createListItem(const MatchModeInfo& mode);
  void openQuestWindow(const MatchModeInfo& mode);
  void openEventWindow(const MatchModeInfo& mode);
  void gotoDeckSelect(const MatchModeInfo& mode);
  void setDisplayMessage(const std::string& text);
  void dispTutorialMask(TutorialMaskType type);

  // The row layout of the mode on that tab; empty when it has no row there.
  static std::string getListItemLayout(const MatchModeInfo& mode, Category category);
  static int getEventIconType(const MatchModeInfo& mode);
  static EventWindowType getEventWindowType(const MatchModeInfo& mode);
  // Any entry status but 0 means the player has entered.
  static bool isEntered(const MatchModeInfo& mode) { return mode.entry_status != 0; }
  // "ButtonBattle", "ButtonQuest", "ButtonEvent"; false for any other name.
  static bool getCategoryByTabName(const std::string& name, Category& category);

  Category getCategory() const { return m_category; }
  bool isBuilding() const { return m_building; }
  int getRankPoint() const { return m_rankPoint; }
  const std::vector<MatchModeInfo>& getModes() const { return m_modes; }
  ScrollViewNode* getListView() const { return m_listView.get(); }
  engine::Node* getContentsLayer() const { return m_contentsLayer.get(); }
  engine::Node* getDisplayMessage() const { return m_displayMessage.get(); }
  MessageWindowLayer* getMessageWindow() const { return m_messageWindow.get(); }
  DuelQuestWindowLayer* getQuestWindow() const { return m_questWindow; }
  DuelEventWindowLayer* getEventWindow(EventWindowType type) const;
  engine::Node* getTutorialMask() const { return m_tutorialMask; }

 protected:
  explicit DuelModeSelectScene(Category category) : m_category(category) {}
  ~DuelModeSelectScene() override;

 private:
  void addRankingItem();

  RetainedRef<ScrollViewNode> m_listView;
  RetainedRef<engine::Node> m_contentsLayer;
  RetainedRef<engine::Node> m_displayMessage;
  std::map<EventWindowType, DuelEventWindowLayer*> m_eventWindows;  // children of the scene
  DuelQuestWindowLayer* m_questWindow = nullptr;                      // child of the scene
  RetainedRef<MessageWindowLayer> m_messageWindow;
  int m_rankPoint = 0;
  std::vector<MatchModeInfo> m_modes;
  Category m_category;
  size_t m_nextModeIndex = 0;
  int m_rowCount = 0;
  bool m_building = false;
  engine::Node* m_tutorialMask = nullptr;  // child of the scene
  SceneLifeToken m_life;
};
