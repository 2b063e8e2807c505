#include "Scene/Duel/DuelModeSelectScene.h"

#include <memory>
#include <new>

#include "Core/CustomStringUtil.h"
#include "Core/GameCSLoader.h"
#include "Core/SoundManager.h"
#include "Core/SystemText.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/GameDataManager.h"
#include "GameData/ItemData.h"
#include "GameData/Network/MatchingApi.h"
#include "GameData/RegulationData.h"
#include "Scene/Duel/DeckSelectArgs.h"
#include "UI/Text.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/List/BattleListItemButtonNode.h"
#include "Widget/List/BattleRankListItemButtonNode.h"
#include "Widget/Window/DuelEventWindowLayer.h"
#include "Widget/Window/DuelQuestWindowLayer.h"
#include "Widget/List/EventListItemButtonNode.h"
#include "Widget/List/ListItemButtonNode.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/List/QuestListItemButtonNode.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/Kit/TabButtonSetNode.h"
#include "Widget/Tutorial/TutorialManager.h"

const char* const DuelModeSelectScene::CONTENTS_CSB_FILE_PATH = "layer/contents/LayerContentsDuel.csb";
const char* const DuelModeSelectScene::LIST_CSB_FILE_PATH = "layer/bg/LayerBgCommonList.csb";
const char* const DuelModeSelectScene::DISPLAY_MESSAGE_CSB_FILE_PATH = "layer/display/LayerDisplayMessage.csb";
const char* const DuelModeSelectScene::RANKING_ITEM_CSB_FILE_PATH = "node/button/NodeButtonListItemRanking.csb";

namespace {

const char* const kTabNames[] = {"ButtonBattle", "ButtonQuest", "ButtonEvent"};

const char* eventWindowPath(DuelModeSelectScene::EventWindowType type) {
  switch (type) {
    case DuelModeSelectScene::EVENT_WINDOW_TYPE_ENTRY:
      return DuelEventWindowLayer::CSB_FILE_PATH_ENTRY;
    case DuelModeSelectScene::EVENT_WINDOW_TYPE_ENTRY_COST:
      return DuelEventWindowLayer::CSB_FILE_PATH_ENTRY_TICKET;
    case DuelModeSelectScene::EVENT_WINDOW_TYPE_CLOSED:
      return DuelEventWindowLayer::CSB_FILE_PATH_CLOSED;
    case DuelModeSelectScene::EVENT_WINDOW_TYPE_ENTERED:
      return DuelEventWindowLayer::CSB_FILE_PATH_ENTRYED;
    case DuelModeSelectScene::EVENT_WINDOW_TYPE_BATTLE:
      return DuelEventWindowLayer::CSB_FILE_PATH_START;
  }
  return DuelEventWindowLayer::CSB_FILE_PATH_ENTRY;
}

bool isFull(const MatchModeInfo& mode) { return mode.user_limit >= 0 && mode.user_count >= mode.user_limit; }

bool isTutorialDuelStep() {
  const int step = GameDataManager::getInstance()->getUserData()->getTutorialStep();
  return step == 1000 || step == 2000;
}

}  // namespace

DuelModeSelectScene* DuelModeSelectScene::create(Category category) {
  auto* scene = new (std::nothrow) DuelModeSelectScene(category);
  if (scene && scene->init()) {
    scene->autorelease();
    return scene;
  }
  delete scene;
  return nullptr;
}

DuelModeSelectScene::~DuelModeSelectScene() {
  m_eventWindows.clear();
  m_modes.clear();
}

