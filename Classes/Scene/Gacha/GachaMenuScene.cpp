/*
 * Turns the server's offer list into pack pages and rows, and carries one chosen offer through to
 * the pack opening. Entering the scene requests the list, then downloads the pack icons, then
 * builds pages, pictures and rows in that order, since each reads what the step before made. A tap
 * on a row sets m_selectedItem, which the availability check and the exchange then read. The
 * exchange stores the drawn records, and gotoOpenScene turns them into cards for the next scene.
 */
#include "Scene/Gacha/GachaMenuScene.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "Base/Log.h"
#include "Core/CustomStringUtil.h"
#include "Core/GameCSLoader.h"
#include "Core/SoundManager.h"
#include "Core/SystemText.h"
#include "Engine/Sprite.h"
#include "GameData/CardData.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Download/ResourceManager.h"
#include "GameData/GameDataManager.h"
#include "GameData/ItemData.h"
#include "GameData/Network/PackApi.h"
#include "GameData/PackData.h"
#include "Scene/Gacha/PackOpenArgs.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Layer/BgGachaLayer.h"
#include "Widget/Window/CheckWindowLayer.h"
#include "Widget/List/GachaTicketListItemButtonNode.h"
#include "Widget/Window/GachaUseTicketWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/List/PageViewNode.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/Tutorial/TutorialManager.h"

const char* const GachaMenuScene::CONTENTS_CSB_FILE_PATH = "layer/contents/LayerContentsGacha.csb";
const char* const GachaMenuScene::ITEM_CSB_FILE_PATH = "node/button/NodeButtonListItemGachaTicket.csb";
const char* const GachaMenuScene::TUTORIAL_MASK_CSB_FILE_PATH = "layer/tutorial/LayerStep4000_SelectPackUI.csb";
const char* const GachaMenuScene::GEM_ICON_PATH = "images/parts/display/icon_varkegem.png";
const char* const GachaMenuScene::PACK_ICON_RESOURCE = "images/pack_icon";

namespace {

// Varke gems among the point types.
const int kPointTypeGem = 2;
// The mask over the pack screen is handled only while the user's tutorial step equals this value.
const int kTutorialStepPack = 4000;

}  // namespace

// Gem offers carry a null item, for which delete does nothing.
GachaMenuScene::GachaItemData::~GachaItemData() { delete item; }

GachaMenuScene::GachaData::~GachaData() {
  for (GachaItemData* offer : m_items) delete offer;
}

// Looks for the first offer of a greater order and inserts before it, or at the end if there is
// none. With orders 1, 3, 3 a new 2 goes before the first 3, and a new 3 goes last. The page owns
// the offer from here on.
void GachaMenuScene::GachaData::addItem(GachaItemData* offer) {
  const auto later =
      std::find_if(m_items.begin(), m_items.end(), [offer](const GachaItemData* o) { return o->order > offer->order; });
  m_items.insert(later, offer);
}

GachaMenuScene* GachaMenuScene::create(int packId) {
  auto* scene = new GachaMenuScene();
  if (scene->init(packId)) {
    scene->autorelease();
    return scene;
  }
  delete scene;
  return nullptr;
}

GachaMenuScene::~GachaMenuScene() {
  // Pages and offers hold plain pointers into m_packs, so they go before the packs do.
  clearGachaList();
  for (PackData* pack : m_packs) delete pack;
}

