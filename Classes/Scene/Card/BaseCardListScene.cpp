/*
 * Drives a card list from the choice of a pack to a filled grid. init() creates the screen, the
 * windows and the pack list; once the transition ends, selectPack() reads the cards and
 * startDownload() fetches their pictures. The end of that run calls buildCardList(), which only
 * resets the grid and the counters, and update() then adds a few cells per frame through
 * buildStep(). Cells, callbacks and the build step work with raw pointers to cards the scene owns,
 * so the grid is emptied and the build stopped before cards are deleted.
 */
#include "Scene/Card/BaseCardListScene.h"

#include <algorithm>

#include "Base/Log.h"
#include "Core/GameCSLoader.h"
#include "Core/SoundManager.h"
#include "Core/SystemText.h"
#include "Engine/Director.h"
#include "GameData/CharacterCardData.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Download/ResourceManager.h"
#include "GameData/PackData.h"
#include "GameData/VarkeCardData.h"
#include "UI/Text.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Kit/BaseSwitchNode.h"
#include "Widget/Card/CardBaseInfoCharaNode.h"
#include "Widget/Card/CardBaseInfoVarkeNode.h"
#include "Widget/Window/CardFilterSettingWindowLayer.h"
#include "Widget/Window/CardSetSettingWindowLayer.h"
#include "Widget/Card/CardWindowLayer.h"
#include "Widget/List/CharaCardListItemButtonNode.h"
#include "Widget/Layer/FooterLayer.h"
#include "Widget/Layer/HeaderLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/Kit/SetSettingButtonNode.h"
#include "Widget/Tutorial/TutorialManager.h"
#include "Widget/List/VarkeCardListItemButtonNode.h"

const char* const BaseCardListScene::GRID_CSB_FILE_PATH = "layer/bg/LayerBgCommonList.csb";
const char* const BaseCardListScene::ZOOM_CHARA_CSB_FILE_PATH = "layer/window/LayerWindowCardZoomChara.csb";
const char* const BaseCardListScene::ZOOM_VARKE_CSB_FILE_PATH = "layer/window/LayerWindowCardZoomVarke.csb";
const char* const BaseCardListScene::FILTER_CHARA_CSB_FILE_PATH = "layer/window/LayerWindowCardFilterSettingChara.csb";
const char* const BaseCardListScene::FILTER_VARKE_CSB_FILE_PATH = "layer/window/LayerWindowCardFilterSettingVarke.csb";
const char* const BaseCardListScene::PACK_WINDOW_CSB_FILE_PATH = "layer/window/LayerWindowCardSetSetting.csb";
const char* const BaseCardListScene::MESSAGE_WINDOW_CSB_FILE_PATH = "layer/window/LayerWindowMessage.csb";
const char* const BaseCardListScene::DISPLAY_MESSAGE_CSB_FILE_PATH = "layer/display/LayerDisplayMessage.csb";
const char* const BaseCardListScene::CHARA_CELL_CSB_FILE_PATH = "node/button/NodeButtonListItemCharaCard.csb";
const char* const BaseCardListScene::VARKE_CELL_CSB_FILE_PATH = "node/button/NodeButtonListItemVarkeCard.csb";

namespace {

// Clearing the list after the deletes leaves no dangling pointers behind, so a second call on the
// same list does nothing.
template <class T>
void deleteAll(std::vector<T*>& list) {
  for (T* item : list) delete item;
  list.clear();
}

bool contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The help each list opens once its pictures are in; 0 for none.
int helpIdOf(CardListType type) {
  switch (type) {
    case CARD_LIST_HOLDER:
      return TutorialManager::TUTORIAL_ID_CARD_HOLDER_LIST;
    case CARD_LIST_COLLECTION:
      return TutorialManager::TUTORIAL_ID_CARD_COLLECTION_LIST;
    case CARD_LIST_GROWTH:
      return TutorialManager::TUTORIAL_ID_CARD_GROWTH_LIST;
    case CARD_LIST_EXCHANGE:
      return TutorialManager::TUTORIAL_ID_CARD_EXCHANGE_LIST;
    // Any other list type, such as CARD_LIST_ALL, ends here, and the 0 keeps onDownloadEnd() from
    // opening a help.
    default:
      return 0;
  }
}

}  // namespace

