#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Base/Log.h"
#include "Core/GameCSLoader.h"
#include "Core/SceneRouter.h"
#include "GameData/GameDataType.h"
#include "Scene/BaseScene.h"
#include "Scene/SceneLifeToken.h"

class BaseButtonNode;
class BaseSwitchNode;
class CardFilterSettingWindowLayer;
class CardSetSettingWindowLayer;
class CardWindowLayer;
class CharaCardListItemButtonNode;
class CharacterCardData;
class FooterLayer;
class HeaderLayer;
class MessageWindowLayer;
class PackData;
class ScrollViewNode;
class SetSettingButtonNode;
class VarkeCardData;
class VarkeCardListItemButtonNode;
namespace engine {
class Node;
}

// Base of every screen that shows the cards of one pack in a grid (the card holder, collection, all
// cards, growth, exchange and the deck editor's picker). It keeps the pack and the window to change
// it, the two card lists of that pack with their pictures, the filters, the grid built three cells a
// frame, the zoom windows and the empty-list messages. A subclass gives its layouts in buildScreen(),
// where its packs and cards come from, and the cells with their tap behaviour.
class BaseCardListScene : public BaseScene {
 public:
  enum DisplayMode : int {
    DISPLAY_MODE_CHARACTER = 0,
    DISPLAY_MODE_VARKE = 1,
  };

  static const char* const GRID_CSB_FILE_PATH;
  static const char* const ZOOM_CHARA_CSB_FILE_PATH;
  static const char* const ZOOM_VARKE_CSB_FILE_PATH;
  static const char* const FILTER_CHARA_CSB_FILE_PATH;
  static const char* const FILTER_VARKE_CSB_FILE_PATH;
  static const char* const PACK_WINDOW_CSB_FILE_PATH;
  static const char* const MESSAGE_WINDOW_CSB_FILE_PATH;
  static const char* const DISPLAY_MESSAGE_CSB_FILE_PATH;
  static const char* const CHARA_CELL_CSB_FILE_PATH;
  static const char* const VARKE_CELL_CSB_FILE_PATH;

  // Draw order of the card lists.
  static constexpr int Z_ORDER_GRID = 0;
  static constexpr int Z_ORDER_FOOTER = 5;
  static constexpr int Z_ORDER_HEADER = 6;
  static constexpr int Z_ORDER_CONTENTS = 10;
  static constexpr int Z_ORDER_DISPLAY_MESSAGE = 11;
  static constexpr int Z_ORDER_TUTORIAL = 1100;
  static constexpr int Z_ORDER_WINDOW = 1200;
  static constexpr int Z_ORDER_MESSAGE_WINDOW = 1210;

  // Grid shapes: character cells stand, Varke cells lie.
  static constexpr int CHARACTER_COLUMNS = 3;
  static constexpr float CHARACTER_CELL_WIDTH = 160;
  static constexpr float CHARACTER_CELL_HEIGHT = 224;
  static constexpr int VARKE_COLUMNS = 2;
  static constexpr float VARKE_CELL_WIDTH = 224;
  static constexpr float VARKE_CELL_HEIGHT = 160;
  static constexpr int CELLS_PER_FRAME = 3;
  // Every cost above 7 counts as the filter's last cost.
  static constexpr int MAX_FILTER_COST = 8;

  bool init() override;
  void onEnterTransitionDidFinish() override;
  void update(float dt) override;
  // A chosen pack not yet written is written as the scene leaves.
  void onExit() override;

  // --- hooks of the subclasses ---
  virtual DisplayMode getMode() = 0;
  // Loads the header, footer, grid and contents layer (the helpers below follow the usual layout).
  virtual void buildScreen() = 0;
  // New packs, owned by the base afterwards.
  virtual std::vector<PackData*> getPackList() = 0;
  // -1 for an empty list.
  virtual int getInitialPackId(std::vector<PackData*>& packs) = 0;
  // New cards, owned by the base afterwards.
  virtual std::vector<CharacterCardData*> getCharacterCardList(int packId) = 0;
  virtual std::vector<VarkeCardData*> getVarkeCardList(int packId) = 0;
  // The grid cell of a card with its tap behaviour; the card stays the base's and lives as long as
  // the cell is in the grid.
  virtual engine::Node* createCharacterCardNode(CharacterCardData* card) = 0;
  virtual engine::Node* createVarkeCardNode(VarkeCardData* card) = 0;
  // Remembers the selected pack for the list type.
  virtual void saveSelectedPackId();
  // Runs before every way out: a subclass disables its buttons, switch and cells.
  virtual void doReplaceScene() {}

