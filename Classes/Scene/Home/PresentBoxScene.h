#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/CreateFunc.h"
#include "GameData/MessageData.h"
#include "GameData/Record/UserMessageRecord.h"
#include "Scene/BaseCsdScene.h"
#include "Scene/SceneLifeToken.h"
#include "Widget/Kit/RetainedRef.h"

class CheckWindowLayer;
class MailWindowLayer;
class MessageWindowLayer;
class PresentListItemButtonNode;
class ScrollViewNode;
class SelectWindowLayer;
class MessageGetListResponseData;
class MessageReceiveResponseData;
namespace engine {
class Node;
}

// The present box: the server's messages mirrored into the local table, listed one row per frame,
// read, received one by one or all at once, and kept or deleted when important.
class PresentBoxScene : public BaseCsdScene {
 public:
  static const char* const CONTENTS_CSB_FILE_PATH;
  static const char* const ROW_CSB_FILE_PATH;
  static const char* const TUTORIAL_MASK_CSB_FILE_PATH;
  static const char* const RECEIVE_ALL_RESULT_CSB_FILE_PATH;
  static constexpr int MAX_LIST_NUM = 200;
  static constexpr float CELL_WIDTH = 550;
  static constexpr float CELL_HEIGHT = 100;
  static constexpr int TUTORIAL_STEP_PRESENT = 3000;

  // One list entry, built from a local message.
  struct PresentData {
    PresentData(MessageData* message, std::string rewardText) : message(message), rewardText(std::move(rewardText)) {}
    virtual ~PresentData() = default;
    std::unique_ptr<MessageData> message;
    std::string rewardText;
  };

  // What a receive request was for.
  enum State { STATE_MAIL = 0, STATE_PRESENT = 1, STATE_RECEIVE_ALL = 2 };
  enum TutorialMaskType { TUTORIAL_MASK_SHOW = 0, TUTORIAL_MASK_REMOVE = 1 };

  CREATE_FUNC(PresentBoxScene);

  bool init() override;
  void onEnterTransitionDidFinish() override;
  // Replaces the scene base's frame: one row per frame and nothing else.
  void update(float dt) override;
  void doReplaceScene() override;

  void callApiGetList();
  // The present/getlist answer: the entries (exactly the answer's messages) and the counts, then the
  // confirmation; the local table takes the answer after the list is shown.
  void onGetList(const MessageGetListResponseData& answer);
  // True while the local table still waits for the last answer's messages.
  bool isMessageTablePending() const { return m_tablePending; }
  void callApiConfirm();
  void downloadResource();
  void setupList();
  void callApiReceive(std::vector<int> seqNos, bool important, State state);
  void callApiDelete(int seqNo);
  void openReceiveAllCheckWindow();
  void openReceiveCheckWindow(int seqNo, bool important);
  void openSelectWindow(int seqNo);
  void setMailWindowClosedCallback(int seqNo, bool important);
  void setPresentWindowClosedCallback(int seqNo, bool important);
  void updatePresentList(int seqNo);
  PresentData* getPresentData(int seqNo) const;
  void clearPresentList();
  // False (and the row left empty) for what cannot be shown.
  bool setListItemButton(PresentListItemButtonNode* row, const PresentData* entry);
  void updateNotReadNum();
  void updateAllNum();
  void setAllNum(int n);

  // The reward mark-up text; a value below 1 takes the message's own amount.
  static std::string createTag(const MessageData* message, int value);
  static std::string createTagPoint(const std::string& pointId, int value);
  static std::string createTagItem(int itemId, int value);
  static std::string createTagCard(const std::string& cardKey, int value);
  static std::string createRewardTag(const std::string& imagePath, const std::string& name, int amount);
  std::string getReceiveAllItemText(const std::vector<int>& seqNos) const;

  void dispTutorialMask(TutorialMaskType type);

  const std::vector<std::unique_ptr<PresentData>>& getPresents() const { return m_presents; }
  ScrollViewNode* getListView() const { return m_listView.get(); }
  engine::Node* getContentsLayer() const { return m_contentsLayer.get(); }
  MailWindowLayer* getMailWindow() const { return m_mailWindow.get(); }
  MailWindowLayer* getPresentWindow() const { return m_presentWindow.get(); }
  CheckWindowLayer* getCheckWindow() const { return m_checkWindow.get(); }
  MessageWindowLayer* getMessageWindow() const { return m_messageWindow.get(); }
  MessageWindowLayer* getEmptyListWindow() const { return m_emptyListWindow.get(); }
  MessageWindowLayer* getResultWindow() const { return m_resultWindow.get(); }
  SelectWindowLayer* getSelectWindow() const { return m_selectWindow.get(); }
  int getNotReadNum() const { return m_notReadNum; }
  int getAllNum() const { return m_allNum; }
  int getBuiltRows() const { return m_builtRows; }
  bool isBuildingList() const { return m_buildingList; }

 protected:
  PresentBoxScene() = default;
  ~PresentBoxScene() override;

 private:
  void onClickRow(int seqNo);
  void showMessage(const std::string& text);
  void rebuildPresents();
  void buildPresents(const std::vector<UserMessageRecord>& records);
  // Writes the answer's messages into the local table when they are still to be written.
  void flushMessageTable();
  void onReceived(const MessageReceiveResponseData& answer, bool important, State state);
  void onFirstShow();
  // The list again: anew from the server while it holds more than fits, else from what is held.
  void refreshList(int total);

  RetainedRef<ScrollViewNode> m_listView;
  RetainedRef<engine::Node> m_contentsLayer;
  RetainedRef<MailWindowLayer> m_mailWindow;
  RetainedRef<MailWindowLayer> m_presentWindow;
  RetainedRef<CheckWindowLayer> m_checkWindow;
  RetainedRef<MessageWindowLayer> m_messageWindow;
  RetainedRef<MessageWindowLayer> m_emptyListWindow;
  RetainedRef<MessageWindowLayer> m_resultWindow;
  RetainedRef<SelectWindowLayer> m_selectWindow;
  std::vector<std::unique_ptr<PresentData>> m_presents;
  int m_notReadNum = 0;
  int m_allNum = 0;
  int m_builtRows = 0;
  // The next entry to build a row of; it runs ahead of m_builtRows past entries that give no row.
  size_t m_nextEntry = 0;
  bool m_buildingList = false;
  bool m_firstShow = true;
  // The last answer's messages, still to be written to the local table; m_tableWait counts the frames
  // left until the write once the list is set up (0 before).
  std::vector<UserMessageRecord> m_pendingMessages;
  bool m_tablePending = false;
  int m_tableWait = 0;
  engine::Node* m_tutorialMask = nullptr;  // child of the scene
  SceneLifeToken m_life;
};
