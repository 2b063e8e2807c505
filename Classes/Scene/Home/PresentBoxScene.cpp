/*
 * Lists the player's messages and presents, and lets them be read, received singly or together,
 * and deleted. At entry one chain runs: callApiGetList() asks the server, onGetList() fills
 * m_presents, callApiConfirm() reports the new ones, downloadResource() fetches what their texts
 * need, and setupList() starts the list, whose rows update() makes one per frame. Receiving and
 * deleting change both m_presents and the message table in the client database, then refresh the
 * list. After a fetch that table is written late: m_tablePending marks the wait and
 * flushMessageTable() ends it, so code that updates the table has to flush first.
 */
#include "Scene/Home/PresentBoxScene.h"

#include <algorithm>
#include <map>
#include <utility>

#include "Base/Log.h"
#include "Core/CustomStringUtil.h"
#include "Core/GameCSLoader.h"
#include "Core/SoundManager.h"
#include "Core/SystemText.h"
#include "GameData/CharacterCardData.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Download/ResourceManager.h"
#include "GameData/GameDataManager.h"
#include "GameData/ItemData.h"
#include "GameData/Network/MessageApi.h"
#include "GameData/PointData.h"
#include "GameData/SetData.h"
#include "GameData/VarkeCardData.h"
#include "UI/Text.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Window/CheckWindowLayer.h"
#include "Widget/Layer/HeaderLayer.h"
#include "Widget/Window/MailWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/List/PresentListItemButtonNode.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/Window/SelectWindowLayer.h"
#include "Widget/Tutorial/TutorialManager.h"

const char* const PresentBoxScene::CONTENTS_CSB_FILE_PATH = "layer/contents/LayerContentsPresentBox.csb";
const char* const PresentBoxScene::ROW_CSB_FILE_PATH = "node/button/NodeButtonListItemPresent.csb";
const char* const PresentBoxScene::TUTORIAL_MASK_CSB_FILE_PATH = "layer/tutorial/LayerStep3000_PresentMenuItem.csb";
const char* const PresentBoxScene::RECEIVE_ALL_RESULT_CSB_FILE_PATH = "layer/window/LayerWindowMessageLong.csb";

namespace {

const char* const kListCsbFilePath = "layer/bg/LayerBgCommonList.csb";

// Point type as the attach id writes it, its picture and its name.
struct PointTag {
  const char* id;
  const char* imagePath;
  const char* nameKey;
};
// The ids are compared as text with the attach id. createTag() also turns the point types of a set
// into such text, so both kinds of reward find their picture and name here.
const PointTag kPointTags[] = {
    {"0", "images/parts/display/icon_item_medal.png", "ST_MSG_POINT_ID_0"},
    {"1", "images/parts/display/icon_item_exp.png", "ST_MSG_POINT_ID_1"},
    {"2", "images/parts/display/icon_varkegem.png", "ST_MSG_POINT_ID_2"},
};

// Rows are named by their message, so that one can be found again (and tapped by a script).
std::string rowName(int seqNo) { return "PresentRow" + std::to_string(seqNo); }

// Gives nullptr for a missing layer, a missing child, or a child that is not a button, so callers
// need just one check.
BaseButtonNode* buttonOf(engine::Node* layer, const char* name) {
  return layer ? dynamic_cast<BaseButtonNode*>(layer->getChildByName(name)) : nullptr;
}

// Deletes the objects and empties the list. Null entries are allowed, which updatePresentList()
// relies on after it has taken one message out.
template <class T>
void deleteAll(std::vector<T*>& list) {
  for (T* p : list) delete p;
  list.clear();
}

}  // namespace

PresentBoxScene::~PresentBoxScene() = default;