bool DuelModeSelectScene::init() {
  if (!BaseCsdScene::init()) return false;
  m_listView.reset(GameCSLoader::createNode<ScrollViewNode*>(LIST_CSB_FILE_PATH));
  m_contentsLayer.reset(GameCSLoader::createNode(CONTENTS_CSB_FILE_PATH));
  if (m_contentsLayer) {
    if (auto* back = dynamic_cast<BaseButtonNode*>(m_contentsLayer->getChildByName("BackButton"))) {
      back->setClickCallback([this](BaseButtonNode*) {
        doReplaceScene();
        openScene(SceneId::Main);
      });
    }
    if (auto* tabs = dynamic_cast<TabButtonSetNode*>(m_contentsLayer->getChildByName("Tab"))) {
      tabs->setCurrentTab(kTabNames[m_category]);
      tabs->setClickCallback([this](const std::string& name) {
        Category category;
        if (getCategoryByTabName(name, category)) setupList(category);
      });
    }
  }
  m_messageWindow.reset(GameCSLoader::createNode<MessageWindowLayer*>(MessageWindowLayer::CSB_FILE_PATH));
  m_displayMessage.reset(GameCSLoader::createNode(DISPLAY_MESSAGE_CSB_FILE_PATH));
  if (m_listView) addChild(m_listView.get(), Z_ORDER_BACKGROUND);
  if (m_contentsLayer) addChild(m_contentsLayer.get(), Z_ORDER_CONTENTS);
  if (m_messageWindow) addChild(m_messageWindow.get(), Z_ORDER_MESSAGE_WINDOW);
  if (m_displayMessage) {
    m_displayMessage->setVisible(false);
    addChild(m_displayMessage.get(), Z_ORDER_DISPLAY_MESSAGE);
  }
  NetworkIndicator::getInstance()->setVisible(true, this);
  callApiGetMode();
  SoundManager::getInstance()->playBgm("tarvo_menu", 1.0f);
  return true;
}

bool DuelModeSelectScene::getCategoryByTabName(const std::string& name, Category& category) {
  for (int i = CATEGORY_BATTLE; i <= CATEGORY_EVENT; ++i) {
    if (name == kTabNames[i]) {
      category = static_cast<Category>(i);
      return true;
    }
  }
  return false;
}

void DuelModeSelectScene::callApiGetMode() {
  MatchingGetModeRequestData request;
  MatchingApi::getInstance()->requestGetMode(request, m_life.wrap([this](const MatchingGetModeResponseData& answer) {
    NetworkIndicator::getInstance()->setVisible(false, this);
    if (answer.code != NetworkClient::CODE_SUCCESS) {
      if (m_messageWindow) {
        m_messageWindow->setText(answer.message);
        m_messageWindow->open();
      }
      return;
    }
    m_rankPoint = answer.rank_point;
    m_modes = answer.result;
    setupList(m_category);
    TutorialManager::getInstance()->open(
        TutorialManager::TUTORIAL_ID_DUEL_MODE_SELECT, this,
        m_life.wrap([this](bool) { dispTutorialMask(TUTORIAL_MASK_QUEST_TAB); }), Z_ORDER_TUTORIAL_MASK);
  }));
}

void DuelModeSelectScene::setupList(Category category) {
  m_category = category;
  if (m_listView) {
    m_listView->removeAllContent();
    m_listView->setCellSize(550, 100);
  }
  if (m_displayMessage) m_displayMessage->setVisible(false);
  m_nextModeIndex = 0;
  m_rowCount = 0;
  m_building = true;
  dispTutorialMask(TUTORIAL_MASK_MENU_ITEM);
}

// Only the list is built here: the scene base's input, events and processes are not used.
void DuelModeSelectScene::update(float) {
  if (!m_building) return;
  while (m_nextModeIndex < m_modes.size()) {
    engine::Node* row = createListItem(m_modes[m_nextModeIndex++]);
    if (!row) continue;
    if (m_listView) m_listView->setContent(m_rowCount, 0, row);
    ++m_rowCount;
    return;
  }
  if (m_category == CATEGORY_BATTLE) addRankingItem();
  if (m_category == CATEGORY_EVENT && m_rowCount == 0) setDisplayMessage(SystemText::get("ST_MSG_EVENT_LIST_NONE"));
  m_building = false;
}

void DuelModeSelectScene::addRankingItem() {
  auto* row = GameCSLoader::createNode<ListItemButtonNode*>(RANKING_ITEM_CSB_FILE_PATH);
  if (!row) return;
  row->setClickCallback([this](BaseButtonNode*) {
    doReplaceScene();
    openScene(SceneId::Ranking);
  });
  if (m_listView) m_listView->setContent(m_rowCount, 0, row);
  ++m_rowCount;
}

