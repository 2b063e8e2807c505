#pragma once

#include <vector>

#include "Engine/CreateFunc.h"
#include "GameData/Record/ShopGetListResponseItemData.h"
#include "Scene/BaseCsdScene.h"
#include "Scene/SceneLifeToken.h"
#include "Widget/Kit/RetainedRef.h"
#include "Widget/List/ListRowBuilder.h"

class ArticleWindowLayer;
class BaseButtonNode;
class CheckWindowLayer;
class ItemData;
class MessageWindowLayer;
class ScrollViewNode;
namespace engine {
class Node;
}

// The medal shop: the goods on offer, their detail window and the purchase.
class ShopMenuScene : public BaseCsdScene {
 public:
  static const char* const LIST_CSB_FILE_PATH;
  static const char* const CONTENTS_CSB_FILE_PATH;
  static const char* const ROW_CSB_FILE_PATH;
  static constexpr int HELP_ID = 10000014;

  CREATE_FUNC(ShopMenuScene);

  bool init() override;
  void doReplaceScene() override;
  // The scene base's frame work, then the next rows of the list.
  void update(float dt) override;

  void getList();
  void setupList();
  void openBuyWindow(const ItemData& item, int price, BaseButtonNode* row);
  void openCheckBuyWindow(int goodsId, int price, BaseButtonNode* row);
  void purchase(int goodsId, int price, BaseButtonNode* row);
  // Every entry of that goods id leaves the list.
  void eraseShopList(int goodsId);

  const std::vector<ShopGetListResponseItemData>& getGoods() const { return m_goods; }
  ScrollViewNode* getListView() const { return m_listView.get(); }
  // Rows are built over frames (a shop may offer thousands of goods).
  bool isBuildingList() const { return m_rows.isBuilding(); }
  ArticleWindowLayer* getArticleWindow() const { return m_articleWindow.get(); }
  CheckWindowLayer* getCheckWindow() const { return m_checkWindow.get(); }
  MessageWindowLayer* getMessageWindow() const { return m_messageWindow.get(); }

 protected:
  ShopMenuScene() = default;
  ~ShopMenuScene() override = default;

 private:
  void showMessage(const std::string& text, std::function<void()> onClosed);
  void addRow(size_t i);

  RetainedRef<ScrollViewNode> m_listView;
  RetainedRef<engine::Node> m_contentsLayer;
  RetainedRef<ArticleWindowLayer> m_articleWindow;
  RetainedRef<CheckWindowLayer> m_checkWindow;
  RetainedRef<MessageWindowLayer> m_messageWindow;
  std::vector<ShopGetListResponseItemData> m_goods;
  ListRowBuilder m_rows;
  SceneLifeToken m_life;
};