// The hooks are pure virtual and can't be called during construction, so all loading waits for
// init().
BaseCardListScene::BaseCardListScene(CardListType listType) : m_listType(listType) {}

BaseCardListScene::~BaseCardListScene() {
  // Cells point at the cards: they leave the grid before the cards go.
  if (m_grid) m_grid->removeAllContent();
  clearPackList();
  clearCardList();
}


// The order matters: buildScreen() supplies the pack button and the pack window must exist before
// buildPackList() fills it, since updatePackButtonLabel() needs both. A window whose layout can't
// be loaded stays null, and its users check for that.
bool BaseCardListScene::init() {
  if (!BaseScene::init()) return false;
  buildScreen();

  m_characterZoomWindow = addWindow<CardWindowLayer>(ZOOM_CHARA_CSB_FILE_PATH, Z_ORDER_WINDOW);
  m_varkeZoomWindow = addWindow<CardWindowLayer>(ZOOM_VARKE_CSB_FILE_PATH, Z_ORDER_WINDOW);
  for (CardWindowLayer* zoom : {m_characterZoomWindow, m_varkeZoomWindow}) {
    if (!zoom) continue;
    // Counterpart of the two openZoom methods, which lock the grid's scrolling while a card is
    // shown large.
    zoom->setClosedCallback([this](BaseWindowNode*) {
      if (m_grid) m_grid->setScrollEnabled(true);
    });
  }

  m_characterFilterWindow = addWindow<CardFilterSettingWindowLayer>(FILTER_CHARA_CSB_FILE_PATH, Z_ORDER_WINDOW);
  m_varkeFilterWindow = addWindow<CardFilterSettingWindowLayer>(FILTER_VARKE_CSB_FILE_PATH, Z_ORDER_WINDOW);
  for (CardFilterSettingWindowLayer* filter : {m_characterFilterWindow, m_varkeFilterWindow}) {
    if (!filter) continue;
    // OK rebuilds the grid from the cards already in memory, with no new read or download. Any
    // other event resets the filter window and leaves the grid as it is.
    filter->setEventCallback([this, filter](OkCancelWindowNode*, const OkCancelWindowNode::EventType& type) {
      if (type == OkCancelWindowNode::EVENT_TYPE_OK) {
        buildCardList();
      } else {
        filter->reset();
      }
    });
  }

  m_packWindow = addWindow<CardSetSettingWindowLayer>(PACK_WINDOW_CSB_FILE_PATH, Z_ORDER_WINDOW);
  if (m_packWindow) {
    m_packWindow->setEventCallback([this](OkCancelWindowNode*, const OkCancelWindowNode::EventType& type) {
      if (type != OkCancelWindowNode::EVENT_TYPE_OK) return;
      const int chosen = m_packWindow->getSelectedPackId();
      // Confirming the pack already shown changes nothing: with pack 4 selected, OK on 4 skips the
      // reading, the download and the write.
      if (chosen != m_selectedPackId) selectPack(chosen);
    });
  }
  m_messageWindow = addWindow<MessageWindowLayer>(MESSAGE_WINDOW_CSB_FILE_PATH, Z_ORDER_MESSAGE_WINDOW);
  m_displayMessageLayer = GameCSLoader::createNode(DISPLAY_MESSAGE_CSB_FILE_PATH);
  if (m_displayMessageLayer) {
    m_displayMessageLayer->setVisible(false);
    addChild(m_displayMessageLayer, Z_ORDER_DISPLAY_MESSAGE);
  }

  // From here the scene owns these packs; clearPackList() deletes them.
  m_packs = getPackList();
  buildPackList(m_packs);
  m_selectedPackId = getInitialPackId(m_packs);
  updatePackButtonLabel();

  // The indicator stays up through the transition and the download. It is hidden by
  // onDownloadEnd(), or by startDownload() when the pack has no cards.
  NetworkIndicator::getInstance()->setVisible(true, this);
  SoundManager::getInstance()->playBgm("tarvo_menu", 1.0f);
  return true;
}

