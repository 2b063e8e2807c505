#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameData/CharacterCardData.h"
#include "GameData/GameDataType.h"
#include "GameData/Network/DeckApi.h"
#include "GameData/VarkeCardData.h"

// Nine character slots (three rows of three) with a play order each, and at most one Varke card.
// The deck owns clones of the cards put into it.
class DeckData {
 public:
  static const int SLOT_COUNT = 9;
  static const int COLUMN_COUNT = 3;
  static const int VARKE_CARD_INDEX = 100;

  DeckData();
  ~DeckData();
  DeckData(const DeckData&) = delete;
  DeckData& operator=(const DeckData&) = delete;

  int getDeckId() const { return deckId_; }
  const std::string& getDeckName() const { return deckName_; }
  void setDeckName(const std::string& name) { deckName_ = name; }

  // Slots outside 0..8 read as empty and are ignored by the setters.
  CharacterCardData* getCharacter(int slot) const;
  CharacterCardData* getCharacter(int row, int column) const;
  int getOrder(int slot) const;
  int getOrder(int row, int column) const;
  void setOrder(int slot, int order);
  void clearOrder(int slot);

  // Stores a clone of the card (the caller keeps its own) with a fresh order.
  void setCharacter(int slot, const CharacterCardData* card);
  void clearCharacter(int slot);
  void swapCharacter(int a, int b);
  int getCharacterCount() const;

  // First empty slot of the range's row, else of the whole deck; -1 when full. A range outside
  // 1..3 looks at the whole deck only.
  int getEmptyIndex(AttackRange range) const;
  // Smallest positive order that no slot holds.
  int getNextOrder() const;
  // Closes the gaps between the used orders, keeping their relative order.
  void adjustOrder();
  bool isFillOrder() const;

  VarkeCardData* getVarkeCard() const { return varkeCard_.get(); }
  // Stores a clone; null just clears.
  void setVarkeCard(const VarkeCardData* card);
  void clearVarkeCard() { varkeCard_.reset(); }
  int getVarkeCardCount() const { return varkeCard_ ? 1 : 0; }

  int getTotalCost() const;
  bool isUniqueTitle() const;
  // Slot 0..8, 100 for the Varke card, -1 when not in the deck.
  int getDeckIndex(int cardId, int subspeciesNo) const;
  int getDeckIndex(int cardId) const;
  bool equals(const DeckData* other) const;

  // A new deep copy; the caller owns it.
  DeckData* clone() const;
  void copy(const DeckData* other);

  void clearCardList();
  std::vector<std::string> getCardNoList() const;
  // The deck/save request: filled slots in slot order, then the Varke card as slot 100 without
  // an order. The common fields stay empty for the API client to fill.
  DeckSaveRequestData serializeForSaveDeck() const;

 private:
  friend class ClientDatabaseManager;
  void setDeckId(int deckId) { deckId_ = deckId; }
  // Puts a card the deck takes over as it is (no clone, order untouched).
  void placeCharacter(int slot, CharacterCardData* card);
  void placeVarkeCard(VarkeCardData* card) { varkeCard_.reset(card); }
  void releaseCardList();
  static bool isSlot(int slot) { return slot >= 0 && slot < SLOT_COUNT; }

  int deckId_ = -1;
  std::string deckName_;
  std::vector<std::unique_ptr<CharacterCardData>> cards_;
  std::vector<int> orders_;
  std::unique_ptr<VarkeCardData> varkeCard_;
};
