#pragma once

#include <map>
#include <memory>

#include "Duel/Element/DeckEditState.h"
#include "Scene/BaseScene.h"
#include "Scene/SceneLifeToken.h"

class DeckData;
class DeckEditBackground;
class DeckEditCard;
class IEventData;
namespace engine {
class Node;
}

// The deck editor: nine character slots and the Varke card slot on the deck board, then the play
// order, then the save. It works on a clone of the deck, so leaving without saving changes nothing;
// the board and the card picker report to it through board events.
class DeckEditScene : public BaseScene {
 public:
  using DeckEditState = ::DeckEditState;
  static constexpr DeckEditState DECK_EDIT_STATE_EDIT = ::DECK_EDIT_STATE_EDIT;
  static constexpr DeckEditState DECK_EDIT_STATE_ORDER = ::DECK_EDIT_STATE_ORDER;

  static const char* const ICON_SHEET;
  static const char* const TUTORIAL_DECK_CSB_FILE_PATH;
  static const char* const TUTORIAL_END_CSB_FILE_PATH;
  static constexpr int Z_ORDER_TUTORIAL_MASK = 1100;
  static constexpr int Z_ORDER_HELP = 120;
  static constexpr int TUTORIAL_STEP_DECK = 5000;
  static constexpr int TUTORIAL_STEP_FINISHED = 99999999;
  static constexpr float PICKER_FADE_DURATION = 0.8f;

  // Takes the deck; null when the scene cannot be made (the deck is then deleted too).
  static DeckEditScene* create(DeckData* deck);

  bool init() override;

  void changeState(DeckEditState state);
  void adjustCard();
  void swapCard(int a, int b);
  void deployDeck(DeckData* deck);
  void saveDeck(DeckData* deck);
  void updateHeaderInfo(DeckData* deck);
  void clearProgress();
  void returnToTitle();
  void createTutorialMask1();
  void createTutorialMask2();

  DeckEditState getState() const { return state_; }
  const DeckData* getReferenceDeck() const { return referenceDeck_.get(); }
  DeckData* getEditedDeck() const { return editedDeck_.get(); }
  DeckEditBackground* getBackground() const { return background_; }
  const std::map<int, DeckEditCard*>& getSlotCards() const { return slotCards_; }
  DeckEditCard* getSlotCard(int index) const;
  engine::Node* getTutorialMask1() const { return mask1_; }
  engine::Node* getTutorialMask2() const { return mask2_; }

 protected:
  explicit DeckEditScene(DeckData* deck);
  ~DeckEditScene() override;

 private:
  void registerListeners(bool add);
  void onAddScreenElement(IEventData* event);
  void onDeleteScreenElement(IEventData* event);
  void backDelegate(IEventData* event);
  void changeDeckNameDelegate(IEventData* event);
  void openDeckEditCardSelectSceneDelegate(IEventData* event);
  void setCardDelegate(IEventData* event);
  void clearDeckDelegate(IEventData* event);
  void applyDeckDelegate(IEventData* event);
  void swapCardDelegate(IEventData* event);
  void toggleOrderDelegate(IEventData* event);
  void clearOrderDelegate(IEventData* event);
  void decisionDelegate(IEventData* event);

  void addSlotCard(int index, DeckEditCard* card);
  void removeAllSlotCards();
  void removeTutorialMasks();
  void scheduleOnce(void (DeckEditScene::*step)());
  void finishTutorial();
  void leaveToDeckSelect();

  DeckEditState state_ = DECK_EDIT_STATE_EDIT;
  std::unique_ptr<DeckData> referenceDeck_;
  std::unique_ptr<DeckData> editedDeck_;
  DeckEditBackground* background_ = nullptr;      // in the screen-element list
  std::map<int, DeckEditCard*> slotCards_;        // in the screen-element list
  engine::Node* mask1_ = nullptr;                 // child of the scene
  engine::Node* mask2_ = nullptr;                 // child of the scene
  bool listening_ = false;
  bool pickerOpen_ = false;
  bool adjusting_ = false;
  SceneLifeToken life_;
};