  // Disables the footer's buttons, then fades to the scene.
  void replaceScene(BaseScene* next);
  // The same for a scene opened by id; false (logged) when it is not registered.
  bool openScene(SceneId id, const SceneArgs& args = SceneArgs());

  void selectPack(int packId);
  void buildCardList();
  void startDownload(const std::vector<CharacterCardData*>& characters, const std::vector<VarkeCardData*>& varkes);
  void openPackSelectWindow();
  void openFilterWindow();
  void openZoomCharacterCardWindow(CharacterCardData* card);
  void openZoomVarkeCardWindow(VarkeCardData* card);
  void setDisplayMessage(const std::string& text);
  bool isBlockCostFilter(DisplayMode mode, int cost) const;
  bool isBlockColorFilter(unsigned color) const;
  bool isBlockRangeFilter(AttackRange range) const;
  void clearPackList();
  void clearCardList();

  CardListType getListType() const { return m_listType; }
  int getSelectedPackId() const { return m_selectedPackId; }
  const std::vector<PackData*>& getPacks() const { return m_packs; }
  const std::vector<CharacterCardData*>& getCharacterCards() const { return m_characterCards; }
  const std::vector<VarkeCardData*>& getVarkeCards() const { return m_varkeCards; }
  bool isBuilding() const { return m_building; }
  // True while the chosen pack waits for its write (made in the frame after the choice).
  bool isPackIdSavePending() const { return m_packIdSaveFrame != 0; }
  int getBuildIndex() const { return m_buildIndex; }
  int getCellCount() const { return m_cellCount; }

  HeaderLayer* getHeader() const { return m_header; }
  FooterLayer* getFooter() const { return m_footer; }
  ScrollViewNode* getGrid() const { return m_grid; }
  engine::Node* getContentsLayer() const { return m_contentsLayer; }
  SetSettingButtonNode* getPackButton() const { return m_packButton; }
  BaseSwitchNode* getSwitchCard() const { return m_switchCard; }
  CardSetSettingWindowLayer* getPackWindow() const { return m_packWindow; }
  CardFilterSettingWindowLayer* getCharacterFilterWindow() const { return m_characterFilterWindow; }
  CardFilterSettingWindowLayer* getVarkeFilterWindow() const { return m_varkeFilterWindow; }
  CardWindowLayer* getCharacterZoomWindow() const { return m_characterZoomWindow; }
  CardWindowLayer* getVarkeZoomWindow() const { return m_varkeZoomWindow; }
  MessageWindowLayer* getMessageWindow() const { return m_messageWindow; }
  engine::Node* getDisplayMessageLayer() const { return m_displayMessageLayer; }

 protected:
  explicit BaseCardListScene(CardListType listType);
  ~BaseCardListScene() override;

  // --- what buildScreen() uses; each adds its node to the scene and keeps it ---
  // A header at z order 6.
  HeaderLayer* addHeaderLayer(const char* path);
  // A footer at z order 5; with `replacing` its touch runs doReplaceScene().
  FooterLayer* addFooterLayer(const char* path, bool replacing);
  // "layer/bg/LayerBgCommonList.csb" at z order 0.
  ScrollViewNode* addGridLayer();
  // The contents at z order 10, binding "FillterButton" (the filter window), "CardSetSettingButton"
  // (the pack window) and, when there is one, "SwitchCard" (on: characters, off: Varke cards; each
  // change rebuilds the grid).
  engine::Node* addContentsLayer(const char* path);
  // The button of that name in the contents layer, or null.
  BaseButtonNode* getContentsButton(const char* name) const;
  // getMode() of the screens with "SwitchCard": characters while it is on (or missing).
  DisplayMode getSwitchCardMode() const;
  // Every grid cell and the base's own contents buttons stop reacting.
  void disableListTouch();