bool PresentBoxScene::init() {
  if (!BaseCsdScene::init()) return false;
  m_listView.reset(GameCSLoader::createNode<ScrollViewNode*>(kListCsbFilePath));
  m_contentsLayer.reset(GameCSLoader::createNode(CONTENTS_CSB_FILE_PATH));
  m_mailWindow.reset(GameCSLoader::createNode<MailWindowLayer*>(MailWindowLayer::CSB_FILE_PATH_MAIL));
  m_presentWindow.reset(GameCSLoader::createNode<MailWindowLayer*>(MailWindowLayer::CSB_FILE_PATH_PRESENT));
  m_checkWindow.reset(GameCSLoader::createNode<CheckWindowLayer*>(CheckWindowLayer::CSB_FILE_PATH));
  m_messageWindow.reset(GameCSLoader::createNode<MessageWindowLayer*>(MessageWindowLayer::CSB_FILE_PATH));
  m_resultWindow.reset(GameCSLoader::createNode<MessageWindowLayer*>(RECEIVE_ALL_RESULT_CSB_FILE_PATH));
  m_selectWindow.reset(GameCSLoader::createNode<SelectWindowLayer*>(SelectWindowLayer::CSB_FILE_PATH));
  if (m_selectWindow) m_selectWindow->setText(SystemText::get("ST_MSG_SELECT_PRESENT_DELETE"));
  if (BaseButtonNode* back = buttonOf(m_contentsLayer.get(), "BackButton")) {
    back->setClickCallback([this](BaseButtonNode*) {
      // Buttons and rows are switched off before the scene change is asked for, so no further tap
      // on them gets in between.
      doReplaceScene();
      openScene(SceneId::Main);
    });
  }
  if (BaseButtonNode* all = buttonOf(m_contentsLayer.get(), "ReceiveAllButton")) {
    all->setClickCallback([this](BaseButtonNode*) { openReceiveAllCheckWindow(); });
  }
  // Shows 0 until the first answer brings the real total.
  setAllNum(0);
  if (m_listView) addChild(m_listView.get(), Z_ORDER_BACKGROUND);
  if (m_contentsLayer) addChild(m_contentsLayer.get(), Z_ORDER_CONTENTS);
  if (m_mailWindow) addChild(m_mailWindow.get(), Z_ORDER_WINDOW);
  if (m_presentWindow) addChild(m_presentWindow.get(), Z_ORDER_WINDOW);
  if (m_checkWindow) addChild(m_checkWindow.get(), Z_ORDER_MESSAGE_WINDOW);
  if (m_messageWindow) addChild(m_messageWindow.get(), Z_ORDER_MESSAGE_WINDOW);
  if (m_resultWindow) addChild(m_resultWindow.get(), Z_ORDER_MESSAGE_WINDOW);
  if (m_selectWindow) addChild(m_selectWindow.get(), Z_ORDER_MESSAGE_WINDOW);
  NetworkIndicator::getInstance()->setVisible(true, this);
  SoundManager::getInstance()->playBgm("tarvo_menu", 1.0f);
  return true;
}

// The request waits for the end of the transition, so the answer's work of building entries and
// rows does not fall into the animation.
void PresentBoxScene::onEnterTransitionDidFinish() {
  BaseCsdScene::onEnterTransitionDidFinish();
  callApiGetList();
}

void PresentBoxScene::update(float) {
  // The first frame shows the list's first row; the table is written in the one after.
  if (m_tablePending && m_tableWait > 0 && --m_tableWait == 0) flushMessageTable();
  if (!m_buildingList) return;
  // An entry that gives no row is passed over in the same frame, so one bad entry never holds up the rest.
  while (m_nextEntry < m_presents.size() && m_builtRows < MAX_LIST_NUM) {
    // The index moves on before the row is tried, so an entry that fails is not met again.
    // m_builtRows rises only on success, which keeps the cells without gaps: if entry 1 gives no
    // row, entry 2 goes into cell 1.
    const PresentData* entry = m_presents[m_nextEntry++].get();
    auto* row = GameCSLoader::createNode<PresentListItemButtonNode*>(ROW_CSB_FILE_PATH);
    if (!setListItemButton(row, entry)) {
      engine::log("PresentBoxScene: no row for entry %d", static_cast<int>(m_nextEntry - 1));
      continue;
    }
    row->setName(rowName(entry->message->getSeqNo()));
    if (m_listView) m_listView->setContent(m_builtRows, 0, row);
    ++m_builtRows;
    // One row per frame is enough; the next frame goes on from m_nextEntry.
    break;
  }
  if (m_nextEntry >= m_presents.size() || m_builtRows >= MAX_LIST_NUM) m_buildingList = false;
}

void PresentBoxScene::doReplaceScene() {
  for (const char* name : {"BackButton", "ReceiveAllButton"}) {
    if (BaseButtonNode* button = buttonOf(m_contentsLayer.get(), name)) button->setEnabledTouch(false);
  }
  if (m_listView) m_listView->disabledListButton();
}

void PresentBoxScene::showMessage(const std::string& text) {
  if (!m_messageWindow) return;
  m_messageWindow->setText(text);
  m_messageWindow->open();
}

void PresentBoxScene::callApiGetList() {
  NetworkIndicator::getInstance()->setVisible(true, this);
  MessageGetListRequestData request;
  request.get_all = 1;
  MessageApi::getInstance()->requestGetList(
      request, m_life.wrap([this](const MessageGetListResponseData& answer) { onGetList(answer); }));
}

// On failure the chain ends here with the server's message, and the entries and the list stay as
// they were. On success the indicator stays on, since the confirmation and the download follow.
void PresentBoxScene::onGetList(const MessageGetListResponseData& answer) {
  if (answer.code != NetworkClient::CODE_SUCCESS) {
    NetworkIndicator::getInstance()->setVisible(false, this);
    showMessage(answer.message);
    return;
  }
  buildPresents(answer.presents);
  // The table is written once the list is shown (setupList() sets the frame).
  m_pendingMessages = answer.presents;
  m_tablePending = true;
  m_tableWait = 0;
  m_notReadNum = answer.check_count;
  m_allNum = answer.total_count;
  callApiConfirm();
}

