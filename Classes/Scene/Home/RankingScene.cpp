/*
 * Fetches the ranked standings once the enter transition has finished and shows them as the
 * player's own figures plus a list of rankers. The fixed parts are built first with blank values;
 * the server's answer then fills m_rankers, the favourite cards and their images are loaded, and
 * only after that is the list started. Rows are added later, from update, and read m_rankers and
 * m_favoriteCards at that time, so neither may be changed while the list is being built.
 */
#include "Scene/Home/RankingScene.h"

#include <cstdio>
#include <utility>

#include "Core/CustomStringUtil.h"
#include "Core/GameCSLoader.h"
#include "Core/SoundManager.h"
#include "Core/SystemText.h"
#include "GameData/DatetimeData.h"
#include "GameData/Download/ResourceManager.h"
#include "GameData/Network/RankingApi.h"
#include "UI/Text.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/List/RankerListItemButtonNode.h"
#include "Widget/List/ScrollViewNode.h"

const char* const RankingScene::CONTENTS_CSB_FILE_PATH = "layer/contents/LayerContentsRanking.csb";
const char* const RankingScene::ROW_CSB_FILE_PATH = "node/button/NodeButtonListItemRanker.csb";

namespace {

const char* const kListCsbFilePath = "layer/bg/LayerBgCommonList.csb";
// The battle tab of the duel mode selection.
const int kModeSelectBattleCategory = 0;

// Gives null when the layer, the frame or the text is absent, or when the node found is no Text,
// so callers need only one check.
engine::ui::Text* frameText(engine::Node* layer, const char* frame, const char* text) {
  engine::Node* parent = layer ? layer->getChildByName(frame) : nullptr;
  return parent ? dynamic_cast<engine::ui::Text*>(parent->getChildByName(text)) : nullptr;
}

// Fills with zeros on the left but does not shorten a longer number: padded(7, 2) gives "07",
// padded(2024, 2) gives "2024".
std::string padded(int value, int width) {
  char digits[16];
  std::snprintf(digits, sizeof(digits), "%0*d", width, value);
  return digits;
}

}  // namespace

RankingScene::~RankingScene() = default;

bool RankingScene::init() {
  if (!BaseCsdScene::init()) return false;
  m_listView.reset(GameCSLoader::createNode<ScrollViewNode*>(kListCsbFilePath));
  m_contentsLayer.reset(GameCSLoader::createNode(CONTENTS_CSB_FILE_PATH));
  m_messageWindow.reset(GameCSLoader::createNode<MessageWindowLayer*>(MessageWindowLayer::CSB_FILE_PATH));
  if (m_contentsLayer) {
    if (auto* back = dynamic_cast<BaseButtonNode*>(m_contentsLayer->getChildByName("BackButton"))) {
      back->setClickCallback([this](BaseButtonNode*) { backToModeSelect(); });
    }
  }
  // These write into m_contentsLayer, so it must exist by now. Until the answer arrives the player
  // sees no date, 0 points and the out-of-ranking text.
  setDate("");
  setRankPoint(0);
  setRanking(0);
  if (m_listView) addChild(m_listView.get(), Z_ORDER_BACKGROUND);
  if (m_contentsLayer) addChild(m_contentsLayer.get(), Z_ORDER_CONTENTS);
  if (m_messageWindow) addChild(m_messageWindow.get(), Z_ORDER_MESSAGE_WINDOW);
  // Shown before the request goes out, which waits for onEnterTransitionDidFinish; the answer
  // handler hides it again.
  NetworkIndicator::getInstance()->setVisible(true, this);
  SoundManager::getInstance()->playBgm("tarvo_menu", 1.0f);
  return true;
}

void RankingScene::onEnterTransitionDidFinish() {
  BaseCsdScene::onEnterTransitionDidFinish();
  getRankingList();
}

void RankingScene::doReplaceScene() {
  // The list must not go on growing while the scene is being replaced, and with the button off a
  // second tap cannot ask for the change again.
  m_rows.stop();
  if (m_contentsLayer) {
    if (auto* back = dynamic_cast<BaseButtonNode*>(m_contentsLayer->getChildByName("BackButton"))) {
      back->setEnabledTouch(false);
    }
  }
}

void RankingScene::backToModeSelect() {
  doReplaceScene();
  SceneArgs args;
  args.value = kModeSelectBattleCategory;
  openScene(SceneId::DuelModeSelect, args);
}

void RankingScene::setDate(const std::string& summaryDate) {
  engine::ui::Text* label = frameText(m_contentsLayer.get(), "DateFrame", "DateText");
  if (!label) return;
  if (summaryDate.empty()) {
    label->setString("");
    return;
  }
  const DatetimeData date(summaryDate);
  // Our own text's fields filled in order; nothing of it is read as a format.
  std::string text = SystemText::get("ST_MSG_RANKING_UPDATE_TIME");
  // Each call uses up the first placeholder still left, so the text must hold year, month, day,
  // hour and minutes in this order. With 2024, 3, 5, 9 and 7 the inserts are "2024", "03", "05",
  // "09" and "07".
  CustomStringUtil::replaceFirst(text, "%04d", padded(date.getYear(), 4));
  for (int field : {date.getMonth(), date.getDay(), date.getHour(), date.getMinutes()}) {
    CustomStringUtil::replaceFirst(text, "%02d", padded(field, 2));
  }
  label->setString(text);
}

