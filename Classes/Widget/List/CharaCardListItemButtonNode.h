#pragma once

#include "Widget/List/ListItemButtonNode.h"

class CharacterCardData;

// A character card in the card lists: its picture and the marks each list turns on. The bound card
// belongs to the caller and must outlive the row's use of it.
class CharaCardListItemButtonNode : public ListItemButtonNode {
 public:
  CREATE_FUNC(CharaCardListItemButtonNode);

  void onLoaded() override;
  // The picture loads in the background; range, link and rarity are shown.
  void bind(const CharacterCardData* card);
  const CharacterCardData* getCard() const { return m_card; }

  void showRange();
  void showLink();
  void showRarity();
  void showLevel();
  void showLockIcon();
  void hideInDeckIcon();
  // Slots 0 to 8; the mark shows the slot number from 1.
  void showInDeckIcon(int slot);
  void setFavoriteCardInfo(int cardId, int subspeciesNo);
  bool isFavoriteCard() const;
  void showFavoriteIcon();
  void showSkillLevel();
  void showCardCount();
  void showCost();
  // Grey when dark; the deck mark keeps its colour.
  void setDark(bool dark);

  int getCardId() const;
  int getCardsubspeciesNo() const;

 protected:
  CharaCardListItemButtonNode() = default;

 private:
  const CharacterCardData* m_card = nullptr;
  int m_favoriteCardId = -1;
  int m_favoriteSubspeciesNo = -1;
};
