/*
 * Declares a scene whose list is driven by three fields: m_shownType says which missions,
 * m_builtRows how far the list has come, and m_buildingList whether update() still has work.
 * setupList() sets all three together, and the getters let other code watch the progress without
 * changing it.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/CreateFunc.h"
#include "GameData/GameDataType.h"
#include "GameData/Record/MissionResponseItemData.h"
#include "Scene/BaseCsdScene.h"
#include "Scene/SceneLifeToken.h"
#include "Widget/Kit/RetainedRef.h"

class MessageWindowLayer;
class ScrollViewNode;
class TabButtonSetNode;
namespace engine {
class Node;
}

// The missions on three tabs (daily, total, event), from one answer, each tab's rows built one per frame.
class MissionScene : public BaseCsdScene {
 public:
  static const char* const CONTENTS_CSB_FILE_PATH;
  static const char* const ROW_CSB_FILE_PATH;
  static const char* const DISPLAY_MESSAGE_CSB_FILE_PATH;
  static constexpr float CELL_WIDTH = 550;
  static constexpr float CELL_HEIGHT = 100;

  CREATE_FUNC(MissionScene);

  bool init() override;
  // Replaces the scene base's frame: the rows of the shown tab, one per frame.
  void update(float dt) override;
  void doReplaceScene() override;

  void getMissionList();
  void setupList(const MissionType& type);
  void setDisplayMessage(const std::string& text);

  // The reference is good only until the next answer refills the map, so it should not be kept
  // across frames.
  const std::vector<MissionResponseItemData>& getMissions(MissionType type) const;
  ScrollViewNode* getListView() const { return m_listView.get(); }
  engine::Node* getContentsLayer() const { return m_contentsLayer.get(); }
  engine::Node* getDisplayMessage() const { return m_displayMessage.get(); }
  MessageWindowLayer* getMessageWindow() const { return m_messageWindow.get(); }
  MissionType getShownType() const { return m_shownType; }
  int getBuiltRows() const { return m_builtRows; }
  bool isBuildingList() const { return m_buildingList; }

 protected:
  MissionScene() = default;
  ~MissionScene() override = default;

 private:
  void buildRow(const MissionResponseItemData& mission);

  RetainedRef<ScrollViewNode> m_listView;
  RetainedRef<engine::Node> m_contentsLayer;
  RetainedRef<MessageWindowLayer> m_messageWindow;
  RetainedRef<engine::Node> m_displayMessage;
  // A kind has an entry only if the answer held a mission of it.
  std::map<MissionType, std::vector<MissionResponseItemData>> m_missions;
  MissionType m_shownType = MISSION_TYPE_DAILY;
  // Both the number of rows handled and the index of the next mission to show.
  int m_builtRows = 0;
  // Goes false once the last row is handled or the empty message is shown.
  bool m_buildingList = false;
  SceneLifeToken m_life;
};