// The first pack is read only now, so the database work and the download don't start during the
// transition. With no packs the id is normally -1; if that gets stored, getRememberedPackId()
// later ignores it, as it accepts only ids above 0.
void BaseCardListScene::onEnterTransitionDidFinish() {
  BaseScene::onEnterTransitionDidFinish();
  selectPack(m_selectedPackId);
}

// Clearing first lets reloadPackList() fill the same window again without doubling its entries.
void BaseCardListScene::buildPackList(const std::vector<PackData*>& packs) {
  if (!m_packWindow) return;
  m_packWindow->clear();
  for (const PackData* pack : packs) m_packWindow->addItem(pack->getPackId(), pack->getPackName());
}

// The name comes from the window's entries, not from m_packs, so buildPackList() has to run before
// this.
void BaseCardListScene::updatePackButtonLabel() {
  if (m_packButton && m_packWindow) m_packButton->setText(m_packWindow->getLabel(m_selectedPackId));
}

void BaseCardListScene::saveSelectedPackId() {
  ClientDatabaseManager::getInstance()->setCardListPackId(m_listType, m_selectedPackId);
}

// The footer is switched off first, so that another tap on it can't start a second scene change
// during this one.
void BaseCardListScene::replaceScene(BaseScene* next) {
  if (m_footer) m_footer->setEnabledTouchButton(false);
  BaseScene::replaceScene(next);
}

bool BaseCardListScene::openScene(SceneId id, const SceneArgs& args) {
  if (m_footer) m_footer->setEnabledTouchButton(false);
  return SceneRouter::open(id, args);
}

// The frame is reset before saving, so each choice is written once, whether update() or onExit()
// gets here first.
void BaseCardListScene::flushSelectedPackId() {
  if (m_packIdSaveFrame == 0) return;
  m_packIdSaveFrame = 0;
  saveSelectedPackId();
}

// The pending write can't wait for the destructor: by then a virtual call would no longer reach a
// subclass's saveSelectedPackId().
void BaseCardListScene::onExit() {
  flushSelectedPackId();
  BaseScene::onExit();
}

// Makes a pack current and replaces both card lists, whichever kind is on display, so that the
// card switch can later rebuild the grid without reading again.
void BaseCardListScene::selectPack(int packId) {
  m_selectedPackId = packId;
  // The write (a disk flush) waits for the next frame: the list is read and shown first.
  m_packIdSaveFrame = engine::Director::getInstance()->getTotalFrames() + 1;
  updatePackButtonLabel();
  // The old cards must go before the assignments below, which would otherwise overwrite the only
  // pointers to them.
  clearCardList();
  m_characterCards = getCharacterCardList(packId);
  m_varkeCards = getVarkeCardList(packId);
  startDownload(m_characterCards, m_varkeCards);
}

// Fetches the pictures of both kinds in one run and leaves the grid to onDownloadEnd(). Callers
// pass the current member lists, so a run that was put off can be started again from them.
void BaseCardListScene::startDownload(const std::vector<CharacterCardData*>& characters,
                                      const std::vector<VarkeCardData*>& varkes) {
  ResourceManager* resources = ResourceManager::getInstance();
  if (resources->isDownloading()) {
    // Our own run still going: the pack chosen now is fetched when it ends.
    if (m_downloading) m_downloadPending = true;
    return;
  }
  // With nothing to fetch no end callback will come, so the indicator is hidden and the grid build
  // started right here; that build then shows the empty-list message.
  if (characters.empty() && varkes.empty()) {
    NetworkIndicator::getInstance()->setVisible(false, this);
    buildCardList();
    return;
  }
  NetworkIndicator::getInstance()->setVisible(true, this);
  // Only cards with isView() set are registered, the same test AllCardScene applies before it
  // makes a cell.
  for (const CharacterCardData* card : characters) {
    if (card->isView()) resources->registerTargetCardResource(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, *card, false);
  }
  for (const VarkeCardData* card : varkes) {
    if (card->isView()) resources->registerTargetCardResource(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, *card, false);
  }
  // Set before the run starts, so that an end reported from within startDownload() would still
  // find the flag and clear it.
  m_downloading = true;
  resources->setDownloadEndCallback(
      m_life.wrap([this](ResourceManager*, const ResourceManager::DownloadResult& result) {
        onDownloadEnd(result.result == ResourceManager::DownloadResult::SUCCESS);
      }));
  resources->startDownload(this, true);
}

