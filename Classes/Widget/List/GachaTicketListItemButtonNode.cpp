/*
 * Fills a ticket pack's row: name and icon go to the "ItemInfo" part, the limit and the two ticket
 * numbers to texts of their own. The time left follows the shop rows' rule in the base class.
 */
#include "Widget/List/GachaTicketListItemButtonNode.h"

#include "Widget/Card/ItemBaseInfoNode.h"

void GachaTicketListItemButtonNode::setArticleName(const std::string& name) {
  if (auto* info = dynamic_cast<ItemBaseInfoNode*>(getButtonPart("ItemInfo"))) info->setItemName(name);
}

void GachaTicketListItemButtonNode::setItemIconPath(const std::string& path) {
  if (auto* info = dynamic_cast<ItemBaseInfoNode*>(getButtonPart("ItemInfo"))) info->setItemIconPath(path);
}

void GachaTicketListItemButtonNode::setLimit(const std::string& text) { setPartText("RestText", text); }

void GachaTicketListItemButtonNode::setItemConsumeNum(int count) {
  // Parts are found by exact name, so this spelling has to match the one in the layout.
  setPartText("TiketCountText", std::to_string(count));
}

void GachaTicketListItemButtonNode::setItemNum(int count) { setPartText("TiketValueText", std::to_string(count)); }

void GachaTicketListItemButtonNode::setRestDate(const std::string& date) { showShopRestDate(date); }