void PresentBoxScene::buildPresents(const std::vector<UserMessageRecord>& records) {
  clearPresentList();
  // As the local list would read them: one per seq no (the last), state below 3, newest first, at most 200.
  std::map<std::string, size_t> last;
  // Later records overwrite earlier ones, so the map ends with the last index for each number. For
  // the numbers 7, 8, 7 it holds 2 for 7 and 1 for 8, and the loop below leaves out index 0.
  for (size_t i = 0; i < records.size(); ++i) last[records[i].seq_no] = i;
  std::vector<const UserMessageRecord*> listed;
  for (size_t i = 0; i < records.size(); ++i) {
    const UserMessageRecord& r = records[i];
    if (last[r.seq_no] == i && CustomStringUtil::toInt(r.status) < MessageData::STATUS_DELETED) listed.push_back(&r);
  }
  // Stable, so messages with equal dates keep the order of the answer. Sorting has to come before
  // the cut, or the cut could drop newer messages instead of the oldest. The pointers refer into
  // records, which does not change while they are in use.
  std::stable_sort(listed.begin(), listed.end(), [](const UserMessageRecord* a, const UserMessageRecord* b) {
    return a->receive_date > b->receive_date;
  });
  if (listed.size() > static_cast<size_t>(MAX_LIST_NUM)) listed.resize(MAX_LIST_NUM);
  for (const UserMessageRecord* r : listed) {
    auto* message = new MessageData(
        CustomStringUtil::toInt(r->seq_no), r->receive_date, r->title, r->body, CustomStringUtil::toInt(r->attach_type),
        r->attach_id, CustomStringUtil::toInt(r->attach_value), CustomStringUtil::toInt(r->is_important) != 0,
        static_cast<MessageData::Status>(CustomStringUtil::toInt(r->status)));
    // The reward text is made once, with the message's own amount (-1 asks for that), and kept in
    // the entry for the download and the present window.
    const std::string reward = createTag(message, -1);
    m_presents.push_back(std::make_unique<PresentData>(message, reward));
  }
}

// Does nothing when no write is waiting, so it can be called ahead of any change to the table.
// After the write, the pending copy is empty and the countdown is off.
void PresentBoxScene::flushMessageTable() {
  if (!m_tablePending) return;
  m_tablePending = false;
  m_tableWait = 0;
  ClientDatabaseManager::getInstance()->replaceUserMessage(m_pendingMessages);
  m_pendingMessages.clear();
}

// Reads the entries back from the table instead of from an answer, so the table has to be up to
// date first; callApiDelete() flushes and updates it before calling this. Each message read passes
// to its entry.
void PresentBoxScene::rebuildPresents() {
  clearPresentList();
  std::vector<MessageData*> messages = ClientDatabaseManager::getInstance()->getMessageList(MAX_LIST_NUM);
  for (MessageData* message : messages) {
    if (!message) continue;
    const std::string reward = createTag(message, -1);
    m_presents.push_back(std::make_unique<PresentData>(message, reward));
  }
}

void PresentBoxScene::callApiConfirm() {
  MessageConfirmRequestData request;
  for (const auto& entry : m_presents) {
    if (entry->message->getStatus() == MessageData::STATUS_NEW) request.seq_no.push_back(entry->message->getSeqNo());
  }
  // With nothing new to report, the request is skipped and the chain goes straight on to the
  // download.
  if (request.seq_no.empty()) {
    downloadResource();
    return;
  }
  MessageApi::getInstance()->requestConfirm(request, m_life.wrap([this](const MessageConfirmResponseData& answer) {
    if (answer.code != NetworkClient::CODE_SUCCESS) {
      NetworkIndicator::getInstance()->setVisible(false, this);
      showMessage(answer.message);
      return;
    }
    // The entries keep state 0 for this visit: their rows show the new mark. The table, not written yet,
    // takes the new state with the answer's messages.
    for (UserMessageRecord& record : m_pendingMessages) {
      const int seqNo = CustomStringUtil::toInt(record.seq_no);
      if (std::find(answer.seq_no.begin(), answer.seq_no.end(), seqNo) != answer.seq_no.end()) record.status = "1";
    }
    // If the table was written while the request was under way, the pending copy is already empty
    // and the loop above changed nothing, so the new state goes directly into the table.
    if (!m_tablePending) {
      ClientDatabaseManager::getInstance()->updateUserMessageStatus(answer.seq_no, MessageData::STATUS_CONFIRMED);
    }
    downloadResource();
  }));
}