bool GachaMenuScene::init(int packId) {
  if (!BaseCsdScene::init()) return false;
  m_initialPackId = packId;
  m_background.reset(GameCSLoader::createNode<BgGachaLayer*>(BgGachaLayer::CSB_FILE_PATH));
  m_contentsLayer.reset(GameCSLoader::createNode(CONTENTS_CSB_FILE_PATH));
  m_ticketWindow.reset(GameCSLoader::createNode<GachaUseTicketWindowLayer*>(GachaUseTicketWindowLayer::CSB_FILE_PATH));
  m_checkWindow.reset(GameCSLoader::createNode<CheckWindowLayer*>(CheckWindowLayer::CSB_FILE_PATH));
  m_messageWindow.reset(GameCSLoader::createNode<MessageWindowLayer*>(MessageWindowLayer::CSB_FILE_PATH));
  // Each part is added only if its layout gave a node; the methods below test the same pointers
  // again before using them.
  if (m_background) addChild(m_background.get(), Z_ORDER_BACKGROUND);
  if (m_contentsLayer) addChild(m_contentsLayer.get(), Z_ORDER_CONTENTS);
  if (m_ticketWindow) addChild(m_ticketWindow.get(), Z_ORDER_WINDOW);
  if (m_checkWindow) addChild(m_checkWindow.get(), Z_ORDER_MESSAGE_WINDOW);
  if (m_messageWindow) addChild(m_messageWindow.get(), Z_ORDER_MESSAGE_WINDOW);

  if (m_background) {
    if (PageViewNode* pages = m_background->getTitlePageView()) {
      // Turning a page changes only which pack's offers are listed, so the rows are rebuilt and
      // the pages stay.
      pages->setTurningCallback([this](int) { setupGachaItemList(); });
    }
    if (BaseButtonNode* allCards = m_background->getGoToAllCardButton()) {
      allCards->setClickCallback([this](BaseButtonNode*) {
        const GachaData* page = getCurrentGachaData();
        SceneArgs args;
        // The card list opens at the pack now shown, or at no particular pack while there are no
        // pages.
        args.value = page ? page->getPack()->getPackId() : INVALID_PACK_ID;
        doReplaceScene();
        openScene(SceneId::AllCard, args);
      });
    }
  }
  // Filled once and kept for the life of the scene: clearGachaList leaves it alone, so rebuilt
  // pages can point into it again.
  m_packs = ClientDatabaseManager::getInstance()->getPackList();
  // Stays up through the list request and the icon download; a failed or empty answer, or the end
  // of the download, takes it down.
  NetworkIndicator::getInstance()->setVisible(true, this);
  SoundManager::getInstance()->playBgm("tarvo_menu", 1.0f);
  return true;
}

void GachaMenuScene::onEnterTransitionDidFinish() {
  BaseCsdScene::onEnterTransitionDidFinish();
  getPackItemList();
}

// Called before each openScene in this class, so that the card button and the offer rows cannot
// start a second change of scene.
void GachaMenuScene::doReplaceScene() {
  if (!m_background) return;
  if (BaseButtonNode* allCards = m_background->getGoToAllCardButton()) allCards->setEnabledTouch(false);
  if (ScrollViewNode* list = m_background->getGachaListView()) list->disabledListButton();
}

void GachaMenuScene::getPackItemList() {
  // The old pages go before the request is sent, so no row of an outdated list can be tapped while
  // the answer is awaited.
  clearGachaList();
  PackGetListRequestData request;
  PackApi::getInstance()->requestGetList(request, m_life.wrap([this](const PackGetListResponseData& answer) {
    if (answer.code != NetworkClient::CODE_SUCCESS) {
      NetworkIndicator::getInstance()->setVisible(false, this);
      openMessageWindow(answer.message);
      return;
    }
    if (answer.items.empty()) {
      NetworkIndicator::getInstance()->setVisible(false, this);
      if (!m_messageWindow) return;
      m_messageWindow->setText(SystemText::get("ST_MSG_PACK_LIST_NONE"));
      // With no pack on offer this scene has nothing to show, so closing the message leads back to
      // the main scene.
      m_messageWindow->setClosedCallback([this](BaseWindowNode*) {
        doReplaceScene();
        openScene(SceneId::Main);
      });
      m_messageWindow->open();
      return;
    }
    // Kept in a member because createGachaList reads the entries only after the icons have been
    // downloaded.
    m_packItems = answer.items;
    downloadPackIcon();
  }));
}

