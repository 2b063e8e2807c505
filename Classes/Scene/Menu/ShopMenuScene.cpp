/*
 * Sells goods for medals, from the server's list to the finished purchase. init shows the network
 * indicator and asks for the list; the answer fills m_goods, and setupList has m_rows build the
 * buttons with addRow, driven from update. A tap passes through openBuyWindow and
 * openCheckBuyWindow to purchase, handing on the goods id, price and row button. The purchase
 * answer updates the player's medals and the local database, then the affected row, and ends in
 * showMessage. When a limited item is used up, the list is rebuilt after that message is closed.
 */
#include "Scene/Menu/ShopMenuScene.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "Core/GameCSLoader.h"
#include "Core/SoundManager.h"
#include "Core/SystemText.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/GameDataManager.h"
#include "GameData/ItemData.h"
#include "GameData/Network/NetworkClient.h"
#include "GameData/Network/ShopApi.h"
#include "Widget/List/ArticleListItemButtonNode.h"
#include "Widget/Window/ArticleWindowLayer.h"
#include "Widget/Window/CheckWindowLayer.h"
#include "Widget/Layer/HeaderLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/Tutorial/TutorialManager.h"

const char* const ShopMenuScene::LIST_CSB_FILE_PATH = "layer/bg/LayerBgCommonList.csb";
const char* const ShopMenuScene::CONTENTS_CSB_FILE_PATH = "layer/contents/LayerContentsShop.csb";
const char* const ShopMenuScene::ROW_CSB_FILE_PATH = "node/button/NodeButtonListItemArticle.csb";

namespace {

// "" for goods without a stock limit. Worked out wide: the server's count may be anything.
std::string restText(int limit, int count) {
  if (limit <= 0) return std::string();
  // With limit 5 and count 2 the rest is 3. A limit of 2147483647 and a count of -1 give
  // 2147483648, which is cut to the largest int. The lower end needs no cut: the limit is at least
  // 1 here, so the result cannot go below -2147483646.
  const long long rest = static_cast<long long>(limit) - count;
  return SystemText::getWithFormat("ST_MSG_INFO_ARTICLE_REST",
                                   static_cast<int>(std::min<long long>(rest, std::numeric_limits<int>::max())));
}

}  // namespace

bool ShopMenuScene::init() {
  if (!BaseCsdScene::init()) return false;
  m_listView.reset(GameCSLoader::createNode<ScrollViewNode*>(LIST_CSB_FILE_PATH));
  m_contentsLayer.reset(GameCSLoader::createNode(CONTENTS_CSB_FILE_PATH));
  m_articleWindow.reset(GameCSLoader::createNode<ArticleWindowLayer*>(ArticleWindowLayer::CSB_FILE_PATH));
  m_checkWindow.reset(GameCSLoader::createNode<CheckWindowLayer*>(CheckWindowLayer::CSB_FILE_PATH));
  m_messageWindow.reset(GameCSLoader::createNode<MessageWindowLayer*>(MessageWindowLayer::CSB_FILE_PATH));
  if (m_checkWindow) m_checkWindow->setText(SystemText::get("ST_MSG_CHECK_PURCHASE"));
  if (m_listView) addChild(m_listView.get(), Z_ORDER_BACKGROUND);
  if (m_contentsLayer) addChild(m_contentsLayer.get(), Z_ORDER_CONTENTS);
  if (m_articleWindow) addChild(m_articleWindow.get(), Z_ORDER_WINDOW);
  if (m_checkWindow) addChild(m_checkWindow.get(), Z_ORDER_MESSAGE_WINDOW);
  if (m_messageWindow) addChild(m_messageWindow.get(), Z_ORDER_MESSAGE_WINDOW);
  NetworkIndicator::getInstance()->setVisible(true, this);
  getList();
  SoundManager::getInstance()->playBgm("tarvo_menu", 1.0f);
  return true;
}

void ShopMenuScene::doReplaceScene() {
  // Rows still to come would take touches again.
  m_rows.stop();
  if (m_listView) m_listView->disabledListButton();
}

void ShopMenuScene::update(float dt) {
  BaseCsdScene::update(dt);
  // setupList only hands m_rows a count and a function; this call is what keeps it going from
  // frame to frame.
  m_rows.update();
}

void ShopMenuScene::getList() {
  ShopGetListRequestData request;
  ShopApi::getInstance()->requestGetList(request, m_life.wrap([this](const ShopGetListResponseData& answer) {
    NetworkIndicator::getInstance()->setVisible(false, this);
    if (answer.code != NetworkClient::CODE_SUCCESS) {
      showMessage(answer.message, nullptr);
      return;
    }
    // Kept as a member because addRow reads it by index later, when the answer may be gone.
    m_goods = answer.items;
    setupList();
    TutorialManager::getInstance()->open(HELP_ID, this, Z_ORDER_TUTORIAL_MASK);
  }));
}

void ShopMenuScene::setupList() {
  if (!m_listView) return;
  m_listView->removeAllContent();
  m_listView->setCellSize(550, 100);
  m_rows.start(m_goods.size(), [this](size_t i) { addRow(i); });
}

