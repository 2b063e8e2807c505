#pragma once

#include <vector>

#include "Engine/CreateFunc.h"
#include "Scene/Card/BaseCardListScene.h"

class CardData;
class CardHolderWindowLayer;

// The cards the player holds, with a detail window that locks and unlocks a card.
class CardHolderScene : public BaseCardListScene {
 public:
  static const char* const CONTENTS_CSB_FILE_PATH;

  CREATE_FUNC(CardHolderScene);

  DisplayMode getMode() override { return getSwitchCardMode(); }
  void buildScreen() override;
  std::vector<PackData*> getPackList() override { return getHeldPackList(); }
  int getInitialPackId(std::vector<PackData*>& packs) override { return getRememberedPackId(packs); }
  std::vector<CharacterCardData*> getCharacterCardList(int packId) override;
  std::vector<VarkeCardData*> getVarkeCardList(int packId) override;
  engine::Node* createCharacterCardNode(CharacterCardData* card) override;
  engine::Node* createVarkeCardNode(VarkeCardData* card) override;
  void doReplaceScene() override { disableListTouch(); }

  // Asks the server to lock or unlock the card; its cell shows the lock once the server agrees.
  void callLockApi(const CardData* card, bool lock);

  CardHolderWindowLayer* getCharacterWindow() const { return m_characterWindow; }
  CardHolderWindowLayer* getVarkeWindow() const { return m_varkeWindow; }

 protected:
  CardHolderScene() : BaseCardListScene(CARD_LIST_HOLDER) {}

 private:
  void openDetail(CardHolderWindowLayer* window, const CardData* card);
  void refreshLockIcons(int cardId, int subspeciesNo);

  CardHolderWindowLayer* m_characterWindow = nullptr;  // children of the scene
  CardHolderWindowLayer* m_varkeWindow = nullptr;
};