// Registers the texts of all entries, bodies and rewards alike, and sets up the list only when the
// download has ended, so that rows and windows do not refer to resources still being fetched.
// Without entries there is nothing to fetch, and the list is set up at once.
void PresentBoxScene::downloadResource() {
  if (m_presents.empty()) {
    NetworkIndicator::getInstance()->setVisible(false, this);
    setupList();
    if (m_firstShow) onFirstShow();
    return;
  }
  NetworkIndicator::getInstance()->setVisible(true, this);
  ResourceManager* resources = ResourceManager::getInstance();
  for (const auto& entry : m_presents) {
    resources->registerTargetTextResource(entry->message->getBody());
    resources->registerTargetTextResource(entry->rewardText);
  }
  resources->setDownloadEndCallback(m_life.wrap([this](ResourceManager*, const ResourceManager::DownloadResult&) {
    NetworkIndicator::getInstance()->setVisible(false, this);
    setupList();
    // Later passes, such as a new fetch after a receipt, stop here, so the notice about the list
    // limit and the tutorial belong to the first showing alone.
    if (!m_firstShow) return;
    if (m_allNum > MAX_LIST_NUM) showMessage(SystemText::get("ST_MSG_PRESENT_LIST_UPPER_LIMIT"));
    onFirstShow();
  }));
  resources->startDownload(this, false);
}

void PresentBoxScene::onFirstShow() {
  // Cleared before the tutorial opens, so a list that is set up again does not open it a second
  // time.
  m_firstShow = false;
  TutorialManager::getInstance()->open(TutorialManager::TUTORIAL_ID_PRESENT_BOX, this,
                                       m_life.wrap([this](bool) { dispTutorialMask(TUTORIAL_MASK_SHOW); }),
                                       Z_ORDER_TUTORIAL_MASK);
}

// Starts the list over from the current m_presents without asking the server. Both counters go
// back to 0 and update() makes the rows. An empty list gets a window instead, and closing that
// window leads back to the main scene.
void PresentBoxScene::setupList() {
  if (m_listView) {
    m_listView->removeAllContent();
    m_listView->setCellSize(CELL_WIDTH, CELL_HEIGHT);
  }
  m_builtRows = 0;
  m_nextEntry = 0;
  // Set only when no countdown is running, so setting up the list again does not push the write
  // further back.
  if (m_tablePending && m_tableWait == 0) m_tableWait = 2;
  if (m_presents.empty()) {
    // Made on first need and then reused. It is separate from m_messageWindow because its closed
    // callback leaves the scene, which other messages must not do.
    if (!m_emptyListWindow) {
      m_emptyListWindow.reset(GameCSLoader::createNode<MessageWindowLayer*>(MessageWindowLayer::CSB_FILE_PATH));
      if (m_emptyListWindow) addChild(m_emptyListWindow.get(), Z_ORDER_MESSAGE_WINDOW);
    }
    if (m_emptyListWindow) {
      m_emptyListWindow->setText(SystemText::get("ST_MSG_PRESENT_LIST_NONE"));
      m_emptyListWindow->setClosedCallback([this](BaseWindowNode*) {
        doReplaceScene();
        openScene(SceneId::Main);
      });
      m_emptyListWindow->open();
    }
    m_buildingList = false;
  } else {
    m_buildingList = true;
  }
  updateNotReadNum();
  updateAllNum();
}

// Fills a new row, and also refreshes an existing one for openSelectWindow(). False means there is
// nothing to show: no row, no entry or message, or a message in the deleted state. Everything is
// set anew on each call, so a refreshed row keeps nothing of its former state.
bool PresentBoxScene::setListItemButton(PresentListItemButtonNode* row, const PresentData* entry) {
  if (!row || !entry || !entry->message) return false;
  const MessageData* message = entry->message.get();
  if (message->getStatus() == MessageData::STATUS_DELETED) return false;
  const bool received = message->getStatus() == MessageData::STATUS_RECEIVED;
  row->setVisibleNewIcon(message->getStatus() == MessageData::STATUS_NEW);
  row->setIconInfo(received ? ICON_INFO_READ : ICON_INFO_UNREAD);
  if (message->getAttachType() < 1) {
    row->setPresentState(PRESENT_STATE_NONE);
  } else {
    row->setPresentState(received ? PRESENT_STATE_RECEIVED : PRESENT_STATE_NOT_RECEIVED);
  }
  row->setVisibleImportantIcon(message->getIsImportant());
  row->setSubject(message->getTitle());
  // The row keeps the seq no, not the entry: entries are replaced and removed while rows stay.
  const int seqNo = message->getSeqNo();
  row->setClickCallback([this, seqNo](BaseButtonNode*) { onClickRow(seqNo); });
  return true;
}

