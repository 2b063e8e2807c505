#pragma once

#include <vector>

#include "Scene/Card/BaseCardListScene.h"

class CardWindowLayer;

// Every card of a pack at its highest level, opened from the other menu (-1) or on a pack of the
// gacha menu, to which its back button returns.
class AllCardScene : public BaseCardListScene {
 public:
  static const char* const CONTENTS_CSB_FILE_PATH;

  static AllCardScene* create(int packId);

  DisplayMode getMode() override { return getSwitchCardMode(); }
  void buildScreen() override;
  std::vector<PackData*> getPackList() override;
  int getInitialPackId(std::vector<PackData*>& packs) override;
  std::vector<CharacterCardData*> getCharacterCardList(int packId) override;
  std::vector<VarkeCardData*> getVarkeCardList(int packId) override;
  engine::Node* createCharacterCardNode(CharacterCardData* card) override;
  engine::Node* createVarkeCardNode(VarkeCardData* card) override;
  // Only the list opened from the other menu remembers its pack.
  void saveSelectedPackId() override;
  void doReplaceScene() override { disableListTouch(); }

  int getGivenPackId() const { return m_packId; }
  CardWindowLayer* getCharacterWindow() const { return m_characterWindow; }
  CardWindowLayer* getVarkeWindow() const { return m_varkeWindow; }

 protected:
  explicit AllCardScene(int packId) : BaseCardListScene(CARD_LIST_ALL), m_packId(packId) {}

 private:
  int m_packId;
  CardWindowLayer* m_characterWindow = nullptr;  // children of the scene
  CardWindowLayer* m_varkeWindow = nullptr;
};