void ShopMenuScene::addRow(size_t i) {
  const ShopGetListResponseItemData& goods = m_goods[i];
  auto* row = GameCSLoader::createNode<ArticleListItemButtonNode*>(ROW_CSB_FILE_PATH);
  if (!row) return;
  const ItemData item(goods.goods_id, ITEM_TYPE_NONE, "", goods.name, goods.explain, goods.icon, 0);
  row->setItem(item);
  row->setPoint(goods.price);
  row->setRestNum(restText(goods.limit, goods.count));
  row->setRestDate(goods.finish);
  // Copied out like item, because goods refers into m_goods, whose elements eraseShopList moves or
  // removes while the button may still be there.
  const int price = goods.price;
  row->setClickCallback([this, item, price](BaseButtonNode* button) { openBuyWindow(item, price, button); });
  m_listView->setContent(static_cast<int>(i), 0, row);
}

void ShopMenuScene::openBuyWindow(const ItemData& item, int price, BaseButtonNode* row) {
  if (!m_articleWindow) return;
  m_articleWindow->setItemData(item);
  m_articleWindow->setPoint(price);
  // Exactly enough is enough: with a price of 300, 300 medals enable the button and 299 do not.
  m_articleWindow->setEnabledButton(GameDataManager::getInstance()->getUserData()->getMedal() >= price);
  const int goodsId = item.getId();
  m_articleWindow->setUsePointCallback([this, goodsId, price, row] { openCheckBuyWindow(goodsId, price, row); });
  m_articleWindow->open();
}

void ShopMenuScene::openCheckBuyWindow(int goodsId, int price, BaseButtonNode* row) {
  if (!m_checkWindow) return;
  // Set anew for each opening, so that OK buys the goods chosen last.
  m_checkWindow->setEventCallback([this, goodsId, price, row](OkCancelWindowNode*,
                                                              const OkCancelWindowNode::EventType& type) {
    if (type != OkCancelWindowNode::EVENT_TYPE_OK) return;
    NetworkIndicator::getInstance()->setVisible(true, this);
    purchase(goodsId, price, row);
  });
  m_checkWindow->open();
}

void ShopMenuScene::purchase(int goodsId, int price, BaseButtonNode* row) {
  ShopPurchaseRequestData request;
  request.goods_id = goodsId;
  // The row belongs to the list, which is rebuilt only after this answer's message: kept alive meanwhile.
  auto keptRow = std::make_shared<RetainedRef<BaseButtonNode>>();
  keptRow->reset(row);
  ShopApi::getInstance()->requestPurchase(
      request, m_life.wrap([this, price, keptRow](const ShopPurchaseResponseData& answer) {
        NetworkIndicator::getInstance()->setVisible(false, this);
        if (answer.code != NetworkClient::CODE_SUCCESS) {
          showMessage(answer.message, nullptr);
          return;
        }
        UserData* user = GameDataManager::getInstance()->getUserData();
        // The server's balance replaces the local one instead of the price being subtracted here.
        // It is set before the button test below, which must see the new value.
        user->setMedal(answer.medal);
        if (getHeader()) getHeader()->updateValue();
        ClientDatabaseManager* db = ClientDatabaseManager::getInstance();
        db->updateUserCardGrowth(answer.user_card_growth);
        db->updateUserCardState(answer.user_card_state);
        db->updateUserItem(answer.user_item);
        // The article window can still be open for another purchase: if the answer leaves 200
        // medals and the price is 300, its button goes off.
        if (m_articleWindow && user->getMedal() < price) m_articleWindow->setEnabledButton(false);
        std::function<void()> onClosed;
        // Goods with a limit of 0 or less have no stock to run out, so neither row nor list
        // changes and onClosed stays empty.
        if (answer.limit > 0) {
          if (answer.count >= answer.limit) {  // none left: limit - count below 1
            eraseShopList(answer.goods_id);
            onClosed = [this] {
              setupList();
              if (m_articleWindow) m_articleWindow->close(false);
            };
          } else if (auto* article = dynamic_cast<ArticleListItemButtonNode*>(keptRow->get())) {
            article->setRestNum(restText(answer.limit, answer.count));
          }
        }
        showMessage(SystemText::get("ST_MSG_RESULT_PURCHASE"), std::move(onClosed));
      }));
}

// Removes the entries with this id from m_goods alone; the rows on screen stay until setupList
// runs. An id that is not there changes nothing.
void ShopMenuScene::eraseShopList(int goodsId) {
  m_goods.erase(std::remove_if(m_goods.begin(), m_goods.end(),
                               [goodsId](const ShopGetListResponseItemData& goods) { return goods.goods_id == goodsId; }),
                m_goods.end());
}

void ShopMenuScene::showMessage(const std::string& text, std::function<void()> onClosed) {
  if (!m_messageWindow) return;
  m_messageWindow->setText(text);
  // Replaced at each call, even by an empty onClosed, so the list rebuild after a sold-out item
  // does not run again when a later message closes.
  m_messageWindow->setClosedCallback([onClosed = std::move(onClosed)](BaseWindowNode*) {
    if (onClosed) onClosed();
  });
  m_messageWindow->open();
}
