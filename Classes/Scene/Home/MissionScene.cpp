/*
 * Asks for the missions once, groups them by kind in m_missions, and shows one kind at a time as a
 * list or, when that kind has none, as a message. init() builds the layers and sends the request;
 * the answer fills the map and starts the daily tab. A tab tap goes to setupList(), which only
 * empties the list and resets m_shownType, m_builtRows and m_buildingList. The rows come from
 * update(), which calls buildRow() frame by frame until the kind is used up, so changing tabs
 * needs no new request.
 */
#include "Scene/Home/MissionScene.h"

#include <memory>

#include "Core/CustomStringUtil.h"
#include "Core/GameCSLoader.h"
#include "Core/SoundManager.h"
#include "Core/SystemText.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/ItemData.h"
#include "GameData/Network/MissionApi.h"
#include "UI/Text.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/List/MissionListItemButtonNode.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/Kit/TabButtonSetNode.h"
#include "Widget/Tutorial/TutorialManager.h"

const char* const MissionScene::CONTENTS_CSB_FILE_PATH = "layer/contents/LayerContentsMission.csb";
const char* const MissionScene::ROW_CSB_FILE_PATH = "node/button/NodeButtonListItemMission.csb";
const char* const MissionScene::DISPLAY_MESSAGE_CSB_FILE_PATH = "layer/display/LayerDisplayMessage.csb";

namespace {

const char* const kListCsbFilePath = "layer/bg/LayerBgCommonList.csb";

// The prize picture of a point reward, by the point type its attach id names.
const char* pointIconPath(const std::string& pointId) {
  if (pointId == "0") return "images/parts/display/icon_item_medal.png";
  if (pointId == "1") return "images/parts/display/icon_item_exp.png";
  if (pointId == "2") return "images/parts/display/icon_varkegem.png";
  return "";
}

const char* emptyListKey(MissionType type) {
  switch (type) {
    case MISSION_TYPE_DAILY:
      return "ST_MSG_MISSION_LIST_NONE_DAIRY";
    case MISSION_TYPE_TOTAL:
      return "ST_MSG_MISSION_LIST_NONE_TOTAL";
    case MISSION_TYPE_EVENT:
      return "ST_MSG_MISSION_LIST_NONE_EVENT";
  }
  return "";
}

}  // namespace

bool MissionScene::init() {
  if (!BaseCsdScene::init()) return false;
  m_listView.reset(GameCSLoader::createNode<ScrollViewNode*>(kListCsbFilePath));
  m_contentsLayer.reset(GameCSLoader::createNode(CONTENTS_CSB_FILE_PATH));
  m_messageWindow.reset(GameCSLoader::createNode<MessageWindowLayer*>(MessageWindowLayer::CSB_FILE_PATH));
  m_displayMessage.reset(GameCSLoader::createNode(DISPLAY_MESSAGE_CSB_FILE_PATH));
  if (m_contentsLayer) {
    if (auto* back = dynamic_cast<BaseButtonNode*>(m_contentsLayer->getChildByName("BackButton"))) {
      back->setClickCallback([this](BaseButtonNode*) {
        // The button is switched off before the scene change is asked for, so a second tap cannot
        // ask again.
        doReplaceScene();
        openScene(SceneId::Main);
      });
    }
    if (auto* tabs = dynamic_cast<TabButtonSetNode*>(m_contentsLayer->getChildByName("Tab"))) {
      tabs->setClickCallback([this](const std::string& name) {
        // A tab is known by its button's name, so these strings have to match the layout, spelling
        // included. Any other name leaves the list as it is.
        if (name == "ButtonDairy") {
          setupList(MISSION_TYPE_DAILY);
        } else if (name == "ButtonTotal") {
          setupList(MISSION_TYPE_TOTAL);
        } else if (name == "ButtonEvent") {
          setupList(MISSION_TYPE_EVENT);
        }
      });
    }
  }
  if (m_displayMessage) m_displayMessage->setVisible(false);
  if (m_listView) addChild(m_listView.get(), Z_ORDER_BACKGROUND);
  if (m_contentsLayer) addChild(m_contentsLayer.get(), Z_ORDER_CONTENTS);
  if (m_displayMessage) addChild(m_displayMessage.get(), Z_ORDER_DISPLAY_MESSAGE);
  if (m_messageWindow) addChild(m_messageWindow.get(), Z_ORDER_MESSAGE_WINDOW);
  NetworkIndicator::getInstance()->setVisible(true, this);
  // Sent after the indicator is shown, because the answer hides it for this same scene.
  getMissionList();
  SoundManager::getInstance()->playBgm("tarvo_menu", 1.0f);
  return true;
}