  // Server and download callbacks of subclasses wrap with this, so late answers find no scene.
  const SceneLifeToken& getLifeToken() const { return m_life; }

  // --- what the player's own lists share ---
  // Header, footer (touch runs doReplaceScene()), grid and contents; "BackButton" runs
  // doReplaceScene() and then `back`.
  void addCommonScreen(const char* contentsPath, std::function<void()> back);
  // The packs of which the player holds a card.
  static std::vector<PackData*> getHeldPackList();
  // The pack remembered for the list when it is above 0 and listed, else the first; -1 for none.
  int getRememberedPackId(const std::vector<PackData*>& packs) const;
  // A grid cell bound to the card whose long tap opens the zoom window.
  CharaCardListItemButtonNode* newCharacterCell(const CharacterCardData* card);
  VarkeCardListItemButtonNode* newVarkeCell(const VarkeCardData* card);
  // The cards of the list by id and subspecies; null when not listed.
  CharacterCardData* findCharacterCard(int cardId, int subspeciesNo) const;
  VarkeCardData* findVarkeCard(int cardId, int subspeciesNo) const;
  // Puts the card in place of the listed one of the same id and subspecies, which is deleted; false
  // (the card not taken) when none is listed. Cells bound to the old card must be bound again first.
  bool replaceCharacterCard(CharacterCardData* card);
  // Empties the grid and reads the list of that kind again for the selected pack (no download).
  void reloadCardList(DisplayMode mode);
  // Reads the packs again, chooses the initial one and selects it.
  void reloadPackList();
  template <class T>
  T* addWindow(const char* path, int z);

 private:
  void buildPackList(const std::vector<PackData*>& packs);
  void updatePackButtonLabel();
  void onDownloadEnd(bool success);
  void buildStep();
  void flushSelectedPackId();
  void showEmptyMessage();
  const CardFilterSettingWindowLayer* filterWindowOf(DisplayMode mode) const;

  CardListType m_listType;
  std::vector<PackData*> m_packs;                     // owned
  int m_selectedPackId = -1;
  std::vector<CharacterCardData*> m_characterCards;  // owned
  std::vector<VarkeCardData*> m_varkeCards;          // owned
  int m_buildIndex = 0;
  int m_cellCount = 0;
  bool m_building = false;
  DisplayMode m_buildMode = DISPLAY_MODE_CHARACTER;
  // A pack chosen while a download ran: its pictures are fetched when that run ends.
  bool m_downloadPending = false;
  bool m_downloading = false;
  // The frame (1 or more) in which a pack was chosen whose write is still to come; 0 when none.
  unsigned long m_packIdSaveFrame = 0;

  // Children of the scene.
  HeaderLayer* m_header = nullptr;
  FooterLayer* m_footer = nullptr;
  ScrollViewNode* m_grid = nullptr;
  engine::Node* m_contentsLayer = nullptr;
  SetSettingButtonNode* m_packButton = nullptr;
  BaseSwitchNode* m_switchCard = nullptr;
  CardSetSettingWindowLayer* m_packWindow = nullptr;
  CardFilterSettingWindowLayer* m_characterFilterWindow = nullptr;
  CardFilterSettingWindowLayer* m_varkeFilterWindow = nullptr;
  CardWindowLayer* m_characterZoomWindow = nullptr;
  CardWindowLayer* m_varkeZoomWindow = nullptr;
  MessageWindowLayer* m_messageWindow = nullptr;
  engine::Node* m_displayMessageLayer = nullptr;
  SceneLifeToken m_life;
};

template <class T>
T* BaseCardListScene::addWindow(const char* path, int z) {
  T* window = GameCSLoader::createNode<T*>(path);
  if (!window) {
    engine::log("BaseCardListScene: no window %s", path);
    return nullptr;
  }
  addChild(window, z);
  return window;
}
