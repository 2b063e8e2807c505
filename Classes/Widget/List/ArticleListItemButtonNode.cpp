/*
 * Fills a shop row by handing each value to a named part under the row's button; a missing part is
 * skipped.
 */
#include "Widget/List/ArticleListItemButtonNode.h"

#include "Core/MoneyString.h"
#include "Widget/Card/ItemBaseInfoNode.h"

void ArticleListItemButtonNode::setItem(const ItemData& item) {
  if (auto* info = dynamic_cast<ItemBaseInfoNode*>(getButtonPart("ArticleInfo"))) info->setItemData(item);
}

void ArticleListItemButtonNode::setPoint(int point) {
  // With the separators from MoneyString, 1500 points read "1,500-".
  setPartText("PointValueText", MoneyString(point).getString() + "-");
}

void ArticleListItemButtonNode::setRestNum(const std::string& text) { setPartText("RestText", text); }

void ArticleListItemButtonNode::setRestDate(const std::string& date) { showShopRestDate(date); }