std::string DuelModeSelectScene::getListItemLayout(const MatchModeInfo& mode, Category category) {
  switch (mode.type) {
    case MODE_TYPE_FREE:
      if (category != CATEGORY_BATTLE) return "";
      return mode.allow_different_title != 0 ? "node/button/NodeButtonListItemBattleFree.csb"
                                             : "node/button/NodeButtonListItemBattleFreeNeo.csb";
    case MODE_TYPE_RANK:
      return category == CATEGORY_BATTLE ? "node/button/NodeButtonListItemBattleRank.csb" : "";
    case MODE_TYPE_QUEST:
      return category == CATEGORY_QUEST ? "node/button/NodeButtonListItemQuest.csb" : "";
    case MODE_TYPE_EVENT:
      return category == CATEGORY_EVENT ? "node/button/NodeButtonListItemBattleEvent.csb" : "";
    default:
      return "";
  }
}

int DuelModeSelectScene::getEventIconType(const MatchModeInfo& mode) {
  if (mode.period_status != 0) return mode.period_status == 1 ? 3 : 4;
  if (isEntered(mode)) return 2;
  return isFull(mode) ? 1 : 0;
}

DuelModeSelectScene::EventWindowType DuelModeSelectScene::getEventWindowType(const MatchModeInfo& mode) {
  if (mode.period_status != 0) return mode.period_status == 1 ? EVENT_WINDOW_TYPE_BATTLE : EVENT_WINDOW_TYPE_CLOSED;
  if (isEntered(mode)) return EVENT_WINDOW_TYPE_ENTERED;
  if (isFull(mode)) return EVENT_WINDOW_TYPE_CLOSED;
  return mode.use_item_type == 1 || mode.use_item_type == 2 ? EVENT_WINDOW_TYPE_ENTRY_COST : EVENT_WINDOW_TYPE_ENTRY;
}

engine::Node* DuelModeSelectScene::createListItem(const MatchModeInfo& mode) {
  const std::string layout = getListItemLayout(mode, m_category);
  if (layout.empty()) return nullptr;
  auto* row = GameCSLoader::createNode<BattleListItemButtonNode*>(layout);
  if (!row) return nullptr;
  row->setModeName(mode.name);
  const MatchModeInfo copy = mode;
  switch (mode.type) {
    case MODE_TYPE_RANK:
      if (auto* rank = dynamic_cast<BattleRankListItemButtonNode*>(row)) rank->setRestDate(mode.finish);
      break;
    case MODE_TYPE_QUEST:
      if (auto* quest = dynamic_cast<QuestListItemButtonNode*>(row)) {
        quest->setVisibleNewIcon(false);
        quest->setIconInfo(mode.is_clear == 1 ? ICON_INFO_CLEARED : ICON_INFO_NOT_CLEARED);
      }
      row->setClickCallback([this, copy](BaseButtonNode*) { openQuestWindow(copy); });
      return row;
    case MODE_TYPE_EVENT:
      if (auto* event = dynamic_cast<EventListItemButtonNode*>(row)) {
        event->setIconType(getEventIconType(mode));
        event->setRestDate(mode.finish);
      }
      row->setClickCallback([this, copy](BaseButtonNode*) { openEventWindow(copy); });
      return row;
    default:
      break;
  }
  row->setClickCallback([this, copy](BaseButtonNode*) { gotoDeckSelect(copy); });
  return row;
}

void DuelModeSelectScene::openQuestWindow(const MatchModeInfo& mode) {
  if (!m_questWindow) {
    m_questWindow = GameCSLoader::createNode<DuelQuestWindowLayer*>(DuelQuestWindowLayer::CSB_FILE_PATH);
    if (!m_questWindow) return;
    addChild(m_questWindow, Z_ORDER_WINDOW);
  }
  m_questWindow->setTitle(mode.name);
  m_questWindow->setText(mode.explain);
  m_questWindow->setStartCallback([this, mode] { gotoDeckSelect(mode); });
  m_questWindow->setCancelCallback([this] { dispTutorialMask(TUTORIAL_MASK_MENU_ITEM); });
  m_questWindow->open();
  dispTutorialMask(TUTORIAL_MASK_NONE);
}

DuelEventWindowLayer* DuelModeSelectScene::getEventWindow(EventWindowType type) const {
  auto it = m_eventWindows.find(type);
  return it == m_eventWindows.end() ? nullptr : it->second;
}

