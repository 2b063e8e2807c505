#pragma once

#include <memory>
#include <vector>

#include "Core/FastDelegate.h"
#include "Scene/Card/BaseCardListScene.h"

class CardData;
class CharaCardListItemButtonNode;
class DeckData;

// The deck editor's card picker, pushed over the editor: one tap fills a slot (or the remove button
// empties it), or, for the whole deck, taps add and remove character cards on a copy that the
// complete button hands back. A deck never holds two cards of one card id. It reports through board
// events, which the editor handles once it runs again.
class DeckEditCardSelectScene : public BaseCardListScene {
 public:
  static constexpr int MULTI_SELECT_INDEX = -1;
  static constexpr int VARKE_INDEX = 100;
  static constexpr float RETURN_FADE_DURATION = 0.8f;

  static const char* const HEADER_CSB_FILE_PATH;
  static const char* const FOOTER_CSB_FILE_PATH;
  static const char* const SINGLE_CONTENTS_CSB_FILE_PATH;
  static const char* const MULTI_CONTENTS_CSB_FILE_PATH;
  static const char* const CHARA_CELL_CSB_FILE_PATH;
  static const char* const VARKE_CELL_CSB_FILE_PATH;

  // The caller keeps the deck; null when the scene cannot be made.
  static DeckEditCardSelectScene* create(DeckData* deck, int index);

  void setReturnCallback(FastDelegate0<void> callback) { m_returnCallback = callback; }

  DisplayMode getMode() override;
  void buildScreen() override;
  std::vector<PackData*> getPackList() override;
  int getInitialPackId(std::vector<PackData*>& packs) override;
  std::vector<CharacterCardData*> getCharacterCardList(int packId) override;
  std::vector<VarkeCardData*> getVarkeCardList(int packId) override;
  engine::Node* createCharacterCardNode(CharacterCardData* card) override;
  engine::Node* createVarkeCardNode(VarkeCardData* card) override;
  void doReplaceScene() override;

  void updateHeaderInfo(const DeckData* deck);
  void returnDeckEditScene();

  int getIndex() const { return m_index; }
  bool isMultiSelect() const { return m_index == MULTI_SELECT_INDEX; }
  const DeckData* getWorkingDeck() const { return m_workingDeck.get(); }
  bool isReturned() const { return m_returned; }

 protected:
  DeckEditCardSelectScene(DeckData* deck, int index);
  ~DeckEditCardSelectScene() override;

 private:
  void selectCard(const CardData* card);
  void toggleCard(CharaCardListItemButtonNode* row, const CharacterCardData* card);
  void updateSubspecies();
  void onRemove();
  void onComplete();
  void callReturnCallback();

  const DeckData* m_editorDeck;  // the editor's, read only
  std::unique_ptr<DeckData> m_workingDeck;
  int m_index;
  FastDelegate0<void> m_returnCallback;
  bool m_returned = false;
};