void GachaMenuScene::downloadPackIcon() {
  ResourceManager* resources = ResourceManager::getInstance();
  resources->registerTargetResource(PACK_ICON_RESOURCE);
  resources->setDownloadEndCallback(
      m_life.wrap([this](ResourceManager*, const ResourceManager::DownloadResult& result) {
        NetworkIndicator::getInstance()->setVisible(false, this);
        if (result.result == ResourceManager::DownloadResult::SUCCESS) {
          // The order matters: the pictures are made from m_gachaList, and the rows from the page
          // the view then stands on.
          createGachaList();
          setupTitlePageView();
          setupGachaItemList();
        }
        // Runs after a failed download too; only the building of the list depends on success.
        TutorialManager::getInstance()->open(TutorialManager::TUTORIAL_ID_GACHA, this,
                                             m_life.wrap([this](bool) { dispTutorialMask(TUTORIAL_MASK_SHOW); }),
                                             Z_ORDER_TUTORIAL_MASK);
      }));
  resources->startDownload(this, true);
}

// Rebuilds the pages from m_packItems. An entry is dropped if its pack is unknown, if its ticket
// is not held in sufficient number, or if it is paid with points other than gems. A page is made
// only when an offer passes, so no page is ever empty.
void GachaMenuScene::createGachaList() {
  clearGachaList();
  for (const PackResponseItemData& entry : m_packItems) {
    PackData* pack = getPackData(entry.pack_id);
    if (!pack) continue;
    ItemData* held = nullptr;
    if (entry.consume_type == CONSUME_TYPE_ITEM) {
      held = ClientDatabaseManager::getInstance()->getHoldItemById(entry.consume_id);
      // A ticket offer needs enough tickets for one draw: at a price of 3 with 2 held it is left
      // out. Gem offers are listed whatever the balance. The item is owned here until an offer
      // takes it, so it is deleted on this way out.
      if (!held || held->getCount() < entry.consume_value) {
        delete held;
        continue;
      }
    } else if (entry.consume_type != CONSUME_TYPE_POINT || entry.consume_id != kPointTypeGem) {
      continue;
    }
    auto* offer = new GachaItemData();
    offer->id = entry.offer_id;
    offer->articleName = entry.name;
    offer->explain = entry.explain;
    offer->consumeType = static_cast<ConsumeType>(entry.consume_type);
    offer->consumeId = entry.consume_id;
    offer->consumeValue = entry.consume_value;
    offer->order = entry.order;
    offer->limit = entry.limit;
    offer->count = entry.count;
    offer->start = entry.start;
    offer->finish = entry.finish;
    offer->pack = pack;
    offer->item = held;
    // getGachaData cannot return null here, since the pack was already found above.
    getGachaData(entry.pack_id)->addItem(offer);
  }
}

void GachaMenuScene::setupTitlePageView() {
  PageViewNode* pages = m_background ? m_background->getTitlePageView() : nullptr;
  if (!pages) return;
  pages->setLoopable(true);
  pages->removeAllPages();
  for (const GachaData* page : m_gachaList) {
    const std::string graphics = page->getPack()->getGraphics();
    engine::Sprite* picture = engine::Sprite::create(std::string(PACK_ICON_RESOURCE) + "/" + graphics + ".png");
    // A missing picture gets an empty sprite instead of being skipped: page numbers are used as
    // indices into m_gachaList, and a gap would list another pack's offers.
    if (!picture) picture = engine::Sprite::create();
    picture->setName(graphics);
    pages->addPage(picture);
  }
  // A pack without a page gives index 0, so the view then opens on the first one.
  if (m_initialPackId != INVALID_PACK_ID) pages->jumpIndex(getGachaIndex(m_initialPackId));
}