void PresentBoxScene::onClickRow(int seqNo) {
  const PresentData* entry = getPresentData(seqNo);
  // The entry may be gone although its row still stands, for example after it was received
  // together with others; such a tap does nothing.
  if (!entry) return;
  const MessageData* message = entry->message.get();
  // Taken as a value because the callbacks below run later, when updatePresentList() may have
  // replaced or deleted the message.
  const bool important = message->getIsImportant();
  const bool receivable = message->getStatus() != MessageData::STATUS_RECEIVED;
  if (message->getAttachType() < 1) {
    if (!m_mailWindow) return;
    m_mailWindow->setSubject(message->getTitle());
    m_mailWindow->setText(message->getBody());
    setMailWindowClosedCallback(seqNo, important);
    // Reading a plain message counts as receiving it. The window is filled now but opens only when
    // the answer is in, through STATE_MAIL in onReceived(). One already received needs no request
    // and opens at once.
    if (receivable) {
      callApiReceive({seqNo}, important, STATE_MAIL);
    } else {
      m_mailWindow->open();
    }
    return;
  }
  if (!m_presentWindow) return;
  m_presentWindow->setSubject(message->getTitle());
  m_presentWindow->setText(message->getBody());
  if (!entry->rewardText.empty()) m_presentWindow->addText(entry->rewardText);
  m_presentWindow->setEnabledButton(receivable);
  // Until the present is received, closing the window must not refresh the list or ask about
  // deletion. openReceiveCheckWindow() sets the callback once the player agrees.
  if (receivable) {
    m_presentWindow->setClosedCallback(nullptr);
  } else {
    setPresentWindowClosedCallback(seqNo, important);
  }
  m_presentWindow->setReceiveCallback([this, seqNo, important] { openReceiveCheckWindow(seqNo, important); });
  m_presentWindow->setCancelCallback([this] { dispTutorialMask(TUTORIAL_MASK_SHOW); });
  m_presentWindow->open();
  dispTutorialMask(TUTORIAL_MASK_REMOVE);
}

// When the total is above the limit, the server holds messages that m_presents does not, so the
// list is fetched again to fill up the places that came free. Otherwise everything is already here
// and rebuilding the rows is enough.
void PresentBoxScene::refreshList(int total) {
  if (total > MAX_LIST_NUM) {
    callApiGetList();
  } else {
    setupList();
  }
}

// Important messages stay after being received, so closing their window asks whether to keep them.
// The others simply refresh the list.
void PresentBoxScene::setMailWindowClosedCallback(int seqNo, bool important) {
  if (!m_mailWindow) return;
  m_mailWindow->setClosedCallback([this, seqNo, important](BaseWindowNode*) {
    if (important) {
      openSelectWindow(seqNo);
    } else {
      refreshList(m_allNum);
    }
  });
}

void PresentBoxScene::setPresentWindowClosedCallback(int seqNo, bool important) {
  if (!m_presentWindow) return;
  m_presentWindow->setClosedCallback([this, seqNo, important](BaseWindowNode*) {
    if (important) {
      openSelectWindow(seqNo);
    } else {
      refreshList(m_allNum);
    }
  });
}

void PresentBoxScene::openReceiveCheckWindow(int seqNo, bool important) {
  if (!m_checkWindow) return;
  m_checkWindow->setText(SystemText::get("ST_MSG_CHECK_PRESENT_RECEIVE"));
  m_checkWindow->setEventCallback([this, seqNo, important](OkCancelWindowNode*, const OkCancelWindowNode::EventType& type) {
    if (type != OkCancelWindowNode::EVENT_TYPE_OK) return;
    // Set before the request, so that it is in place when the success message closes the present
    // window. If the request fails, callApiReceive() takes it off again.
    setPresentWindowClosedCallback(seqNo, important);
    callApiReceive({seqNo}, important, STATE_PRESENT);
  });
  m_checkWindow->open();
}

void PresentBoxScene::openReceiveAllCheckWindow() {
  if (!m_checkWindow) return;
  m_checkWindow->setText(SystemText::get("ST_MSG_CHECK_PRESENT_RECEIVE_ALL"));
  m_checkWindow->setEventCallback([this](OkCancelWindowNode*, const OkCancelWindowNode::EventType& type) {
    if (type != OkCancelWindowNode::EVENT_TYPE_OK) return;
    // Plain messages are left out as well, since they carry nothing to receive. The numbers are
    // gathered when the player agrees, not when the window opens, so they match the entries of
    // that moment.
    std::vector<int> seqNos;
    for (const auto& entry : m_presents) {
      const MessageData* message = entry->message.get();
      // Important presents are never received all at once.
      if (message->getAttachType() >= 1 && !message->getIsImportant()) seqNos.push_back(message->getSeqNo());
    }
    if (seqNos.empty()) {
      showMessage(SystemText::get("ST_MSG_RESULT_PRESENT_RECEIVE_ALL_NONE"));
      return;
    }
    callApiReceive(seqNos, false, STATE_RECEIVE_ALL);
  });
  m_checkWindow->open();
}

