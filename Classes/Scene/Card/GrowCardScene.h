#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/CreateFunc.h"
#include "Scene/Card/BaseCardListScene.h"

class BaseResponseData;
class CardGrowWindowLayer;
class CheckWindowLayer;
#include "GameData/ItemData.h"

// Held character cards grown four ways, each a server call: the level cap by merging a spare copy or
// with an item, the level with experience points, the skill level with an item.
class GrowCardScene : public BaseCardListScene {
 public:
  static const char* const CONTENTS_CSB_FILE_PATH;
  static const char* const MAX_LEVEL_UP_CSB_FILE_PATH;
  static const char* const LEVEL_UP_CSB_FILE_PATH;
  static const char* const SKILL_LEVEL_UP_CSB_FILE_PATH;

  CREATE_FUNC(GrowCardScene);

  DisplayMode getMode() override { return DISPLAY_MODE_CHARACTER; }
  void buildScreen() override;
  std::vector<PackData*> getPackList() override { return getHeldPackList(); }
  int getInitialPackId(std::vector<PackData*>& packs) override { return getRememberedPackId(packs); }
  std::vector<CharacterCardData*> getCharacterCardList(int packId) override;
  std::vector<VarkeCardData*> getVarkeCardList(int) override { return {}; }
  engine::Node* createCharacterCardNode(CharacterCardData* card) override;
  engine::Node* createVarkeCardNode(VarkeCardData*) override { return nullptr; }
  void doReplaceScene() override { disableListTouch(); }

  // The growth window on the listed card of that id and subspecies.
  void openGrowWindow(int cardId, int subspeciesNo);
  void callApiUpMaxLevelByUnify(const CharacterCardData* card);
  void callApiUpMaxLevelByItem(const CharacterCardData* card);
  void callApiLevelUp(const CharacterCardData* card);
  void callApiUpSkillLevelByItem(const CharacterCardData* card);

  // The first of the table (or of the held items) whose value is the folded rarity; null or 0 for none.
  const ItemData* getMaxLevelUpItemData(Rarity rarity) const;
  int getMaxLevelUpItemNum(Rarity rarity) const;
  const ItemData* getSkillLevelUpItemData() const;
  int getSkillLevelUpItemNum() const;
  // Exp from the card's level to the next; 0 at the cap and at the end of the experience table.
  static int getLevelUpNeed(const CharacterCardData& card);

  // Puts the card, read anew, in the list and in every cell of its id (other subspecies read too).
  void updateCharacterCardData(CharacterCardData* card);
  void updateOtherSubspeciesNoListButton(int cardId, int subspeciesNo);

  CardGrowWindowLayer* getGrowWindow() const { return m_growWindow; }
  CheckWindowLayer* getCheckWindow() const { return m_checkWindow; }
  MessageWindowLayer* getMaxLevelUpWindow() const { return m_maxLevelUpWindow; }
  MessageWindowLayer* getLevelUpWindow() const { return m_levelUpWindow; }
  MessageWindowLayer* getSkillLevelUpWindow() const { return m_skillLevelUpWindow; }

 protected:
  GrowCardScene() : BaseCardListScene(CARD_LIST_GROWTH) {}
  ~GrowCardScene() override;

 private:
  using Items = std::vector<std::unique_ptr<ItemData>>;
  // What happens once a growth answer is 200: the card read again, its cells, the window, the result.
  struct Grown {
    int cardId = -1;
    int subspeciesNo = -1;
    MessageWindowLayer* result = nullptr;
    std::function<std::string(const CharacterCardData&)> resultText;
  };

  void fillGrowWindow(const CharacterCardData& card);
  void ask(const char* question, std::function<void()> request);
  // Hides the connecting window; a refused answer shows its message and changes nothing.
  bool accepted(const BaseResponseData& answer);
  void onGrown(const Grown& grown);
  void rebindCells(const CharacterCardData& card);
  static Items readItems(std::vector<ItemData*> items);

  CardGrowWindowLayer* m_growWindow = nullptr;  // children of the scene
  CheckWindowLayer* m_checkWindow = nullptr;
  MessageWindowLayer* m_maxLevelUpWindow = nullptr;
  MessageWindowLayer* m_levelUpWindow = nullptr;
  MessageWindowLayer* m_skillLevelUpWindow = nullptr;
  Items m_maxLevelUpItems;
  Items m_skillLevelUpItems;
  Items m_heldMaxLevelUpItems;
  Items m_heldSkillLevelUpItems;
};