// Null only when there are no pages. An index outside the list is clamped: with three pages, -1
// gives the first and 5 gives the last. Without a page view the first page counts as current.
GachaMenuScene::GachaData* GachaMenuScene::getCurrentGachaData() const {
  if (m_gachaList.empty()) return nullptr;
  PageViewNode* pages = m_background ? m_background->getTitlePageView() : nullptr;
  const int index = pages ? pages->getCurrentPageIndex() : 0;
  if (index < 0) return m_gachaList.front();
  if (index >= static_cast<int>(m_gachaList.size())) return m_gachaList.back();
  return m_gachaList[index];
}

void GachaMenuScene::setupGachaItemList() {
  ScrollViewNode* list = m_background ? m_background->getGachaListView() : nullptr;
  if (!list) return;
  list->removeAllContent();
  list->setCellSize(550, 100);
  const GachaData* page = getCurrentGachaData();
  if (!page) return;
  int row = 0;
  for (GachaItemData* offer : page->getItems()) {
    // The row number grows only when an item was made, so a failed one leaves no gap.
    if (engine::Node* item = createGachaItemListItem(offer)) list->setContent(row++, 0, item);
  }
}

std::string GachaMenuScene::iconPathOf(const GachaItemData& offer) const {
  return offer.item ? offer.item->getIconPath() : GEM_ICON_PATH;
}

// The ticket count is the one read when the list was built; the gem balance is read at the time of
// the call.
int GachaMenuScene::heldAmountOf(const GachaItemData& offer) const {
  return offer.item ? offer.item->getCount() : GameDataManager::getInstance()->getUserData()->getGem();
}

engine::Node* GachaMenuScene::createGachaItemListItem(GachaItemData* offer) {
  auto* row = GameCSLoader::createNode<GachaTicketListItemButtonNode*>(ITEM_CSB_FILE_PATH);
  if (!row) return nullptr;
  row->setArticleName(offer->articleName);
  row->setItemIconPath(iconPathOf(*offer));
  row->setItemConsumeNum(offer->consumeValue);
  row->setItemNum(heldAmountOf(*offer));
  // Worked out wide: the server's count may be anything.
  const long long rest = static_cast<long long>(offer->limit) - offer->count;
  row->setLimit(offer->limit < 1 ? std::string()
                                 : SystemText::getWithFormat(
                                       "ST_MSG_INFO_ARTICLE_REST",
                                       static_cast<int>(std::min<long long>(rest, std::numeric_limits<int>::max()))));
  row->setRestDate(offer->finish);
  // The row keeps a plain pointer to the offer, so rows must be removed before their offers are
  // deleted, as clearGachaList does.
  row->setClickCallback([this, offer](BaseButtonNode*) { openUseWindow(offer); });
  return row;
}

void GachaMenuScene::openUseWindow(GachaItemData* offer) {
  if (!m_ticketWindow || !offer) return;
  m_ticketWindow->setExplain(offer->explain);
  m_ticketWindow->setItemIconPath(iconPathOf(*offer));
  m_ticketWindow->setItemConsumeNum(offer->consumeValue);
  m_ticketWindow->setItemNum(heldAmountOf(*offer));
  const std::string text = SystemText::get(offer->consumeType == CONSUME_TYPE_ITEM ? "ST_MSG_CHECK_PACK_TICKET"
                                                                                    : "ST_MSG_CHECK_PACK_VARKEGEM");
  // From here on the choice lives in the member, because the confirm window and both requests are
  // not handed the offer.
  m_selectedItem = offer;
  // The text is captured by value, since the callback runs after this method has returned. OK goes
  // on to the second window; any other event brings back the tutorial mask hidden below.
  m_ticketWindow->setEventCallback([this, text](OkCancelWindowNode*, const OkCancelWindowNode::EventType& type) {
    if (type == OkCancelWindowNode::EVENT_TYPE_OK) {
      openConfirmWindow(text);
    } else {
      dispTutorialMask(TUTORIAL_MASK_SHOW);
    }
  });
  m_ticketWindow->open();
  dispTutorialMask(TUTORIAL_MASK_HIDE);
}