// Used for a single mail, a single present and all presents together; state only tells
// onReceived() which window comes next. On failure the local messages are discarded and fetched
// again once the player closes the error message.
void PresentBoxScene::callApiReceive(std::vector<int> seqNos, bool important, State state) {
  NetworkIndicator::getInstance()->setVisible(true, this);
  MessageReceiveRequestData request;
  request.seq_no = std::move(seqNos);
  MessageApi::getInstance()->requestReceive(
      request, m_life.wrap([this, important, state](const MessageReceiveResponseData& answer) {
        NetworkIndicator::getInstance()->setVisible(false, this);
        if (answer.code == NetworkClient::CODE_SUCCESS) {
          onReceived(answer, important, state);
          return;
        }
        if (!m_messageWindow) return;
        m_messageWindow->setText(answer.message);
        m_messageWindow->setClosedCallback([this](BaseWindowNode*) {
          if (m_presentWindow) {
            // Taken off before closing, so that a failed receipt does not go on to the question
            // about deletion or to a refresh.
            m_presentWindow->setClosedCallback(nullptr);
            m_presentWindow->close(false);
          }
          // The waiting write is called off first; otherwise update() could put the old messages
          // back into the table that is cleared here.
          m_tablePending = false;
          m_tableWait = 0;
          ClientDatabaseManager::getInstance()->clearUserMessage();
          callApiGetList();
          // The window also serves showMessage(), which sets no callback of its own. Left in
          // place, this one would clear the table and fetch again after some unrelated message.
          if (m_messageWindow) m_messageWindow->setClosedCallback(nullptr);
        });
        m_messageWindow->open();
      }));
}

void PresentBoxScene::onReceived(const MessageReceiveResponseData& answer, bool important, State state) {
  // Has to come before the state update. A write still waiting would later replace the table with
  // the older states and undo it.
  flushMessageTable();
  ClientDatabaseManager* db = ClientDatabaseManager::getInstance();
  db->updateUserCardGrowth(answer.user_card_growth);
  db->updateUserCardState(answer.user_card_state);
  db->updateUserItem(answer.user_item);
  // A received message is marked deleted unless it is important. One flag is enough for the whole
  // answer, because receiving all together leaves important presents out.
  db->updateUserMessageStatus(answer.seq_no, important ? MessageData::STATUS_RECEIVED : MessageData::STATUS_DELETED);
  UserData* user = GameDataManager::getInstance()->getUserData();
  for (const UserPointRecord& point : answer.user_point) {
    // A balance, not an addition.
    const int count = CustomStringUtil::toInt(point.count);
    if (point.point_id == "0") {
      user->setMedal(count);
    } else if (point.point_id == "1") {
      user->setExp(count);
    } else if (point.point_id == "2") {
      user->setGem(count);
    }
  }
  if (HeaderLayer* header = getHeader()) header->updateValue();
  m_notReadNum = answer.check_count;
  // The closing callback needs the total from before the receipt. With 230 messages and 200
  // listed, receiving 50 leaves a total of 180, which is under the limit, yet only 150 are in
  // m_presents. The old 230 makes refreshList() fetch the other 30.
  const int oldTotal = m_allNum;
  m_allNum = answer.total_count;
  switch (state) {
    case STATE_MAIL:
      if (m_mailWindow) m_mailWindow->open();
      break;
    case STATE_PRESENT:
      if (m_messageWindow) {
        m_messageWindow->setText(SystemText::get("ST_MSG_RESULT_PRESENT_RECEIVE"));
        m_messageWindow->setClosedCallback([this](BaseWindowNode*) {
          if (m_presentWindow) m_presentWindow->close(false);
          if (m_messageWindow) m_messageWindow->setClosedCallback(nullptr);
        });
        m_messageWindow->open();
      }
      break;
    case STATE_RECEIVE_ALL:
      if (m_resultWindow) {
        // The text is put together from the entries, so it has to be made before the loop at the
        // end removes them.
        m_resultWindow->setText(getReceiveAllItemText(answer.seq_no));
        m_resultWindow->setClosedCallback([this, oldTotal](BaseWindowNode*) {
          refreshList(oldTotal);
          // Taken off after use, since it holds the total of this one receipt.
          if (m_resultWindow) m_resultWindow->setClosedCallback(nullptr);
        });
        m_resultWindow->open();
      }
      break;
  }
  for (int seqNo : answer.seq_no) updatePresentList(seqNo);
  // The rows shown so far stay until the list is set up again; the ones still to come are built from
  // what the answer left, never from a removed entry.
  if (m_buildingList) m_nextEntry = std::min(m_nextEntry, m_presents.size());
}

// Brings one entry into line with the table after a receipt. If the message is still among those
// read, it replaces the old one and the reward text stays; if not, the entry is removed.
void PresentBoxScene::updatePresentList(int seqNo) {
  const auto it = std::find_if(m_presents.begin(), m_presents.end(),
                               [seqNo](const auto& entry) { return entry->message->getSeqNo() == seqNo; });
  if (it == m_presents.end()) return;
  std::vector<MessageData*> messages = ClientDatabaseManager::getInstance()->getMessageList(MAX_LIST_NUM);
  MessageData* kept = nullptr;
  for (MessageData*& message : messages) {
    // Swapping leaves a null in the vector, so deleteAll() frees the other messages and not the
    // one that is kept.
    if (message && message->getSeqNo() == seqNo) std::swap(kept, message);
  }
  deleteAll(messages);
  // Worked out before the erase, which makes the iterator invalid.
  const auto index = static_cast<size_t>(it - m_presents.begin());
  if (kept) {
    (*it)->message.reset(kept);
    return;
  }
  m_presents.erase(it);
  // Removing an entry that was already passed shifts the rest down by one. With index 3 removed
  // and m_nextEntry at 5, the next unseen entry now sits at 4; without this step it would be
  // skipped.
  if (index < m_nextEntry && m_nextEntry > 0) --m_nextEntry;
}

