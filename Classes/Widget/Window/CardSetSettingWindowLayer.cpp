/*
 * Keeps a scrolling single-choice list in which each pack id owns one switch row. addItem() builds
 * the row and links its switch to select(), which turns the other rows off and records the choice.
 * The item list holds its own reference to each switch, given back by clear() or the destructor.
 * Adding a pack selects nothing, so the selected id stays -1 until select() or a tap.
 */
#include "Widget/Window/CardSetSettingWindowLayer.h"

#include "Core/GameCSLoader.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/List/TextLabelListItemSwitchNode.h"

const char* const CardSetSettingWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowCardSetSetting.csb";
const char* const CardSetSettingWindowLayer::ITEM_CSB_FILE_PATH = "node/switch/NodeSwitchListItemTextLabel.csb";

CardSetSettingWindowLayer::~CardSetSettingWindowLayer() {
  for (ListItemData& data : m_items) data.item->release();
}

void CardSetSettingWindowLayer::onLoaded() {
  OkCancelWindowNode::onLoaded();
  m_scrollView.reset(dynamic_cast<ScrollViewNode*>(getWindowPart("ScrollView")));
  if (m_scrollView) m_scrollView->setMarginSize(8, 8, 10);
}

void CardSetSettingWindowLayer::addItem(int packId, const std::string& label) {
  if (!m_scrollView) return;
  for (ListItemData& data : m_items) {
    if (data.packId == packId) {
      data.item->setTextLabel(label);
      return;
    }
  }
  auto* item = GameCSLoader::createNode<TextLabelListItemSwitchNode*>(ITEM_CSB_FILE_PATH);
  if (!item) return;
  item->setTextLabel(label);
  item->retain();
  item->off();
  item->setTouchEnabled(true);
  // The first switch sets the cell size for the whole list.
  if (m_items.empty()) {
    const engine::Size size = item->getSwitchSize();
    m_scrollView->setCellSize(size.width, size.height);
  }
  // Set after off(), so that initial call can't reach select(). Only turning on counts; rows that
  // select() turns off are ignored here.
  item->setChangeCallback([this, packId](BaseSwitchNode*, bool on) {
    if (on) select(packId, false);
  });
  const int row = static_cast<int>(m_items.size());
  m_scrollView->setContent(row, 0, item);
  m_items.push_back({packId, row, item});
}

void CardSetSettingWindowLayer::select(int packId, bool jump) {
  if (!m_scrollView) return;
  const ListItemData* chosen = getListItemData(packId);
  if (!chosen) return;
  // Comes before the early return below, so selecting the current pack again still scrolls to it.
  if (jump) m_scrollView->jumpToCell(chosen->row, 0);
  if (packId == m_selectedPackId) return;
  for (ListItemData& data : m_items) {
    const bool on = data.packId == packId;
    data.item->setOnOff(on);
    // The chosen row stops taking touches, so a tap can't turn it off and leave the list without a
    // choice.
    data.item->setTouchEnabled(!on);
  }
  m_selectedPackId = packId;
}

std::string CardSetSettingWindowLayer::getLabel(int packId) const {
  const ListItemData* data = getListItemData(packId);
  return data ? data->item->getTextLabel() : "";
}

// The pointer leads into m_items: addItem() and clear() can make it invalid, so don't keep it.
const CardSetSettingWindowLayer::ListItemData* CardSetSettingWindowLayer::getListItemData(int packId) const {
  for (const ListItemData& data : m_items) {
    if (data.packId == packId) return &data;
  }
  return nullptr;
}

void CardSetSettingWindowLayer::clear() {
  if (m_scrollView) m_scrollView->removeAllContent();
  for (ListItemData& data : m_items) data.item->release();
  m_items.clear();
  m_selectedPackId = -1;
}