// Either starts over for a newer pack or finishes the screen. A failed run leaves the grid unbuilt
// but still takes the indicator down.
void BaseCardListScene::onDownloadEnd(bool success) {
  m_downloading = false;
  // One flag is enough for any number of changes. If packs 5 and then 7 are chosen while pack 3 is
  // loading, the member lists already hold the cards of 7, and a single new run fetches those.
  if (m_downloadPending) {
    // The lists changed during the run: what it fetched was for a pack no longer shown.
    m_downloadPending = false;
    startDownload(m_characterCards, m_varkeCards);
    return;
  }
  if (success) buildCardList();
  NetworkIndicator::getInstance()->setVisible(false, this);
  if (const int help = helpIdOf(m_listType)) TutorialManager::getInstance()->open(help, this, Z_ORDER_TUTORIAL);
}

// Starts a build without adding a cell. It may be called in the middle of another build, by the
// card switch or a filter window for instance; the counters go back to 0 and the grid fills again
// from the first card. The cards themselves are kept.
void BaseCardListScene::buildCardList() {
  if (m_displayMessageLayer) m_displayMessageLayer->setVisible(false);
  // The mode is held for the whole build, so that every step uses the list and column count the
  // grid was set up for.
  m_buildMode = getMode();
  if (m_grid) {
    m_grid->removeAllContent();
    if (m_buildMode == DISPLAY_MODE_VARKE) {
      m_grid->setColumnNum(VARKE_COLUMNS);
      m_grid->setCellSize(VARKE_CELL_WIDTH, VARKE_CELL_HEIGHT);
    } else {
      m_grid->setColumnNum(CHARACTER_COLUMNS);
      m_grid->setCellSize(CHARACTER_CELL_WIDTH, CHARACTER_CELL_HEIGHT);
    }
  }
  m_buildIndex = 0;
  m_cellCount = 0;
  // Set for an empty list too: the next buildStep() then ends at once and shows the message.
  m_building = true;
  // Without a single pack there is nothing to choose from, so closing this message leaves for the
  // card menu.
  if (m_packs.empty() && m_messageWindow) {
    m_messageWindow->setText(SystemText::get("ST_MSG_CARD_LIST_NONE"));
    m_messageWindow->setClosedCallback([this](BaseWindowNode*) {
      doReplaceScene();
      openScene(SceneId::CardMenu);
    });
    m_messageWindow->open();
  }
}

void BaseCardListScene::update(float dt) {
  BaseScene::update(dt);
  // Compared with >= so that the write still happens if update() doesn't run in exactly the due
  // frame.
  if (m_packIdSaveFrame != 0 && engine::Director::getInstance()->getTotalFrames() >= m_packIdSaveFrame) {
    flushSelectedPackId();
  }
  if (m_building) buildStep();
}