void GachaMenuScene::openConfirmWindow(const std::string& text) {
  if (!m_checkWindow) return;
  m_checkWindow->setText(text);
  m_checkWindow->setEventCallback([this](OkCancelWindowNode*, const OkCancelWindowNode::EventType& type) {
    if (type == OkCancelWindowNode::EVENT_TYPE_OK) checkAvailable();
  });
  m_checkWindow->open();
}

void GachaMenuScene::openMessageWindow(const std::string& text) {
  if (!m_messageWindow) return;
  m_messageWindow->setText(text);
  m_messageWindow->open();
}

// First of two chained requests. On success the indicator stays up, because exchange follows at
// once and its answer takes it down.
void GachaMenuScene::checkAvailable() {
  if (!m_selectedItem) return;
  NetworkIndicator::getInstance()->setVisible(true, this);
  PackIsAvailableRequestData request;
  request.offer_id = m_selectedItem->id;
  PackApi::getInstance()->requestIsAvailable(request, m_life.wrap([this](const PackIsAvailableResponseData& answer) {
    if (answer.code == NetworkClient::CODE_SUCCESS) {
      exchange();
      return;
    }
    NetworkIndicator::getInstance()->setVisible(false, this);
    openMessageWindow(answer.message);
  }));
}

void GachaMenuScene::exchange() {
  if (!m_selectedItem) return;
  PackExchangeRequestData request;
  request.offer_id = m_selectedItem->id;
  PackApi::getInstance()->requestExchange(request, m_life.wrap([this](const PackExchangeResponseData& answer) {
    if (answer.code != NetworkClient::CODE_SUCCESS) {
      NetworkIndicator::getInstance()->setVisible(false, this);
      openMessageWindow(answer.message);
      return;
    }
    ClientDatabaseManager* database = ClientDatabaseManager::getInstance();
    // The database must be updated before gotoOpenScene, which reads the drawn cards and their
    // hold counts back from it.
    database->updateUserCardState(answer.user_card_state);
    database->updateUserCardGrowth(answer.user_card_growth);
    database->updateUserItem(answer.user_item);
    if (m_selectedItem->consumeType == CONSUME_TYPE_POINT && m_selectedItem->consumeId == kPointTypeGem) {
      // The server's balance replaces the local one; nothing is subtracted here, so the two cannot
      // drift apart.
      GameDataManager::getInstance()->getUserData()->setGem(answer.after_value);
    }
    m_drawnRecords = answer.user_card_state;
    m_present = answer.attach_type > 0;
    gotoOpenScene();
  }));
}