void DuelModeSelectScene::openEventWindow(const MatchModeInfo& mode) {
  const EventWindowType type = getEventWindowType(mode);
  DuelEventWindowLayer* window = getEventWindow(type);
  if (!window) {
    window = GameCSLoader::createNode<DuelEventWindowLayer*>(eventWindowPath(type));
    if (!window) return;
    addChild(window, Z_ORDER_WINDOW);
    m_eventWindows[type] = window;
  }
  window->setTitle(mode.name);
  window->setText(mode.explain);
  if (type == EVENT_WINDOW_TYPE_ENTRY_COST) {
    std::string icon;
    int held = 0;
    const int id = CustomStringUtil::toInt(mode.use_item_id);
    if (mode.use_item_type == 1) {
      const UserData* user = GameDataManager::getInstance()->getUserData();
      switch (id) {
        case POINT_TYPE_MEDAL:
          icon = "images/parts/display/icon_item_medal.png";
          held = user->getMedal();
          break;
        case POINT_TYPE_EXP:
          icon = "images/parts/display/icon_item_exp.png";
          held = user->getExp();
          break;
        case POINT_TYPE_GEM:
          icon = "images/parts/display/icon_varkegem.png";
          held = user->getGem();
          break;
        default:
          break;
      }
    } else {
      ClientDatabaseManager* db = ClientDatabaseManager::getInstance();
      std::unique_ptr<ItemData> item(db->getHoldItemById(id));
      if (item) {
        icon = item->getIconPath();
        held = item->getCount();
      } else if ((item = std::unique_ptr<ItemData>(db->getItem(id)))) {
        icon = item->getIconPath();
      }
    }
    window->setUseItem(icon, mode.use_item_value, held);
  }
  if (type == EVENT_WINDOW_TYPE_BATTLE) {
    window->setBattleNum(mode.battle_count, mode.battle_limit);
    window->setRank(mode.rank);
    window->setScore(mode.score);
    window->setDivisionNum(mode.division, mode.division_total);
  }
  window->setStartCallback([this, mode] { gotoDeckSelect(mode); });
  window->open();
}

void DuelModeSelectScene::gotoDeckSelect(const MatchModeInfo& mode) {
  DeckSelectArgs deck;
  deck.modeId = mode.mode_id;
  deck.regulation.emplace(&mode);
  switch (mode.type) {
    case MODE_TYPE_RANK:
      deck.duelModeType = MODE_TYPE_RANK;
      deck.value = m_rankPoint;
      break;
    case MODE_TYPE_EVENT:
      deck.duelModeType = MODE_TYPE_EVENT;
      deck.eventName = mode.name;
      deck.entered = isEntered(mode);
      break;
    default:
      deck.duelModeType = mode.type;
      break;
  }
  doReplaceScene();
  SceneArgs args;
  args.payload = deck;
  openScene(SceneId::DeckSelect, args);
}

void DuelModeSelectScene::setDisplayMessage(const std::string& text) {
  if (!m_displayMessage) return;
  engine::Node* frame = m_displayMessage->getChildByName("Frame");
  auto* label = frame ? dynamic_cast<engine::ui::Text*>(frame->getChildByName("LabelText")) : nullptr;
  if (!label) return;
  label->setString(text);
  m_displayMessage->setVisible(true);
}

void DuelModeSelectScene::dispTutorialMask(TutorialMaskType type) {
  if (!isTutorialDuelStep()) return;
  if (m_tutorialMask) {
    m_tutorialMask->removeFromParent();
    m_tutorialMask = nullptr;
  }
  const char* path = nullptr;
  if (type == TUTORIAL_MASK_QUEST_TAB) path = "layer/tutorial/LayerStep1000_QuestTab.csb";
  if (type == TUTORIAL_MASK_MENU_ITEM && m_category == CATEGORY_QUEST) {
    path = "layer/tutorial/LayerStep1000_TutorialMenuItem.csb";
  }
  if (!path) return;
  m_tutorialMask = GameCSLoader::createNode(path);
  if (m_tutorialMask) addChild(m_tutorialMask, Z_ORDER_TUTORIAL_MASK);
}

void DuelModeSelectScene::doReplaceScene() {
  if (m_contentsLayer) {
    if (auto* back = dynamic_cast<BaseButtonNode*>(m_contentsLayer->getChildByName("BackButton"))) {
      back->setEnabledTouch(false);
    }
  }
  if (m_listView) m_listView->disabledListButton();
}