// Adds up to CELLS_PER_FRAME cells and carries on in the next frame from m_buildIndex. Eight cards
// that pass the filters take three steps, of 3, 3 and 2. Cards the filters reject don't count
// towards the limit, so one step may pass over many of them. m_buildIndex counts cards looked at,
// m_cellCount counts grid places used.
void BaseCardListScene::buildStep() {
  int added = 0;
  if (m_buildMode == DISPLAY_MODE_CHARACTER) {
    const int size = static_cast<int>(m_characterCards.size());
    while (m_buildIndex < size && added < CELLS_PER_FRAME) {
      CharacterCardData* card = m_characterCards[m_buildIndex++];
      // Colour and range are tested for character cards only; Varke cards below are filtered by
      // cost alone.
      if (isBlockCostFilter(m_buildMode, card->getCost()) || isBlockColorFilter(card->getColor()) ||
          isBlockRangeFilter(card->getRange())) {
        continue;
      }
      engine::Node* cell = createCharacterCardNode(card);
      // The running count gives row and column: with 3 columns, count 7 is row 2, column 1, both
      // counted from 0.
      if (cell && m_grid) m_grid->setContent(m_cellCount / CHARACTER_COLUMNS, m_cellCount % CHARACTER_COLUMNS, cell);
      ++m_cellCount;
      ++added;
    }
    // Cards are left, so m_building stays true and update() calls again.
    if (m_buildIndex < size) return;
  } else {
    const int size = static_cast<int>(m_varkeCards.size());
    while (m_buildIndex < size && added < CELLS_PER_FRAME) {
      VarkeCardData* card = m_varkeCards[m_buildIndex++];
      if (isBlockCostFilter(m_buildMode, card->getCost())) continue;
      engine::Node* cell = createVarkeCardNode(card);
      // The same sum with 2 columns: count 5 goes to row 2, column 1.
      if (cell && m_grid) m_grid->setContent(m_cellCount / VARKE_COLUMNS, m_cellCount % VARKE_COLUMNS, cell);
      ++m_cellCount;
      ++added;
    }
    if (m_buildIndex < size) return;
  }
  m_building = false;
  // No place was used, either because the list is empty or because the filters rejected every
  // card; showEmptyMessage() tells the two apart.
  if (m_cellCount == 0) showEmptyMessage();
}

// Starts from the filter message and replaces it when the list of the current kind had no cards to
// begin with, since changing the filters wouldn't help then.
void BaseCardListScene::showEmptyMessage() {
  const char* key = "ST_MSG_CARD_LIST_NONE_FILLTER";
  if (m_buildMode == DISPLAY_MODE_CHARACTER && m_characterCards.empty()) key = "ST_MSG_CARD_LIST_NONE_CHARA";
  if (m_buildMode == DISPLAY_MODE_VARKE && m_varkeCards.empty()) key = "ST_MSG_CARD_LIST_NONE_VARKE";
  setDisplayMessage(SystemText::get(key));
}

// The layer is shown only after its label has been found and set, so it never appears with an old
// text. buildCardList() hides it again.
void BaseCardListScene::setDisplayMessage(const std::string& text) {
  if (!m_displayMessageLayer) return;
  engine::Node* frame = m_displayMessageLayer->getChildByName("Frame");
  auto* label = frame ? dynamic_cast<engine::ui::Text*>(frame->getChildByName("LabelText")) : nullptr;
  if (!label) return;
  label->setString(text);
  m_displayMessageLayer->setVisible(true);
}

// Every mode other than Varke gets the character window, so isBlockCostFilter() turns unknown
// modes away before it asks.
const CardFilterSettingWindowLayer* BaseCardListScene::filterWindowOf(DisplayMode mode) const {
  return mode == DISPLAY_MODE_VARKE ? m_varkeFilterWindow : m_characterFilterWindow;
}

// True means the card is left out. Without a filter window nothing is blocked; with a window in
// which no cost is on, everything is.
bool BaseCardListScene::isBlockCostFilter(DisplayMode mode, int cost) const {
  if (mode != DISPLAY_MODE_CHARACTER && mode != DISPLAY_MODE_VARKE) return true;
  const CardFilterSettingWindowLayer* filter = filterWindowOf(mode);
  if (!filter) return false;
  // A cost of 11 is looked up as 8, a cost of 5 as 5, so the entry for 8 covers all higher costs
  // as well.
  return !contains(filter->getOnCost(), std::min(cost, MAX_FILTER_COST));
}