PresentBoxScene::PresentData* PresentBoxScene::getPresentData(int seqNo) const {
  for (const auto& entry : m_presents) {
    if (entry->message->getSeqNo() == seqNo) return entry.get();
  }
  return nullptr;
}

void PresentBoxScene::clearPresentList() {
  m_presents.clear();
  // The index has to go back along with the entries, or it would point past the end of a shorter
  // list.
  m_nextEntry = 0;
}

void PresentBoxScene::callApiDelete(int seqNo) {
  NetworkIndicator::getInstance()->setVisible(true, this);
  MessageDeleteRequestData request;
  request.seq_no = {seqNo};
  MessageApi::getInstance()->requestDelete(request, m_life.wrap([this](const MessageDeleteResponseData& answer) {
    NetworkIndicator::getInstance()->setVisible(false, this);
    if (answer.code != NetworkClient::CODE_SUCCESS) {
      showMessage(answer.message);
      return;
    }
    flushMessageTable();
    ClientDatabaseManager::getInstance()->updateUserMessageStatus(answer.seq_no, MessageData::STATUS_DELETED);
    // The order matters: the waiting write first, then the deleted state, then the entries read
    // back from the table, which then reflect the deletion.
    rebuildPresents();
    m_notReadNum = answer.check_count;
    // As with receiving all, the refresh goes by the total before the change, so a list that was
    // over the limit is fetched again.
    const int oldTotal = m_allNum;
    m_allNum = answer.total_count;
    refreshList(oldTotal);
  }));
}

void PresentBoxScene::openSelectWindow(int seqNo) {
  if (!m_selectWindow) return;
  m_selectWindow->setEventCallback([this, seqNo](OkCancelWindowNode*, const OkCancelWindowNode::EventType& type) {
    // OK keeps the message; every other event deletes it.
    if (type != OkCancelWindowNode::EVENT_TYPE_OK) {
      callApiDelete(seqNo);
      return;
    }
    // Kept: its row shows what the entry holds now.
    const PresentData* entry = getPresentData(seqNo);
    if (m_listView && entry) {
      // The row is looked up by the name update() gave it and is changed in place, so the list
      // keeps its position and no row has to be built again.
      for (engine::Node* node : m_listView->getContentList()) {
        auto* row = dynamic_cast<PresentListItemButtonNode*>(node);
        if (row && row->getName() == rowName(seqNo)) setListItemButton(row, entry);
      }
    }
    updateNotReadNum();
  });
  m_selectWindow->open();
}

void PresentBoxScene::updateNotReadNum() {
  UserData* user = GameDataManager::getInstance()->getUserData();
  // Stored before getNoticeNum() is read, so the number shown is taken after the new count is in.
  user->setMessageCheckNum(m_notReadNum);
  setNumberMain(user->getNoticeNum());
}

void PresentBoxScene::updateAllNum() { setAllNum(m_allNum); }

void PresentBoxScene::setAllNum(int n) {
  if (!m_contentsLayer) return;
  if (auto* label = dynamic_cast<engine::ui::Text*>(m_contentsLayer->getChildByName("PresentALLNumber"))) {
    label->setString(std::to_string(n));
  }
}

std::string PresentBoxScene::createRewardTag(const std::string& imagePath, const std::string& name, int amount) {
  // The format comes from our own text table; the name is put in as text, never read as a format.
  const std::string line = CustomStringUtil::fillFirst(SystemText::get("ST_MSG_REWARD_FORMAT"),
                                                       {{"%s", name}, {"%d", std::to_string(amount)}});
  return "\n<image=" + imagePath + " data=data1:data2>" + line + "\n";
}

// An unknown point type gives an empty text, so the reward is left out instead of being shown
// without picture or name.
std::string PresentBoxScene::createTagPoint(const std::string& pointId, int value) {
  for (const PointTag& tag : kPointTags) {
    if (pointId == tag.id) return createRewardTag(tag.imagePath, SystemText::get(tag.nameKey), value);
  }
  return "";
}

std::string PresentBoxScene::createTagItem(int itemId, int value) {
  std::unique_ptr<ItemData> item(ClientDatabaseManager::getInstance()->getItem(itemId));
  if (!item) return "";
  return createRewardTag(item->getIconPath(), item->getName(), value);
}

