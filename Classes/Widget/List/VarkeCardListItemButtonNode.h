#pragma once

#include "Widget/List/ListItemButtonNode.h"

class VarkeCardData;

// A Varke card in the card lists. The bound card belongs to the caller.
class VarkeCardListItemButtonNode : public ListItemButtonNode {
 public:
  CREATE_FUNC(VarkeCardListItemButtonNode);

  void onLoaded() override;
  // The picture loads in the background; the rarity is shown.
  void bind(const VarkeCardData* card);
  const VarkeCardData* getCard() const { return m_card; }

  void showRarity();
  void showLockIcon();
  void showInDeckIcon();
  void showCardCount();
  void showCost();

 protected:
  VarkeCardListItemButtonNode() = default;

 private:
  const VarkeCardData* m_card = nullptr;
};