void RankingScene::setRankPoint(int points) {
  if (engine::ui::Text* label = frameText(m_contentsLayer.get(), "RankPointFrame", "Number")) {
    label->setString(std::to_string(points));
  }
}

void RankingScene::setRanking(int position) {
  if (engine::ui::Text* label = frameText(m_contentsLayer.get(), "RankFrame", "Number")) {
    // A position below 1 means unranked: 0 gives the out-of-ranking text, 1 gives "1".
    label->setString(position < 1 ? SystemText::get("ST_MSG_RANKING_OUT_OF_RANKING") : std::to_string(position));
  }
}

// The pointer comes from m_favoriteCards, so don't keep it past clearCardList or another load.
const CardData* RankingScene::getCardData(int cardId, int subspeciesNo) const {
  return m_favoriteCards.find(cardId, subspeciesNo);
}

void RankingScene::clearCardList() { m_favoriteCards.clear(); }

void RankingScene::getRankingList() {
  RankingGetListRequestData request;
  RankingApi::getInstance()->requestGetList(request, m_life.wrap([this](const RankingGetListResponseData& answer) {
    NetworkIndicator::getInstance()->setVisible(false, this);
    // On failure only the server's message is shown: no list is started and the figures stay as
    // they were.
    if (answer.code != NetworkClient::CODE_SUCCESS) {
      if (m_messageWindow) {
        m_messageWindow->setText(answer.message);
        m_messageWindow->open();
      }
      return;
    }
    // Copied because the rows are built over later frames, when the answer may be gone.
    m_rankers = answer.list;
    setDate(answer.summary_date);
    setRankPoint(answer.rank_point);
    setRanking(answer.ranking);
    startDownload();
  }));
}

void RankingScene::startDownload() {
  std::vector<std::pair<int, int>> pairs;
  for (const RankingResponseItemData& ranker : m_rankers) {
    // Rankers with an id of 0 or less have no card to load; getCardData gives null for the same
    // ids.
    if (ranker.favorite_card_id > 0) pairs.emplace_back(ranker.favorite_card_id, ranker.favorite_card_subspecies_no);
  }
  if (pairs.empty()) {
    setupList();
    return;
  }
  // Also registers the card images, so it has to come before startDownload below. False means no
  // card was found; the list then starts without a download.
  if (!m_favoriteCards.load(pairs)) {
    setupList();
    return;
  }
  ResourceManager* resources = ResourceManager::getInstance();
  NetworkIndicator::getInstance()->setVisible(true, this);
  // Set before the start, so that even a download that ends at once reaches it.
  resources->setDownloadEndCallback(
      m_life.wrap([this](ResourceManager*, const ResourceManager::DownloadResult& result) {
        if (result.result == ResourceManager::DownloadResult::SUCCESS) setupList();
        NetworkIndicator::getInstance()->setVisible(false, this);
      }));
  resources->startDownload(this, false);
}

void RankingScene::update(float dt) {
  BaseCsdScene::update(dt);
  m_rows.update();
}

void RankingScene::setupList() {
  if (m_listView) {
    m_listView->removeAllContent();
    m_listView->setCellSize(CELL_WIDTH, CELL_HEIGHT);
  }
  // The count is fixed here and addRow indexes m_rankers with it, so the vector must not shrink
  // before the last row is built.
  m_rows.start(m_rankers.size(), [this](size_t i) { addRow(i); });
  if (m_rankers.empty() && m_messageWindow) {
    m_messageWindow->setText(SystemText::get("ST_MSG_NO_RANKER"));
    // With nothing to list, closing the message leaves the scene just as the back button does.
    m_messageWindow->setClosedCallback([this](BaseWindowNode*) { backToModeSelect(); });
    m_messageWindow->open();
  }
}

void RankingScene::addRow(size_t i) {
  const RankingResponseItemData& ranker = m_rankers[i];
  auto* row = GameCSLoader::createNode<RankerListItemButtonNode*>(ROW_CSB_FILE_PATH);
  // A row that cannot be created leaves its own place empty; later rows keep theirs, since the
  // position is the index i.
  if (!row) return;
  row->setPlayerName(ranker.name);
  row->setPlayerRank(ranker.rank);
  row->setPoint(ranker.rank_point);
  row->setRank(ranker.ranking);
  if (const CardData* card = getCardData(ranker.favorite_card_id, ranker.favorite_card_subspecies_no)) {
    row->setFavoriteCard(*card);
  }
  if (m_listView) m_listView->setContent(static_cast<int>(i), 0, row);
}
