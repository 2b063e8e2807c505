/*
 * Lists the player's decks and sends the tapped one either to the deck editor or into a duel. Each
 * create function ends in create and init, which choose the layout from the duel mode; a tap then
 * goes through gotoNextScene. Editing downloads the card images first, while a duel checks the
 * deck against the regulation and then starts, with a confirmation first for events. Answers from
 * the network come back in callbacks that hide the indicator and pick the next scene.
 * doReplaceScene has to run before a scene change, so that no further tap on the list or the back
 * button gets in.
 */
#include "Scene/Duel/DeckSelectScene.h"

#include <algorithm>
#include <new>

#include "Base/Log.h"
#include "Core/CustomStringUtil.h"
#include "Core/GameCSLoader.h"
#include "Core/PushNotificationManager.h"
#include "Core/SoundManager.h"
#include "Core/SystemText.h"
#include "GameData/CharacterCardData.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/DatetimeData.h"
#include "GameData/DeckData.h"
#include "GameData/Download/ResourceManager.h"
#include "GameData/GameDataManager.h"
#include "GameData/Network/MatchingApi.h"
#include "GameData/RegulationData.h"
#include "GameData/TitleData.h"
#include "GameData/VarkeCardData.h"
#include "Scene/Duel/DeckSelectArgs.h"
#include "Scene/FavoriteCardList.h"
#include "UI/TextBMFont.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Layer/HeaderLayer.h"
#include "Widget/List/DeckListItemButtonNode.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/Window/CheckWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Window/NetworkIndicator.h"

const char* const DeckSelectScene::LIST_CSB_FILE_PATH = "layer/bg/LayerBgCommonList.csb";
const char* const DeckSelectScene::DECK_ITEM_CSB_FILE_PATH = "node/button/NodeButtonListItemDeck.csb";

namespace {

const int kCodeFriendRefused = -1005;
const int kCodeFriendBusy = -1006;
const int kCodeNoEventSection = -1022;

// A card without a pack or title gives -1. Two such cards therefore count as the same title, while
// one beside a card with a known title makes the deck mixed.
int titleIdOf(const CardData& card) {
  const PackData* pack = card.getPackData();
  const TitleData* title = pack ? pack->getTitleData() : nullptr;
  return title ? title->getTitleId() : -1;
}

// The caller owns the title that getTitle returns, hence the unique_ptr. When the title is
// unknown, name keeps its old value.
bool lookUpTitleName(int titleId, std::string& name) {
  std::unique_ptr<TitleData> title(ClientDatabaseManager::getInstance()->getTitle(titleId));
  if (!title) return false;
  name = title->getName();
  return true;
}

// A null layer, a missing child and a child of another type all give null, so a caller needs one
// test for the three.
BaseButtonNode* buttonOf(engine::Node* layer, const char* name) {
  return layer ? dynamic_cast<BaseButtonNode*>(layer->getChildByName(name)) : nullptr;
}

}  // namespace

DeckSelectScene::DeckSelectScene(int modeId, const std::string& eventName, int duelModeType, RegulationData* regulation,
                                 const std::string& friendUserId, bool entered)
    : m_modeId(modeId),
      m_eventName(eventName),
      m_duelModeType(duelModeType),
      m_friendUserId(friendUserId),
      m_entered(entered),
      m_regulation(regulation) {}

DeckSelectScene::~DeckSelectScene() {
  DuelController* duel = DuelController::getInstance();
  // The duel controller outlives the scene and would call a deleted object. These delegates are
  // built from the same object and methods as in startDuel, so they match the ones registered
  // there.
  duel->removeDelegate(DuelController::StartedDelegate(MakeDelegate(this, &DeckSelectScene::gotoDuel)));
  duel->removeDelegate(DuelController::ErrorDelegate(MakeDelegate(this, &DeckSelectScene::openStartDuelErrorMessage)));
}