// The key is a card number, optionally followed by a comma and a subspecies number: "1024,2" gives
// card 1024 with subspecies 2. Without a comma, substr() takes the whole text and the subspecies
// is 0. Character cards are searched first, and Varke cards only if none was found.
std::string PresentBoxScene::createTagCard(const std::string& cardKey, int value) {
  const size_t comma = cardKey.find(',');
  const int cardId = CustomStringUtil::toInt(cardKey.substr(0, comma));
  const int subspeciesNo = comma == std::string::npos ? 0 : CustomStringUtil::toInt(cardKey.substr(comma + 1));
  ClientDatabaseManager* db = ClientDatabaseManager::getInstance();
  std::vector<CharacterCardData*> charas = db->getCharacterCardList({{cardId, subspeciesNo}});
  std::unique_ptr<CardData> card;
  if (!charas.empty()) {
    card.reset(charas.front());
    // Taken out of the vector because card owns it now; deleteAll() would otherwise free it a
    // second time.
    charas.erase(charas.begin());
  }
  deleteAll(charas);
  if (!card) {
    std::vector<VarkeCardData*> varkes = db->getVarkeCardList({{cardId, subspeciesNo}});
    if (!varkes.empty()) {
      card.reset(varkes.front());
      varkes.erase(varkes.begin());
    }
    deleteAll(varkes);
  }
  if (!card) return "";
  return createRewardTag(CardData::createResourcePath(card->getCardNo(), CardData::RESOURCE_TYPE_CARD),
                         card->getCardName(), value);
}

// Turns a message's attachment into display text with pictures. A value below 1 means the
// message's own amount; getReceiveAllItemText() passes a sum instead. Without an attachment the
// result is empty, which onClickRow() checks before adding it to the window.
std::string PresentBoxScene::createTag(const MessageData* message, int value) {
  if (!message || message->getAttachType() < 1) return "";
  const int amount = value < 1 ? message->getAttachValue() : value;
  std::string tag = "<halign=center>";
  switch (message->getAttachType()) {
    case 1:
      tag += createTagPoint(message->getAttachId(), amount);
      break;
    case 2:
      tag += createTagItem(CustomStringUtil::toInt(message->getAttachId()), amount);
      break;
    case 3:
      tag += createTagCard(message->getAttachId(), amount);
      break;
    case 4: {
      std::unique_ptr<SetData> set(ClientDatabaseManager::getInstance()->getSet(
          CustomStringUtil::toInt(message->getAttachId())));
      if (!set) break;
      for (const PointData* point : set->getPointList()) {
        // Amounts multiply: a set holding 5 of a point, given 3 times, shows 15. The items and
        // cards below are counted in the same way.
        tag += createTagPoint(std::to_string(static_cast<int>(point->getType())), point->getCount() * amount);
      }
      for (const ItemData* item : set->getItemList()) {
        tag += createRewardTag(item->getIconPath(), item->getName(), item->getCount() * amount);
      }
      for (const CardData* card : set->getCardList()) {
        // A card without a name gets no line, while the rest of the set is still listed.
        if (card->getCardName().empty()) continue;
        tag += createRewardTag(CardData::createResourcePath(card->getCardNo(), CardData::RESOURCE_TYPE_CARD),
                               card->getCardName(), card->getHoldCount() * amount);
      }
      break;
    }
    default:
      break;
  }
  return tag;
}

// Adds up equal rewards so that each is shown once, in the order in which they first appear. Two
// presents of the same type and id with amounts 3 and 4 become one line with 7. Numbers without an
// entry are passed over. The list only borrows the messages, so the entries must stay in place
// until the text is done.
std::string PresentBoxScene::getReceiveAllItemText(const std::vector<int>& seqNos) const {
  std::vector<std::pair<const MessageData*, int>> items;
  for (int seqNo : seqNos) {
    const PresentData* entry = getPresentData(seqNo);
    if (!entry) continue;
    const MessageData* message = entry->message.get();
    const auto same = std::find_if(items.begin(), items.end(), [message](const auto& item) {
      return item.first->getAttachType() == message->getAttachType() &&
             item.first->getAttachId() == message->getAttachId();
    });
    if (same != items.end()) {
      same->second += message->getAttachValue();
    } else {
      items.emplace_back(message, message->getAttachValue());
    }
  }
  std::string text = SystemText::get("ST_MSG_RESULT_PRESENT_RECEIVE_ALL") + "\n";
  for (const auto& [message, amount] : items) text += createTag(message, amount);
  return text;
}

void PresentBoxScene::dispTutorialMask(TutorialMaskType type) {
  if (GameDataManager::getInstance()->getUserData()->getTutorialStep() != TUTORIAL_STEP_PRESENT) return;
  // Any mask already shown is removed first, so showing it twice leaves one and not two. The
  // pointer is cleared with it, because the scene holds the mask as a child and the pointer must
  // not outlast it.
  if (m_tutorialMask) {
    removeChild(m_tutorialMask, true);
    m_tutorialMask = nullptr;
  }
  if (type != TUTORIAL_MASK_SHOW) return;
  m_tutorialMask = GameCSLoader::createNode(TUTORIAL_MASK_CSB_FILE_PATH);
  if (m_tutorialMask) addChild(m_tutorialMask, Z_ORDER_TUTORIAL_MASK);
}