// Colours are bit sets. A card of colour 5 (bits 1 and 4) shows when code 1 is on, as 1 & 5 is 1,
// but not when only code 2 is on. Colour 0 shares no bit with any code, so it passes only by being
// equal to a code of 0.
bool BaseCardListScene::isBlockColorFilter(unsigned color) const {
  if (!m_characterFilterWindow) return false;
  // A card of several colours shows while any of them is switched on; a colourless one with "none".
  for (int code : m_characterFilterWindow->getOnColor()) {
    const auto bit = static_cast<unsigned>(code);
    if (bit == color || (bit & color) != 0) return false;
  }
  return true;
}

// A range is a single value and must itself be among those switched on, unlike a colour, where one
// shared bit is enough.
bool BaseCardListScene::isBlockRangeFilter(AttackRange range) const {
  if (!m_characterFilterWindow) return false;
  return !contains(m_characterFilterWindow->getOnRange(), static_cast<int>(range));
}

void BaseCardListScene::openPackSelectWindow() {
  if (!m_packWindow) return;
  // Selected again at each opening, so that the window starts from the pack on display and not
  // from a choice cancelled earlier.
  m_packWindow->select(m_selectedPackId, true);
  m_packWindow->open();
}

void BaseCardListScene::openFilterWindow() {
  // Asks for the mode of the moment, so the window matches the card switch.
  CardFilterSettingWindowLayer* filter = getMode() == DISPLAY_MODE_VARKE ? m_varkeFilterWindow : m_characterFilterWindow;
  if (filter) filter->open();
}

void BaseCardListScene::openZoomCharacterCardWindow(CharacterCardData* card) {
  // These checks come before the scroll lock, because only the window's closed callback lifts it:
  // locking without a window to close would leave the grid stuck. A null card, as the find methods
  // return for one not listed, is ignored.
  if (!m_characterZoomWindow || !card) return;
  if (m_grid) m_grid->setScrollEnabled(false);
  if (CardBaseInfoCharaNode* info = m_characterZoomWindow->getCharaCardInfoNode()) info->build(card);
  m_characterZoomWindow->open();
}

void BaseCardListScene::openZoomVarkeCardWindow(VarkeCardData* card) {
  if (!m_varkeZoomWindow || !card) return;
  // Locked only once the window and the card are known to be there, for the same reason as with
  // character cards.
  if (m_grid) m_grid->setScrollEnabled(false);
  if (CardBaseInfoVarkeNode* info = m_varkeZoomWindow->getVarkeCardInfoNode()) info->build(card);
  m_varkeZoomWindow->open();
}

void BaseCardListScene::clearPackList() { deleteAll(m_packs); }

// Leaves the grid empty and idle; it takes a later buildCardList() to start filling it again.
void BaseCardListScene::clearCardList() {
  // No cell may stay bound to a card that is about to go, nor a build step reach one.
  if (m_grid) m_grid->removeAllContent();
  m_building = false;
  m_buildIndex = 0;
  m_cellCount = 0;
  deleteAll(m_characterCards);
  deleteAll(m_varkeCards);
}

// --- the usual screen parts ---

HeaderLayer* BaseCardListScene::addHeaderLayer(const char* path) {
  m_header = GameCSLoader::createNode<HeaderLayer*>(path);
  if (m_header) addChild(m_header, Z_ORDER_HEADER);
  return m_header;
}

FooterLayer* BaseCardListScene::addFooterLayer(const char* path, bool replacing) {
  m_footer = GameCSLoader::createNode<FooterLayer*>(path);
  if (!m_footer) return nullptr;
  addChild(m_footer, Z_ORDER_FOOTER);
  // This gives a subclass the chance to switch off its own controls when the footer is touched.
  if (replacing) m_footer->setTouchCallback([this] { doReplaceScene(); });
  return m_footer;
}

ScrollViewNode* BaseCardListScene::addGridLayer() {
  m_grid = GameCSLoader::createNode<ScrollViewNode*>(GRID_CSB_FILE_PATH);
  if (m_grid) addChild(m_grid, Z_ORDER_GRID);
  return m_grid;
}

