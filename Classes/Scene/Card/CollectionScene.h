#pragma once

#include <vector>

#include "Engine/CreateFunc.h"
#include "Scene/Card/BaseCardListScene.h"

class CardCollectionWindowLayer;

// Every card of a pack; the ones never owned stay blank. A character card can be made the favourite.
class CollectionScene : public BaseCardListScene {
 public:
  static const char* const CONTENTS_CSB_FILE_PATH;
  static const char* const CHARA_WINDOW_CSB_FILE_PATH;
  static const char* const VARKE_WINDOW_CSB_FILE_PATH;

  CREATE_FUNC(CollectionScene);

  DisplayMode getMode() override { return getSwitchCardMode(); }
  void buildScreen() override;
  std::vector<PackData*> getPackList() override;
  int getInitialPackId(std::vector<PackData*>& packs) override { return getRememberedPackId(packs); }
  std::vector<CharacterCardData*> getCharacterCardList(int packId) override;
  std::vector<VarkeCardData*> getVarkeCardList(int packId) override;
  engine::Node* createCharacterCardNode(CharacterCardData* card) override;
  engine::Node* createVarkeCardNode(VarkeCardData* card) override;
  void doReplaceScene() override { disableListTouch(); }

  // (-1, 0) clears the favourite.
  void callSetFavoriteCardApi(int cardId, int subspeciesNo);
  // Every character cell shows the player's favourite again.
  void resetFavoriteIcon();

  CardCollectionWindowLayer* getCharacterWindow() const { return m_characterWindow; }
  CardCollectionWindowLayer* getVarkeWindow() const { return m_varkeWindow; }

 protected:
  CollectionScene() : BaseCardListScene(CARD_LIST_COLLECTION) {}

 private:
  CardCollectionWindowLayer* m_characterWindow = nullptr;  // children of the scene
  CardCollectionWindowLayer* m_varkeWindow = nullptr;
};
