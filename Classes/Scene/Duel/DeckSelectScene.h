#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Duel/DuelController.h"
#include "Scene/BaseCsdScene.h"
#include "Scene/SceneLifeToken.h"
#include "Widget/Kit/RetainedRef.h"

class CheckWindowLayer;
class DeckData;
class MessageWindowLayer;
class RegulationData;
class ScrollViewNode;
struct DeckSelectArgs;
namespace engine {
class Node;
}

// The player's decks: a tap opens the deck editor on the deck (editing), or checks the deck against
// the match mode's regulation and starts the duel or enters the event with it.
class DeckSelectScene : public BaseCsdScene {
 public:
  // The duel mode types the scene tells apart.
  static constexpr int DUEL_MODE_TYPE_EDIT = -1;
  static constexpr int DUEL_MODE_TYPE_QUEST = 2;
  static constexpr int DUEL_MODE_TYPE_EVENT = 3;
  static constexpr int DUEL_MODE_TYPE_RANK = 5;
  static constexpr int DUEL_MODE_TYPE_FRIEND = 6;

  static const char* const LIST_CSB_FILE_PATH;
  static const char* const DECK_ITEM_CSB_FILE_PATH;

  // The regulation passes to the scene (also when it is not made).
  static DeckSelectScene* create(int modeId, const std::string& eventName, int duelModeType,
                                 RegulationData* regulation, int value, const std::string& friendUserId,
                                 bool entered);
  static DeckSelectScene* createForEdit();
  static DeckSelectScene* createForDuel(int modeId, int type, RegulationData* regulation);
  static DeckSelectScene* createForDuelRank(int modeId, RegulationData* regulation, int rankPoint);
  static DeckSelectScene* createForDuelFriend(int modeId, RegulationData* regulation, const std::string& friendUserId);
  static DeckSelectScene* createForDuelEvent(int modeId, const std::string& eventName, RegulationData* regulation,
                                             bool entered);
  // What the scene registry opens: editing without arguments.
  static DeckSelectScene* createFromArgs(const DeckSelectArgs* args);

  bool init(int value);
  void doReplaceScene() override;

  void loadDeck();
  // True when the deck may be used; otherwise the message window says why.
  bool checkDeckRegulation(int deckId);
  void gotoNextScene(int deckId);
  void gotoPrevScene();
  void callMatchingEntryApi(int deckId);
  void gotoDuel(DuelController::UserMap& users);
  void openStartDuelErrorMessage(NetworkClient::Code code, std::string message);
  void SetlocalNotification(const std::vector<std::string>& starts, const std::vector<std::string>& finishes,
                            int tournamentId);
  void dispTutorialMask();

  // The title's name, or false when the title is not known.
  using TitleNameLookup = std::function<bool(int titleId, std::string& name)>;
  // The text of the first rule the deck breaks, empty when it passes (also when there is no
  // regulation). A missing deck holds no character card.
  static std::string getRegulationError(const DeckData* deck, const RegulationData* regulation,
                                        const TitleNameLookup& titleName);

  int getModeId() const { return m_modeId; }
  int getDuelModeType() const { return m_duelModeType; }
  bool isEntered() const { return m_entered; }
  const RegulationData* getRegulation() const { return m_regulation.get(); }
  ScrollViewNode* getListView() const { return m_listView.get(); }
  engine::Node* getContentsLayer() const { return m_contentsLayer.get(); }
  MessageWindowLayer* getMessageWindow() const { return m_messageWindow.get(); }
  MessageWindowLayer* getMiddleMessageWindow() const { return m_middleMessageWindow; }
  CheckWindowLayer* getCheckWindow() const { return m_checkWindow.get(); }
  engine::Node* getTutorialMask() const { return m_tutorialMask; }

 protected:
  DeckSelectScene(int modeId, const std::string& eventName, int duelModeType, RegulationData* regulation,
                  const std::string& friendUserId, bool entered);
  ~DeckSelectScene() override;

 private:
  bool isEditing() const { return m_modeId < 0; }
  void startDuel(int deckId);
  void showMessage(const std::string& text, std::function<void()> onClosed);
  std::string getDeckName(int deckId) const;
  void openAfterDownload(std::function<void()> next);

  int m_modeId;
  std::string m_eventName;
  int m_duelModeType;
  std::string m_friendUserId;
  bool m_entered;
  std::unique_ptr<RegulationData> m_regulation;
  RetainedRef<ScrollViewNode> m_listView;
  RetainedRef<engine::Node> m_contentsLayer;
  RetainedRef<MessageWindowLayer> m_messageWindow;
  MessageWindowLayer* m_middleMessageWindow = nullptr;  // child of the scene, made on first use
  RetainedRef<CheckWindowLayer> m_checkWindow;
  engine::Node* m_tutorialMask = nullptr;  // child of the scene
  SceneLifeToken m_life;
};