// Child nodes missing from the layout, or of another type, are passed over. If the whole layer is
// missing, the pack button and the switch stay null and the list shows character cards.
engine::Node* BaseCardListScene::addContentsLayer(const char* path) {
  m_contentsLayer = GameCSLoader::createNode(path);
  if (!m_contentsLayer) {
    engine::log("BaseCardListScene: no contents %s", path);
    return nullptr;
  }
  addChild(m_contentsLayer, Z_ORDER_CONTENTS);
  if (BaseButtonNode* filter = getContentsButton("FillterButton")) {
    filter->setClickCallback([this](BaseButtonNode*) { openFilterWindow(); });
  }
  m_packButton = dynamic_cast<SetSettingButtonNode*>(m_contentsLayer->getChildByName("CardSetSettingButton"));
  if (m_packButton) m_packButton->setClickCallback([this](BaseButtonNode*) { openPackSelectWindow(); });
  m_switchCard = dynamic_cast<BaseSwitchNode*>(m_contentsLayer->getChildByName("SwitchCard"));
  // Both kinds were read by selectPack(), so a switch only needs the grid rebuilt.
  if (m_switchCard) m_switchCard->setChangeCallback([this](BaseSwitchNode*, bool) { buildCardList(); });
  return m_contentsLayer;
}

// Null covers three cases: no contents layer, no child of that name, or a child that isn't a
// button.
BaseButtonNode* BaseCardListScene::getContentsButton(const char* name) const {
  return m_contentsLayer ? dynamic_cast<BaseButtonNode*>(m_contentsLayer->getChildByName(name)) : nullptr;
}

BaseCardListScene::DisplayMode BaseCardListScene::getSwitchCardMode() const {
  return m_switchCard && m_switchCard->isOff() ? DISPLAY_MODE_VARKE : DISPLAY_MODE_CHARACTER;
}

// Meant for the way out: nothing in this class turns these controls on again. Windows and the
// footer aren't touched here.
void BaseCardListScene::disableListTouch() {
  for (const char* name : {"BackButton", "FillterButton", "CardSetSettingButton"}) {
    if (BaseButtonNode* button = getContentsButton(name)) button->setEnabledTouch(false);
  }
  if (m_switchCard) m_switchCard->setTouchEnabled(false);
  if (m_grid) m_grid->disabledListButton();
}

// --- what the player's own lists share ---

void BaseCardListScene::addCommonScreen(const char* contentsPath, std::function<void()> back) {
  addHeaderLayer(HeaderLayer::CSB_FILE_PATH);
  addFooterLayer(FooterLayer::CSB_FILE_PATH, true);
  addGridLayer();
  addContentsLayer(contentsPath);
  // The button is looked up in m_contentsLayer, so this has to follow addContentsLayer().
  if (BaseButtonNode* button = getContentsButton("BackButton")) {
    // `back` is captured by value and lives as long as the button's callback. The controls are
    // switched off before it runs, so no further tap gets in ahead of the scene change.
    button->setClickCallback([this, back](BaseButtonNode*) {
      doReplaceScene();
      if (back) back();
    });
  }
}

// Takes over the full list from the database and splits it: packs without a held card are deleted
// at once, the others pass to the caller in their old order.
std::vector<PackData*> BaseCardListScene::getHeldPackList() {
  std::vector<PackData*> packs = ClientDatabaseManager::getInstance()->getPackList();
  std::vector<PackData*> held;
  for (PackData* pack : packs) {
    if (pack->getHoldCardCount() > 0) {
      held.push_back(pack);
    } else {
      delete pack;
    }
  }
  return held;
}

int BaseCardListScene::getRememberedPackId(const std::vector<PackData*>& packs) const {
  if (packs.empty()) return -1;
  const int remembered = ClientDatabaseManager::getInstance()->getCardListPackId(m_listType);
  if (remembered > 0) {
    // The stored pack may have dropped out of the list since, as when getHeldPackList() leaves it
    // out. With 7 stored and packs 3 and 5 listed, the result is 3.
    for (const PackData* pack : packs) {
      if (pack->getPackId() == remembered) return remembered;
    }
  }
  return packs.front()->getPackId();
}

