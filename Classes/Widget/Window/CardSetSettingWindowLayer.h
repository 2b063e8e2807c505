#pragma once

#include <string>
#include <vector>

#include "Widget/Window/OkCancelWindowNode.h"
#include "Widget/Kit/RetainedRef.h"

class ScrollViewNode;
class TextLabelListItemSwitchNode;

// A list of card sets, one switch per pack, exactly one of them chosen.
class CardSetSettingWindowLayer : public OkCancelWindowNode {
 public:
  struct ListItemData {
    int packId;
    int row;
    TextLabelListItemSwitchNode* item;  // retained
  };

  CREATE_FUNC(CardSetSettingWindowLayer);
  ~CardSetSettingWindowLayer() override;

  static const char* const CSB_FILE_PATH;
  static const char* const ITEM_CSB_FILE_PATH;

  void onLoaded() override;
  // A pack with a row already gets the new label.
  void addItem(int packId, const std::string& label);
  // `jump` scrolls the list to the pack's row.
  void select(int packId, bool jump);
  int getSelectedPackId() const { return m_selectedPackId; }
  std::string getLabel(int packId) const;
  const ListItemData* getListItemData(int packId) const;
  void clear();

  ScrollViewNode* getScrollView() const { return m_scrollView.get(); }

 protected:
  CardSetSettingWindowLayer() = default;

 private:
  RetainedRef<ScrollViewNode> m_scrollView;
  std::vector<ListItemData> m_items;
  int m_selectedPackId = -1;
};