void MissionScene::doReplaceScene() {
  if (m_contentsLayer) {
    if (auto* back = dynamic_cast<BaseButtonNode*>(m_contentsLayer->getChildByName("BackButton"))) {
      back->setEnabledTouch(false);
    }
  }
}

void MissionScene::getMissionList() {
  MissionGetListRequestData request;
  MissionApi::getInstance()->requestGetList(request, m_life.wrap([this](const MissionGetListResponseData& answer) {
    NetworkIndicator::getInstance()->setVisible(false, this);
    if (answer.code != NetworkClient::CODE_SUCCESS) {
      if (m_messageWindow) {
        m_messageWindow->setText(answer.message);
        m_messageWindow->open();
      }
      return;
    }
    // Emptied first, so that another getMissionList() replaces the missions instead of listing
    // them twice.
    m_missions.clear();
    for (const MissionResponseItemData& mission : answer.missions) {
      // Kinds other than daily, total and event are not listed.
      if (mission.mission_type < MISSION_TYPE_DAILY || mission.mission_type > MISSION_TYPE_EVENT) continue;
      m_missions[static_cast<MissionType>(mission.mission_type)].push_back(mission);
    }
    setupList(MISSION_TYPE_DAILY);
    TutorialManager::getInstance()->open(TutorialManager::TUTORIAL_ID_MISSION, this, Z_ORDER_TUTORIAL_MASK);
  }));
}

// The reference points into m_missions or, for a kind without missions, to a static empty vector
// that outlives the call. find() is used because operator[] would add an entry and cannot be
// called on a const map.
const std::vector<MissionResponseItemData>& MissionScene::getMissions(MissionType type) const {
  static const std::vector<MissionResponseItemData> kNone;
  const auto it = m_missions.find(type);
  return it == m_missions.end() ? kNone : it->second;
}

// Makes no rows itself. A tap in the middle of a build drops the rows made so far, and update()
// starts again at row 0 of the new kind.
void MissionScene::setupList(const MissionType& type) {
  if (m_listView) {
    m_listView->removeAllContent();
    m_listView->setCellSize(CELL_WIDTH, CELL_HEIGHT);
  }
  if (m_displayMessage) m_displayMessage->setVisible(false);
  m_shownType = type;
  m_builtRows = 0;
  m_buildingList = true;
}

void MissionScene::setDisplayMessage(const std::string& text) {
  if (!m_displayMessage) return;
  if (auto* frame = m_displayMessage->getChildByName("Frame")) {
    if (auto* label = dynamic_cast<engine::ui::Text*>(frame->getChildByName("LabelText"))) label->setString(text);
  }
  m_displayMessage->setVisible(true);
}

void MissionScene::update(float) {
  if (!m_buildingList) return;
  const std::vector<MissionResponseItemData>& missions = getMissions(m_shownType);
  if (missions.empty()) {
    setDisplayMessage(SystemText::get(emptyListKey(m_shownType)));
    m_buildingList = false;
    return;
  }
  // With three missions, three frames build rows 0, 1 and 2; the count then reaches 3 and the
  // build ends in that same frame.
  if (m_builtRows < static_cast<int>(missions.size())) buildRow(missions[static_cast<size_t>(m_builtRows)]);
  // Raised even when buildRow() made no row, so a failed row leaves its cell empty and is not
  // tried again every frame.
  ++m_builtRows;
  if (m_builtRows >= static_cast<int>(missions.size())) m_buildingList = false;
}

void MissionScene::buildRow(const MissionResponseItemData& mission) {
  auto* row = GameCSLoader::createNode<MissionListItemButtonNode*>(ROW_CSB_FILE_PATH);
  if (!row) return;
  row->setMissionName(mission.target_text);
  row->setRate(mission.current_point, mission.target_point);
  // Reaching the target is enough: 5 of 5 is cleared, 4 of 5 is not.
  row->setIconInfo(mission.current_point >= mission.target_point ? ICON_INFO_CLEARED : ICON_INFO_NOT_CLEARED);
  // attach_type decides how attach_id is read: 1 takes it as a point type, 2 as the number of an
  // item in the client database. For other types, or an item that is not found, no picture is set
  // here.
  if (mission.attach_type == 1) {
    row->setPrizeIconPath(pointIconPath(mission.attach_id));
  } else if (mission.attach_type == 2) {
    std::unique_ptr<ItemData> item(
        ClientDatabaseManager::getInstance()->getItem(CustomStringUtil::toInt(mission.attach_id)));
    if (item) row->setPrizeIcon(*item);
  }
  row->setPrizeCount(mission.attach_value);
  // m_builtRows is still this row's own index here, since update() raises it only after the call.
  if (m_listView) m_listView->setContent(m_builtRows, 0, row);
}