CharaCardListItemButtonNode* BaseCardListScene::newCharacterCell(const CharacterCardData* card) {
  auto* cell = GameCSLoader::createNode<CharaCardListItemButtonNode*>(CHARA_CELL_CSB_FILE_PATH);
  if (!cell) return nullptr;
  cell->bind(card);
  // The cell's card at the time of the tap: a list may bind a cell to a fresher copy.
  cell->setLongTapCallback([this](BaseButtonNode* button) {
    const CharacterCardData* shown = static_cast<CharaCardListItemButtonNode*>(button)->getCard();
    // Looks up the scene's own entry by its ids and doesn't use the cell's pointer, which is const
    // and may be to another copy. If the card is no longer listed the result is null and the zoom
    // window stays closed.
    if (shown) openZoomCharacterCardWindow(findCharacterCard(shown->getCardId(), shown->getSubspeciesNo()));
  });
  return cell;
}

VarkeCardListItemButtonNode* BaseCardListScene::newVarkeCell(const VarkeCardData* card) {
  auto* cell = GameCSLoader::createNode<VarkeCardListItemButtonNode*>(VARKE_CELL_CSB_FILE_PATH);
  if (!cell) return nullptr;
  cell->bind(card);
  cell->setLongTapCallback([this](BaseButtonNode* button) {
    const VarkeCardData* shown = static_cast<VarkeCardListItemButtonNode*>(button)->getCard();
    if (shown) openZoomVarkeCardWindow(findVarkeCard(shown->getCardId(), shown->getSubspeciesNo()));
  });
  return cell;
}

// The id alone isn't enough, as cards may share it and differ in subspecies. The list keeps
// ownership, so the pointer holds only until the card is replaced or the list is cleared or
// reloaded.
CharacterCardData* BaseCardListScene::findCharacterCard(int cardId, int subspeciesNo) const {
  for (CharacterCardData* card : m_characterCards) {
    if (card->getCardId() == cardId && card->getSubspeciesNo() == subspeciesNo) return card;
  }
  return nullptr;
}

VarkeCardData* BaseCardListScene::findVarkeCard(int cardId, int subspeciesNo) const {
  for (VarkeCardData* card : m_varkeCards) {
    if (card->getCardId() == cardId && card->getSubspeciesNo() == subspeciesNo) return card;
  }
  return nullptr;
}

// Takes ownership only when it returns true; on false the caller still has to dispose of the card.
// The argument must not be null.
bool BaseCardListScene::replaceCharacterCard(CharacterCardData* card) {
  // A reference to the stored pointer, so that the assignment below changes the list itself and
  // not a copy.
  for (CharacterCardData*& listed : m_characterCards) {
    if (listed->getCardId() != card->getCardId() || listed->getSubspeciesNo() != card->getSubspeciesNo()) continue;
    // Passing the very card that is already listed must not delete it.
    if (listed != card) delete listed;
    listed = card;
    return true;
  }
  return false;
}

// Renews one kind and keeps the other. The whole grid is emptied all the same, since its cells may
// point at the cards about to be deleted. Nothing here starts a build, so the caller follows with
// buildCardList() once it is ready.
void BaseCardListScene::reloadCardList(DisplayMode mode) {
  if (m_grid) m_grid->removeAllContent();
  m_building = false;
  m_buildIndex = 0;
  m_cellCount = 0;
  if (mode == DISPLAY_MODE_VARKE) {
    deleteAll(m_varkeCards);
    m_varkeCards = getVarkeCardList(m_selectedPackId);
  } else {
    deleteAll(m_characterCards);
    m_characterCards = getCharacterCardList(m_selectedPackId);
  }
}

// Cards and packs are deleted before the new packs are read, and the window is refilled before
// selectPack() asks it for the button label. selectPack() then reads the cards, starts the
// download and schedules the write as for any other choice.
void BaseCardListScene::reloadPackList() {
  clearCardList();
  clearPackList();
  m_packs = getPackList();
  buildPackList(m_packs);
  selectPack(getInitialPackId(m_packs));
}