// Takes over the regulation whatever happens: it is deleted here when the scene cannot be
// allocated, and from then on it goes with the scene, also when init fails. The value is not
// stored; init shows it as the rank point.
DeckSelectScene* DeckSelectScene::create(int modeId, const std::string& eventName, int duelModeType,
                                         RegulationData* regulation, int value, const std::string& friendUserId,
                                         bool entered) {
  auto* scene = new (std::nothrow) DeckSelectScene(modeId, eventName, duelModeType, regulation, friendUserId, entered);
  if (!scene) {
    delete regulation;
    return nullptr;
  }
  if (!scene->init(value)) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

// With no regulation and mode id -1, this is the scene that opens the editor instead of a duel.
DeckSelectScene* DeckSelectScene::createForEdit() { return create(-1, "", DUEL_MODE_TYPE_EDIT, nullptr, 0, "", false); }

DeckSelectScene* DeckSelectScene::createForDuel(int modeId, int type, RegulationData* regulation) {
  return create(modeId, "", type, regulation, 0, "", false);
}

DeckSelectScene* DeckSelectScene::createForDuelRank(int modeId, RegulationData* regulation, int rankPoint) {
  return create(modeId, "", DUEL_MODE_TYPE_RANK, regulation, rankPoint, "", false);
}

DeckSelectScene* DeckSelectScene::createForDuelFriend(int modeId, RegulationData* regulation,
                                                      const std::string& friendUserId) {
  return create(modeId, "", DUEL_MODE_TYPE_FRIEND, regulation, 0, friendUserId, false);
}

DeckSelectScene* DeckSelectScene::createForDuelEvent(int modeId, const std::string& eventName,
                                                     RegulationData* regulation, bool entered) {
  return create(modeId, eventName, DUEL_MODE_TYPE_EVENT, regulation, 0, "", entered);
}

// The arguments are only lent, while create takes over the regulation it gets, so that one is
// copied to the heap. Without arguments the scene edits decks, and without a regulation
// checkDeckRegulation passes every deck.
DeckSelectScene* DeckSelectScene::createFromArgs(const DeckSelectArgs* args) {
  if (!args) return createForEdit();
  RegulationData* regulation = args->regulation ? new RegulationData(*args->regulation) : nullptr;
  return create(args->modeId, args->eventName, args->duelModeType, regulation, args->value, args->friendUserId,
                args->entered);
}

// Only a failed base init makes this fail. A layout that does not load leaves its pointer null,
// and the code that uses it tests for that.
bool DeckSelectScene::init(int value) {
  if (!BaseCsdScene::init()) return false;
  m_listView.reset(GameCSLoader::createNode<ScrollViewNode*>(LIST_CSB_FILE_PATH));
  if (m_listView) addChild(m_listView.get(), Z_ORDER_BACKGROUND);
  loadDeck();

  // This layout serves the modes not named below, and also an event the player has already
  // entered; the entry layout is for an event still to be entered.
  const char* contents = "layer/contents/LayerContentsDuelDeckSelect.csb";
  if (isEditing()) {
    contents = "layer/contents/LayerContentsConstructDeckSelect.csb";
  } else if (m_duelModeType == DUEL_MODE_TYPE_RANK) {
    contents = "layer/contents/LayerContentsDuelDeckSelectRank.csb";
  } else if (m_duelModeType == DUEL_MODE_TYPE_EVENT && !m_entered) {
    contents = "layer/contents/LayerContentsDuelDeckSelectEventEntry.csb";
  }
  m_contentsLayer.reset(GameCSLoader::createNode(contents));
  if (m_contentsLayer) {
    if (m_duelModeType == DUEL_MODE_TYPE_RANK) {
      // Only the rank layout shows the value. In other modes it is ignored.
      if (auto* number = dynamic_cast<engine::ui::TextBMFont*>(m_contentsLayer->getChildByName("RankPointNumber"))) {
        number->setString(std::to_string(value));
      }
    }
    if (BaseButtonNode* explain = buttonOf(m_contentsLayer.get(), "ExplainButton")) {
      explain->setClickCallback([this](BaseButtonNode*) {
        // The window is made at the first tap and used again afterwards. If it cannot be made, the
        // pointer stays null and the next tap tries again.
        if (!m_middleMessageWindow) {
          m_middleMessageWindow =
              GameCSLoader::createNode<MessageWindowLayer*>(MessageWindowLayer::CSB_FILE_PATH_MIDDLE);
          if (!m_middleMessageWindow) return;
          addChild(m_middleMessageWindow, Z_ORDER_MESSAGE_WINDOW);
        }
        m_middleMessageWindow->setText(SystemText::get("ST_MSG_INFO_SELECT_DECK_EVENT_ENTRY"));
        m_middleMessageWindow->open();
      });
    }
    if (BaseButtonNode* back = buttonOf(m_contentsLayer.get(), "BackButton")) {
      back->setClickCallback([this](BaseButtonNode*) { gotoPrevScene(); });
    }
    addChild(m_contentsLayer.get(), Z_ORDER_CONTENTS);
  }
  m_messageWindow.reset(GameCSLoader::createNode<MessageWindowLayer*>(MessageWindowLayer::CSB_FILE_PATH));
  m_checkWindow.reset(GameCSLoader::createNode<CheckWindowLayer*>(CheckWindowLayer::CSB_FILE_PATH));
  if (m_messageWindow) addChild(m_messageWindow.get(), Z_ORDER_MESSAGE_WINDOW);
  if (m_checkWindow) addChild(m_checkWindow.get(), Z_ORDER_MESSAGE_WINDOW);
  SoundManager::getInstance()->playBgm("tarvo_menu", 1.0f);
  dispTutorialMask();
  return true;
}

void DeckSelectScene::loadDeck() {
  if (!m_listView) return;
  const std::vector<std::pair<int, std::string>> decks = ClientDatabaseManager::getInstance()->getDeckList();
  m_listView->setCellSize(550, 100);
  // The row number is the deck's place in the list, so a row that fails to load leaves its place
  // empty and does not shift the ones after it.
  for (size_t i = 0; i < decks.size(); ++i) {
    auto* row = GameCSLoader::createNode<DeckListItemButtonNode*>(DECK_ITEM_CSB_FILE_PATH);
    if (!row) continue;
    row->setDeckName(decks[i].second);
    // The callback outlives the local deck list, so it captures a copy of the id and not a
    // reference into the vector.
    const int deckId = decks[i].first;
    row->setClickCallback([this, deckId](BaseButtonNode*) { gotoNextScene(deckId); });
    m_listView->setContent(static_cast<int>(i), 0, row);
  }
}

void DeckSelectScene::dispTutorialMask() {
  const int step = GameDataManager::getInstance()->getUserData()->getTutorialStep();
  // These are the steps that show a mask over the deck list. Steps 1000 and 2000 share one layout
  // and 5000 has its own.
  if (step != 1000 && step != 2000 && step != 5000) return;
  if (m_tutorialMask) {
    m_tutorialMask->removeFromParent();
    m_tutorialMask = nullptr;
  }
  m_tutorialMask = GameCSLoader::createNode(step == 5000 ? "layer/tutorial/LayerStep5000_DeckList.csb"
                                                         : "layer/tutorial/LayerStep1000_DeckList.csb");
  if (m_tutorialMask) addChild(m_tutorialMask, Z_ORDER_TUTORIAL_MASK);
}

// A deck the database does not have gives an empty name, which then fills the placeholder in the
// message texts.
std::string DeckSelectScene::getDeckName(int deckId) const {
  std::unique_ptr<DeckData> deck(ClientDatabaseManager::getInstance()->getDeck(deckId));
  return deck ? deck->getDeckName() : "";
}

// Decides what a tap on a deck leads to. Editing loads the card images and opens the editor. A
// duel deck first has to pass the regulation; an event then asks for confirmation, and the other
// modes start at once.
void DeckSelectScene::gotoNextScene(int deckId) {
  if (isEditing()) {
    ResourceManager* resources = ResourceManager::getInstance();
    // Another run holds the downloads: the tap does nothing and every button stays for the next one.
    if (resources->isDownloading()) {
      engine::log("DeckSelectScene: a download is running, deck %d is not opened", deckId);
      return;
    }
    doReplaceScene();
    // A shared_ptr, because the callback below is kept as a std::function, which has to be
    // copyable, and because the deck then travels on as the scene payload.
    std::shared_ptr<DeckData> deck(ClientDatabaseManager::getInstance()->getDeck(deckId));
    NetworkIndicator::getInstance()->setVisible(true, this);
    if (deck) {
      // Registering only collects the images; nothing is fetched until openAfterDownload starts
      // the download.
      for (const std::string& cardNo : deck->getCardNoList()) {
        resources->registerTargetCardResource(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, cardNo, false);
      }
    }
    openAfterDownload([this, deck, deckId] {
      // The deck editor takes the deck.
      SceneArgs args;
      args.value = deckId;
      args.payload = deck;
      openScene(SceneId::DeckEdit, args);
    });
    return;
  }
  // The check comes before the buttons are switched off, so after a refusal the player can close
  // the message and tap another deck.
  if (!checkDeckRegulation(deckId)) return;
  if (m_duelModeType != DUEL_MODE_TYPE_EVENT) {
    doReplaceScene();
    startDuel(deckId);
    return;
  }
  if (!m_checkWindow) return;
  // The event's name is the server's text: filled in one pass, so a placeholder inside it stays as it stands.
  const std::string text =
      CustomStringUtil::fillFirst(SystemText::get(m_entered ? "ST_MSG_CHECK_EVENT_START" : "ST_MSG_CHECK_EVENT_ENTRY"),
                                  {{"%event_name%", m_eventName}, {"%deck_name%", getDeckName(deckId)}});
  m_checkWindow->setText(text);
  m_checkWindow->setEventCallback([this, deckId](OkCancelWindowNode*, const OkCancelWindowNode::EventType& type) {
    // Any other answer leaves the buttons as they are, and another deck can be chosen.
    if (type != OkCancelWindowNode::EVENT_TYPE_OK) return;
    // An event already entered goes straight to the duel. One not yet entered sends the entry
    // first, and the duel is not started from here.
    if (m_entered) {
      doReplaceScene();
      startDuel(deckId);
    } else {
      callMatchingEntryApi(deckId);
    }
  });
  m_checkWindow->open();
}

// Downloads what is registered, then opens the next scene; a failed download goes to the title.
void DeckSelectScene::openAfterDownload(std::function<void()> next) {
  ResourceManager* resources = ResourceManager::getInstance();
  // The end callback is set before the download starts, so that a download that ends quickly still
  // finds it.
  resources->setDownloadEndCallback(
      m_life.wrap([this, next](ResourceManager*, const ResourceManager::DownloadResult& result) {
        doReplaceScene();
        // FAILURE is the one result that gives up; with any other the next step runs. The
        // indicator is hidden on both paths.
        if (result.result == ResourceManager::DownloadResult::FAILURE) {
          openScene(SceneId::Title);
        } else {
          next();
        }
        NetworkIndicator::getInstance()->setVisible(false, this);
      }));
  resources->startDownload(this, true);
}

// The outcome arrives later in one of the two delegates, and each of them hides the indicator
// first. The destructor takes both back if the scene goes away sooner.
void DeckSelectScene::startDuel(int deckId) {
  NetworkIndicator::getInstance()->setVisible(true, this);
  DuelController::getInstance()->requestStartDuel(MakeDelegate(this, &DeckSelectScene::gotoDuel),
                                                  MakeDelegate(this, &DeckSelectScene::openStartDuelErrorMessage),
                                                  m_modeId, deckId, m_friendUserId);
}

// Returns the text for the first rule the deck breaks, or an empty string when it passes. The
// order is: no characters, mixed titles, fixed title, cost, range, rarity. In the limits and the
// title id, -1 means no rule. The title lookup is passed in, so the check itself needs no
// database.
std::string DeckSelectScene::getRegulationError(const DeckData* deck, const RegulationData* regulation,
                                                const TitleNameLookup& titleName) {
  if (!regulation) return "";
  int characterCount = 0;
  int deckTitle = -1;
  bool titleFound = false;
  bool mixed = false;
  int totalCost = 0;
  // The minimum starts high and the maximum low, so the cards pull them into place. Ranges 2 and 3
  // give min(3, 2) = 2 and then 2, and max(1, 2) = 2 and then 3. The rarities work the same way
  // from 4 and 1.
  int minRange = 3;
  int maxRange = 1;
  int minRarity = 4;
  int maxRarity = 1;
  auto takeCard = [&](const CardData& card) {
    const int title = titleIdOf(card);
    // A flag of its own marks the first card, because -1 is also what titleIdOf gives for a card
    // without a title.
    if (!titleFound) {
      titleFound = true;
      deckTitle = title;
    } else if (title != deckTitle) {
      mixed = true;
    }
    totalCost += card.getCost();
    const int rarity = card.getConvertRarity();
    minRarity = std::min(minRarity, rarity);
    maxRarity = std::max(maxRarity, rarity);
  };
  if (deck) {
    characterCount = deck->getCharacterCount();
    for (int slot = 0; slot < DeckData::SLOT_COUNT; ++slot) {
      const CharacterCardData* card = deck->getCharacter(slot);
      if (!card) continue;
      takeCard(*card);
      minRange = std::min(minRange, static_cast<int>(card->getRange()));
      maxRange = std::max(maxRange, static_cast<int>(card->getRange()));
    }
    // The Varke card counts for the title, the cost and the rarities, not for the ranges.
    if (const VarkeCardData* varke = deck->getVarkeCard()) takeCard(*varke);
  }

  // A deck with only a Varke card counts as empty, and so does a null deck. Returning here also
  // keeps the starting values of the minimum and maximum from being compared with the limits.
  if (characterCount <= 0) return SystemText::get("ST_ERROR_DECK_REGULATION_EMPTY");
  if (regulation->getAllowDifferentTitle() == 0 && mixed) return SystemText::get("ST_ERROR_DECK_REGULATION_TITLE_MIX");
  const int titleId = regulation->getTitleId();
  // deckTitle is the title of the first card only, so mixed has to be tested too. With a required
  // title of 5 and cards of titles 5 and 7, deckTitle matches and mixed still refuses the deck.
  if (titleId != -1 && (deckTitle != titleId || mixed)) {
    std::string name;
    // A title this device does not know cannot be checked: the deck passes.
    if (!titleName || !titleName(titleId, name)) return "";
    return SystemText::getWithFormat("ST_ERROR_DECK_REGULATION_TITLE_FIX", name.c_str());
  }
  // Both cost limits are inclusive and apply to the sum over the deck. With costFrom 10, a total
  // of 9 is refused and 10 passes.
  const int costFrom = regulation->getCostFrom();
  if (costFrom != -1 && totalCost < costFrom)
    return SystemText::getWithFormat("ST_ERROR_DECK_REGULATION_COST_MIN", costFrom);
  const int costTo = regulation->getCostTo();
  if (costTo != -1 && totalCost > costTo) return SystemText::getWithFormat("ST_ERROR_DECK_REGULATION_COST_MAX", costTo);
  const int rangeFrom = regulation->getRangeFrom();
  // Comparing the lowest range is enough to hold all characters to the limit: with rangeFrom 2,
  // ranges 1 and 3 give a minimum of 1 and the deck is refused, however far the other card
  // reaches.
  if (rangeFrom != -1 && minRange < rangeFrom) {
    return SystemText::getWithFormat("ST_ERROR_DECK_REGULATION_RANGE_MIN", rangeFrom);
  }
  const int rangeTo = regulation->getRangeTo();
  if (rangeTo != -1 && maxRange > rangeTo)
    return SystemText::getWithFormat("ST_ERROR_DECK_REGULATION_RANGE_MAX", rangeTo);
  const int rarityFrom = regulation->getRarityFrom();
  if (rarityFrom != -1 && minRarity < rarityFrom) {
    // Each rarity has a text of its own instead of a number filled in, so a limit of 3 reads the
    // id ending in RARITY_MIN_3. A new rarity limit needs a matching text.
    return SystemText::get(("ST_ERROR_DECK_REGULATION_RARITY_MIN_" + std::to_string(rarityFrom)).c_str());
  }
  const int rarityTo = regulation->getRarityTo();
  if (rarityTo != -1 && maxRarity > rarityTo) {
    return SystemText::get(("ST_ERROR_DECK_REGULATION_RARITY_MAX_" + std::to_string(rarityTo)).c_str());
  }
  return "";
}

// Without a regulation the deck is not even loaded. With one, a deck the database does not have is
// treated as empty and refused. The message has no follow-up, so the player stays in the list.
bool DeckSelectScene::checkDeckRegulation(int deckId) {
  if (!m_regulation) return true;
  std::unique_ptr<DeckData> deck(ClientDatabaseManager::getInstance()->getDeck(deckId));
  const std::string error = getRegulationError(deck.get(), m_regulation.get(), &lookUpTitleName);
  if (error.empty()) return true;
  showMessage(error, nullptr);
  return false;
}

void DeckSelectScene::showMessage(const std::string& text, std::function<void()> onClosed) {
  if (!m_messageWindow) {
    // The follow-up often holds the scene change, so without a window it runs at once and the
    // player is not left on a screen with nothing to close.
    if (onClosed) onClosed();
    return;
  }
  m_messageWindow->setText(text);
  if (onClosed) {
    m_messageWindow->setClosedCallback([onClosed](BaseWindowNode*) { onClosed(); });
  } else {
    // One window serves all messages. Without this reset, a plain message would run the follow-up
    // of the message before it when it closes.
    m_messageWindow->setClosedCallback(nullptr);
  }
  m_messageWindow->open();
}

// Sends the event entry, then books what it cost, shows the result and sets the reminders. The
// entry does not start a duel: closing the result message opens the main scene.
void DeckSelectScene::callMatchingEntryApi(int deckId) {
  NetworkIndicator::getInstance()->setVisible(true, this);
  MatchingEntryRequestData request;
  request.mode_id = m_modeId;
  request.deck_id = deckId;
  // The name is read now and captured by value, so the answer can use it without another look at
  // the database.
  const std::string deckName = getDeckName(deckId);
  MatchingApi::getInstance()->requestEntry(
      request, m_life.wrap([this, deckName](const MatchingEntryResponseData& answer) {
        NetworkIndicator::getInstance()->setVisible(false, this);
        if (answer.code != NetworkClient::CODE_SUCCESS) {
          // A refused entry shows the server's message and goes back a scene when it closes.
          // Nothing is booked and no reminder is set.
          showMessage(answer.message, [this] { gotoPrevScene(); });
          return;
        }
        if (answer.use_item_type == 1) {
          const int pointType = CustomStringUtil::toInt(answer.use_item_id);
          // The id arrives as text, so the number is tested against the first and last point type
          // before the cast. One outside that span leaves the points unchanged.
          if (pointType >= POINT_TYPE_MEDAL && pointType <= POINT_TYPE_GEM) {
            GameDataManager::getInstance()->getUserData()->setPoint(static_cast<PointType>(pointType),
                                                                    answer.use_item_after_value);
          }
          // The header shows the old points until it is told to refresh.
          if (getHeader()) getHeader()->updateValue();
        } else if (answer.use_item_type == 2) {
          // Type 2 writes the item row from the answer to the local database. With any other type
          // nothing is booked on the device.
          ClientDatabaseManager::getInstance()->updateUserItem(answer.user_item);
        }
        const std::string text = CustomStringUtil::fillFirst(
            SystemText::get("ST_MSG_RESULT_EVENT_ENTRY"), {{"%event_name%", m_eventName}, {"%deck_name%", deckName}});
        showMessage(text, [this] {
          doReplaceScene();
          openScene(SceneId::Main);
        });
        // Runs right after the message opens and does not wait for it to close, so the reminders
        // are set even if the player leaves the message standing.
        SetlocalNotification(answer.period_start, answer.period_finish, answer.tournament_id);
      }));
}

// Sets one reminder for the start of each event period. Nothing is set when the player has
// switched push messages off.
void DeckSelectScene::SetlocalNotification(const std::vector<std::string>& starts,
                                           const std::vector<std::string>& finishes, int tournamentId) {
  if (!GameDataManager::getInstance()->getConfigData()->isReceivePush()) return;
  // The two lists belong together by index, so lists of different length cannot be paired and no
  // reminder is set at all.
  if (starts.empty() || starts.size() != finishes.size()) return;
  for (size_t i = 0; i < starts.size(); ++i) {
    const DatetimeData start(starts[i]);
    const DatetimeData finish(finishes[i]);
    const int number = static_cast<int>(i) + 1;
    const std::string text = SystemText::getWithFormat(
        "ST_MSG_INFO_EVENT_BATTLE_START_PUSH", m_eventName.c_str(), number, start.getMonth(), start.getDay(),
        start.getHour(), start.getMinutes(), finish.getMonth(), finish.getDay(), finish.getHour(), finish.getMinutes());
    // The last argument joins tournament and period: the second period of tournament 7 gives 7 *
    // 100 + 2 = 702. Up to 99 periods, the numbers of two tournaments do not meet.
    PushNotificationManager::getInstance()->SetLocalNotification(starts[i], text, tournamentId * 100 + number);
  }
}

// Called when the duel has been granted. The images of the favourite cards found among the users
// are loaded before the loading scene opens; with none to load, it opens at once.
void DeckSelectScene::gotoDuel(DuelController::UserMap& users) {
  NetworkIndicator::getInstance()->setVisible(false, this);
  const std::vector<std::string> cardNos = collectFavoriteCardNos(users);
  if (cardNos.empty()) {
    doReplaceScene();
    openScene(SceneId::PreDuelLoading);
    return;
  }
  // The indicator was hidden as the duel request ended and comes back for the download.
  // openAfterDownload hides it again.
  NetworkIndicator::getInstance()->setVisible(true, this);
  ResourceManager* resources = ResourceManager::getInstance();
  for (const std::string& cardNo : cardNos) {
    resources->registerTargetCardResource(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, cardNo, false);
  }
  openAfterDownload([this] { openScene(SceneId::PreDuelLoading); });
}

// The message is taken by value because one case below replaces it.
void DeckSelectScene::openStartDuelErrorMessage(NetworkClient::Code code, std::string message) {
  NetworkIndicator::getInstance()->setVisible(false, this);
  const int value = static_cast<int>(code);
  // With no friend involved, -1005 gets the general fatal text, with its three placeholders filled
  // in here. With a friend id, the text that came with the error stays.
  if (value == kCodeFriendRefused && m_friendUserId.empty()) {
    message = SystemText::get("ST_ERROR_NETWORK_FATAL");
    CustomStringUtil::replaceFirst(message, "%code%", "-1005");
    CustomStringUtil::replaceFirst(message, "%message%", SystemText::get("ST_ERROR_NETWORK_UNKNOWN"));
    CustomStringUtil::replaceFirst(message, "%return_to_title%", SystemText::get("ST_ERROR_RETURN_TO_TITLE"));
  }
  showMessage(message, [this, value] {
    doReplaceScene();
    // The code decides where closing the message leads. -1006 opens the friend scene, and so does
    // -1005 when a friend id is set; -1022 goes back one scene; the rest, including -1005 without
    // a friend, go to the title.
    if (value == kCodeFriendBusy || (value == kCodeFriendRefused && !m_friendUserId.empty())) {
      openScene(SceneId::Friend);
    } else if (value == kCodeNoEventSection) {
      gotoPrevScene();
    } else {
      openScene(SceneId::Title);
    }
  });
}

// The way back depends on how the scene was opened: editing returns to the card menu, a friend
// duel to the friend scene, and the other modes to the mode selection.
void DeckSelectScene::gotoPrevScene() {
  doReplaceScene();
  if (isEditing()) {
    openScene(SceneId::CardMenu);
    return;
  }
  if (!m_friendUserId.empty()) {
    openScene(SceneId::Friend);
    return;
  }
  SceneArgs args;
  // The duel mode tabs: battle 0, quest 1, event 2.
  args.value = m_duelModeType == DUEL_MODE_TYPE_QUEST ? 1 : m_duelModeType == DUEL_MODE_TYPE_EVENT ? 2 : 0;
  openScene(SceneId::DuelModeSelect, args);
}

// Switches off the back button and the list rows, so a second tap cannot start another change
// while one is under way. Nothing here switches them on again, so call it only once the scene is
// sure to be left. Calling it twice does no harm.
void DeckSelectScene::doReplaceScene() {
  if (BaseButtonNode* back = buttonOf(m_contentsLayer.get(), "BackButton")) back->setEnabledTouch(false);
  if (m_listView) m_listView->disabledListButton();
}