// Builds one card object for each drawn record, in the order drawn, and opens the pack opening
// with them. Records name cards only by number, so the cards themselves are first fetched from the
// database.
void GachaMenuScene::gotoOpenScene() {
  using Numbers = std::pair<int, int>;
  const auto numbersOf = [](const UserCardStateRecord& record) {
    return Numbers(CustomStringUtil::toInt(record.card_id), CustomStringUtil::toInt(record.subspecies_no));
  };
  // Every drawn card read at once: a draw may list thousands.
  std::vector<Numbers> drawn;
  for (const UserCardStateRecord& record : m_drawnRecords) drawn.push_back(numbersOf(record));
  // unique drops only neighbouring repeats, so the numbers have to be sorted first.
  std::sort(drawn.begin(), drawn.end());
  drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
  std::map<Numbers, std::unique_ptr<CardData>> held;
  for (CardData* card : ClientDatabaseManager::getInstance()->getHoldCardList(drawn)) {
    // Takes ownership at once, so a card whose numbers are already in the map is freed instead of
    // leaked.
    std::unique_ptr<CardData> owned(card);
    // A character card comes first and is the one kept, as for one card alone.
    held.emplace(Numbers(owned->getCardId(), owned->getSubspeciesNo()), std::move(owned));
  }
  auto cards = std::make_shared<std::vector<std::unique_ptr<CardData>>>();
  // Counts the copies already met on the walk from the last record to the first, which are those
  // drawn later. If the player now holds 5 of a card drawn three times, the last copy shows 5 - 0
  // = 5, the one before it 4 and the first 3.
  std::map<Numbers, int> laterCopies;
  for (auto it = m_drawnRecords.rbegin(); it != m_drawnRecords.rend(); ++it) {
    const Numbers numbers = numbersOf(*it);
    const auto found = held.find(numbers);
    // A record whose card was not found among the held ones is left out of the opening.
    if (found == held.end()) continue;
    // A clone for each copy, because every copy carries its own hold count.
    std::unique_ptr<CardData> card(found->second->clone());
    // Each copy shows the count the player had right after drawing it.
    int& later = laterCopies[numbers];
    card->setHoldCount(card->getHoldCount() - later);
    ++later;
    cards->push_back(std::move(card));
  }
  // The walk went backwards, so this restores the order of drawing.
  std::reverse(cards->begin(), cards->end());
  doReplaceScene();
  NetworkIndicator::getInstance()->setVisible(false, this);
  // With no card to show, the scene is opened afresh at the pack it started with, which also
  // requests a new list.
  if (cards->empty()) {
    SceneArgs args;
    args.value = m_initialPackId;
    openScene(SceneId::Gacha, args);
    return;
  }
  PackOpenArgs open;
  // The pack of the first card is passed on; the starting pack stands in when that card has none.
  open.packId = cards->front()->getPackData() ? cards->front()->getPackData()->getPackId() : m_initialPackId;
  // Shared, because the arguments are copied into the payload below and a vector of unique_ptr
  // cannot be copied.
  open.cards = cards;
  open.present = m_present;
  SceneArgs args;
  args.value = open.packId;
  args.payload = open;
  openScene(SceneId::PackOpen, args);
}

// Finds the pack's page or appends a new one, so pages stand in the order in which their packs
// first appear among the accepted offers. Null only for a pack that is not in m_packs.
GachaMenuScene::GachaData* GachaMenuScene::getGachaData(int packId) {
  for (GachaData* page : m_gachaList) {
    if (page->getPack()->getPackId() == packId) return page;
  }
  PackData* pack = getPackData(packId);
  if (!pack) return nullptr;
  m_gachaList.push_back(new GachaData(pack));
  return m_gachaList.back();
}

PackData* GachaMenuScene::getPackData(int packId) const {
  for (PackData* pack : m_packs) {
    if (pack->getPackId() == packId) return pack;
  }
  return nullptr;
}

// An unknown pack gives 0, the same as the first page, so the result does not tell whether the
// pack was found.
int GachaMenuScene::getGachaIndex(int packId) const {
  for (size_t i = 0; i < m_gachaList.size(); ++i) {
    if (m_gachaList[i]->getPack()->getPackId() == packId) return static_cast<int>(i);
  }
  return 0;
}

void GachaMenuScene::clearGachaList() {
  // Points into the pages deleted below, so it is cleared with them; checkAvailable and exchange
  // do nothing while it is null.
  m_selectedItem = nullptr;
  // Rows go first, as their click callbacks hold pointers to the offers.
  if (m_background && m_background->getGachaListView()) m_background->getGachaListView()->removeAllContent();
  for (GachaData* page : m_gachaList) delete page;
  m_gachaList.clear();
}

void GachaMenuScene::dispTutorialMask(TutorialMaskType type) {
  if (GameDataManager::getInstance()->getUserData()->getTutorialStep() != kTutorialStepPack) return;
  // Any mask already there is removed first, so showing twice still leaves a single one, and
  // hiding needs nothing more than this.
  if (m_tutorialMask) {
    removeChild(m_tutorialMask, true);
    m_tutorialMask = nullptr;
  }
  if (type != TUTORIAL_MASK_SHOW) return;
  m_tutorialMask = GameCSLoader::createNode(TUTORIAL_MASK_CSB_FILE_PATH);
  if (m_tutorialMask) addChild(m_tutorialMask, Z_ORDER_TUTORIAL_MASK);
}
