#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/CreateFunc.h"
#include "GameData/Record/PackResponseItemData.h"
#include "GameData/Record/UserCardStateRecord.h"
#include "Scene/BaseCsdScene.h"
#include "Scene/SceneLifeToken.h"
#include "Widget/Kit/RetainedRef.h"

class BgGachaLayer;
class CheckWindowLayer;
class GachaUseTicketWindowLayer;
class ItemData;
class MessageWindowLayer;
class PackData;
namespace engine {
class Node;
}

// Where packs are drawn: a ring of pack pictures and, under it, the offers of the pack shown, paid
// with Varke gems or with tickets. A draw is confirmed, checked with the server, exchanged and handed
// to the pack opening.
class GachaMenuScene : public BaseCsdScene {
 public:
  static constexpr int INVALID_PACK_ID = -1;
  enum ConsumeType : int { CONSUME_TYPE_POINT = 1, CONSUME_TYPE_ITEM = 2 };
  enum TutorialMaskType : int { TUTORIAL_MASK_SHOW = 0, TUTORIAL_MASK_HIDE = 1 };

  static const char* const CONTENTS_CSB_FILE_PATH;
  static const char* const ITEM_CSB_FILE_PATH;
  static const char* const TUTORIAL_MASK_CSB_FILE_PATH;
  static const char* const GEM_ICON_PATH;
  static const char* const PACK_ICON_RESOURCE;

  // One offer of a pack.
  class GachaItemData {
   public:
    virtual ~GachaItemData();
    int id = -1;
    std::string articleName;
    std::string explain;
    ConsumeType consumeType = CONSUME_TYPE_POINT;
    int consumeId = -1;
    int consumeValue = 0;
    int order = 0;
    int limit = -1;
    int count = 0;
    std::string start;
    std::string finish;
    PackData* pack = nullptr;  // not owned
    ItemData* item = nullptr;  // owned; item offers only
  };

  // One pack page and its offers, kept in order.
  class GachaData {
   public:
    explicit GachaData(PackData* pack) : m_pack(pack) {}
    virtual ~GachaData();
    // Before the first offer of a greater order: equal orders keep their arrival.
    void addItem(GachaItemData* offer);
    PackData* getPack() const { return m_pack; }
    const std::vector<GachaItemData*>& getItems() const { return m_items; }

   private:
    PackData* m_pack;                    // not owned
    std::vector<GachaItemData*> m_items;  // owned
  };

  static GachaMenuScene* create(int packId);

  bool init(int packId);
  void onEnterTransitionDidFinish() override;
  void doReplaceScene() override;

  void getPackItemList();
  void downloadPackIcon();
  void createGachaList();
  void setupTitlePageView();
  void setupGachaItemList();
  engine::Node* createGachaItemListItem(GachaItemData* offer);
  void openUseWindow(GachaItemData* offer);
  void openConfirmWindow(const std::string& text);
  void openMessageWindow(const std::string& text);
  void checkAvailable();
  void exchange();
  void gotoOpenScene();
  GachaData* getCurrentGachaData() const;
  GachaData* getGachaData(int packId);
  PackData* getPackData(int packId) const;
  int getGachaIndex(int packId) const;
  void clearGachaList();
  void dispTutorialMask(TutorialMaskType type);

  int getInitialPackId() const { return m_initialPackId; }
  const std::vector<GachaData*>& getGachaList() const { return m_gachaList; }
  GachaItemData* getSelectedItem() const { return m_selectedItem; }
  BgGachaLayer* getBackground() const { return m_background.get(); }
  GachaUseTicketWindowLayer* getTicketWindow() const { return m_ticketWindow.get(); }
  CheckWindowLayer* getCheckWindow() const { return m_checkWindow.get(); }
  MessageWindowLayer* getMessageWindow() const { return m_messageWindow.get(); }
  engine::Node* getTutorialMask() const { return m_tutorialMask; }

 protected:
  GachaMenuScene() = default;
  ~GachaMenuScene() override;

 private:
  // The offer's icon and what the player holds of what it costs.
  std::string iconPathOf(const GachaItemData& offer) const;
  int heldAmountOf(const GachaItemData& offer) const;

  int m_initialPackId = INVALID_PACK_ID;
  std::vector<PackData*> m_packs;      // owned
  std::vector<GachaData*> m_gachaList;  // owned
  std::vector<PackResponseItemData> m_packItems;
  std::vector<UserCardStateRecord> m_drawnRecords;
  bool m_present = false;
  GachaItemData* m_selectedItem = nullptr;  // not owned
  RetainedRef<BgGachaLayer> m_background;
  RetainedRef<engine::Node> m_contentsLayer;
  RetainedRef<GachaUseTicketWindowLayer> m_ticketWindow;
  RetainedRef<CheckWindowLayer> m_checkWindow;
  RetainedRef<MessageWindowLayer> m_messageWindow;
  engine::Node* m_tutorialMask = nullptr;  // child of the scene
  SceneLifeToken m_life;
};
