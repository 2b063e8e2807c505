#pragma once

#include <memory>
#include <vector>

#include "Engine/CreateFunc.h"
#include "Scene/Card/BaseCardListScene.h"

class CardData;
class CardResolutionWindowLayer;
class CheckWindowLayer;
#include "GameData/DeckData.h"

// Held cards given up one copy at a time for experience points. Locked cards, the last copy of a card
// in a deck and the last copy of a kind while few kinds are held are refused.
class ResolutionCardScene : public BaseCardListScene {
 public:
  static const char* const CONTENTS_CSB_FILE_PATH;
  // The last copy of a card goes only while more kinds than these are held.
  static constexpr int CHARACTER_KIND_LOWER_LIMIT = 20;
  static constexpr int VARKE_KIND_LOWER_LIMIT = 2;

  CREATE_FUNC(ResolutionCardScene);

  DisplayMode getMode() override { return getSwitchCardMode(); }
  void buildScreen() override;
  std::vector<PackData*> getPackList() override;
  int getInitialPackId(std::vector<PackData*>& packs) override { return getRememberedPackId(packs); }
  std::vector<CharacterCardData*> getCharacterCardList(int packId) override;
  std::vector<VarkeCardData*> getVarkeCardList(int packId) override;
  engine::Node* createCharacterCardNode(CharacterCardData* card) override;
  engine::Node* createVarkeCardNode(VarkeCardData* card) override;
  void doReplaceScene() override { disableListTouch(); }

  bool isDeckInCard(const CardData* card) const;
  // The rules in order, then the check window; true when the exchange was offered.
  bool tryExchange(CardData* card);
  void callApiExchangeExp(const CardData* card);
  void openResultWindow(int gainedExp, int remaining);
  // The packs read again and the first one still listed shown.
  void resetCardList();

  int getCharacterKinds() const { return m_characterKinds; }
  int getVarkeKinds() const { return m_varkeKinds; }
  CardResolutionWindowLayer* getCharacterWindow() const { return m_characterWindow; }
  CardResolutionWindowLayer* getVarkeWindow() const { return m_varkeWindow; }
  CheckWindowLayer* getCheckWindow() const { return m_checkWindow; }

 protected:
  ResolutionCardScene() : BaseCardListScene(CARD_LIST_EXCHANGE) {}
  ~ResolutionCardScene() override;

 private:
  void openExchangeWindow(CardResolutionWindowLayer* window, CardData* card);
  void showMessage(const std::string& text);
  void refreshCount(const CardData& card);

  CardResolutionWindowLayer* m_characterWindow = nullptr;  // children of the scene
  CardResolutionWindowLayer* m_varkeWindow = nullptr;
  CheckWindowLayer* m_checkWindow = nullptr;
  std::vector<std::unique_ptr<DeckData>> m_decks;
  int m_characterKinds = 0;
  int m_varkeKinds = 0;
};
