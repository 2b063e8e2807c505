// Opening the present box with a full answer (the box opened again, as the player does: the local table
// already holds the same messages): the scene with its layouts, the answer decoded, the entries made with
// their reward texts, every row built and laid out in the list over the frames, and the local table brought
// in line with the answer after the list is shown. The baseline does the same work the plain way: the
// answer decoded; the statements the open ran, recorded from its connection and replayed by the raw
// library in one transaction; the scene's layouts loaded by the layout loader; and each row loaded and
// filled with its message's values and put into the list. At 20 and at 200 messages.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <msgpack.hpp>
#include <string>

#include "App/AppRegistry.h"
#include "Base/Log.h"
#include "Base/Settings.h"
#include "BenchRatio.h"
#include "BenchStatementReplay.h"
#include "BenchTempDir.h"
#include "Core/GameCSLoader.h"
#include "Engine/AutoreleasePool.h"
#include "Files/FileUtils.h"
#include "GameData/Database/ClientDatabaseKey.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Network/MessageApi.h"
#include "Scene/Home/PresentBoxScene.h"
#include "Widget/Layer/FooterLayer.h"
#include "Widget/Layer/HeaderLayer.h"
#include "Widget/List/PresentListItemButtonNode.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/Window/CheckWindowLayer.h"
#include "Widget/Window/MailWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Window/SelectWindowLayer.h"

namespace {

void packText(msgpack::packer<msgpack::sbuffer>& pk, const std::string& text) {
  pk.pack_str(static_cast<uint32_t>(text.size()));
  pk.pack_str_body(text.data(), static_cast<uint32_t>(text.size()));
}

// The answer as the server sends it: the envelope, the counts and `count` seen messages, half of them
// mails and half medal presents.
std::string makeAnswer(int count) {
  msgpack::sbuffer buffer;
  msgpack::packer<msgpack::sbuffer> pk(buffer);
  pk.pack_map(6);
  packText(pk, "code");
  pk.pack(200);
  packText(pk, "message");
  packText(pk, "");
  packText(pk, "session_id");
  packText(pk, "s");
  packText(pk, "check_count");
  pk.pack(0);
  packText(pk, "total_count");
  pk.pack(count);
  packText(pk, "presents");
  pk.pack_array(static_cast<uint32_t>(count));
  for (int i = 0; i < count; ++i) {
    const bool present = i % 2 == 1;
    const std::pair<const char*, std::string> fields[] = {
        {"seq_no", std::to_string(i + 1)},
        {"receive_date", "2016-03-05 09:07:03"},
        {"title", "ログインボーナス " + std::to_string(i + 1) + "日目"},
        {"body", "いつもありがとうございます。\nボーナスをお受け取りください。"},
        {"attach_type", present ? "1" : "0"},
        {"attach_id", present ? "0" : ""},
        {"attach_value", present ? "100" : "0"},
        {"is_important", "0"},
        {"status", "1"},
    };
    pk.pack_map(9);
    for (const auto& [key, value] : fields) {
      packText(pk, key);
      packText(pk, value);
    }
  }
  return std::string(buffer.data(), buffer.size());
}

MessageGetListResponseData decode(const std::string& bytes) {
  msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size());
  MessageGetListResponseData answer;
  answer.unpack(handle.get());
  return answer;
}

// False when the box did not end with one row per message.
bool openBox(const std::string& bytes, int count) {
  PresentBoxScene* scene = PresentBoxScene::create();
  if (!scene) return false;
  scene->retain();
  scene->onGetList(decode(bytes));
  for (int frame = 0; (scene->isBuildingList() || scene->isMessageTablePending()) && frame < 1000; ++frame) {
    scene->update(1.0f / 60);
  }
  const bool ok = scene->getListView() && static_cast<int>(scene->getListView()->getContentList().size()) == count &&
                  !scene->isMessageTablePending();
  scene->release();
  engine::AutoreleasePool::getInstance()->clear();
  return ok;
}

const char* const SCENE_LAYOUTS[] = {
    HeaderLayer::CSB_FILE_PATH,
    FooterLayer::CSB_FILE_PATH,
    PresentBoxScene::CONTENTS_CSB_FILE_PATH,
    MailWindowLayer::CSB_FILE_PATH_MAIL,
    MailWindowLayer::CSB_FILE_PATH_PRESENT,
    CheckWindowLayer::CSB_FILE_PATH,
    MessageWindowLayer::CSB_FILE_PATH,
    PresentBoxScene::RECEIVE_ALL_RESULT_CSB_FILE_PATH,
    SelectWindowLayer::CSB_FILE_PATH,
};

// The plain way: decode, the recorded statements in one transaction, the layouts and the filled rows.
void plainOpen(const std::string& bytes, sqlite3* db, const std::vector<bench::RecordedStatement>& statements) {
  const MessageGetListResponseData answer = decode(bytes);
  bench::StatementRecorder::replay(db, statements);
  std::vector<engine::Node*> layouts;
  for (const char* path : SCENE_LAYOUTS) {
    if (engine::Node* node = GameCSLoader::createNode(path)) {
      node->retain();
      layouts.push_back(node);
    }
  }
  auto* list = GameCSLoader::createNode<ScrollViewNode*>("layer/bg/LayerBgCommonList.csb");
  if (!list) std::abort();
  list->retain();
  list->setCellSize(PresentBoxScene::CELL_WIDTH, PresentBoxScene::CELL_HEIGHT);
  int rowIndex = 0;
  for (const UserMessageRecord& message : answer.presents) {
    auto* row = GameCSLoader::createNode<PresentListItemButtonNode*>(PresentBoxScene::ROW_CSB_FILE_PATH);
    if (!row) std::abort();
    row->setVisibleNewIcon(message.status == "0");
    row->setIconInfo(message.status == "2" ? ICON_INFO_READ : ICON_INFO_UNREAD);
    row->setPresentState(message.attach_type == "0" ? PRESENT_STATE_NONE : PRESENT_STATE_NOT_RECEIVED);
    row->setVisibleImportantIcon(message.is_important == "1");
    row->setSubject(message.title);
    row->setName("PresentRow" + message.seq_no);
    list->setContent(rowIndex++, 0, row);
  }
  list->release();
  for (engine::Node* node : layouts) node->release();
  engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace

int main() {
  engine::setLogSink([](const std::string&) {});  // pictures and sounds are not on this machine
  const std::string dir = bench::makeTempDir("tarvo-presentbox-bench");
  if (dir.empty()) {
    bench::printFigure("present_box_open", "no temporary directory");
    return 0;
  }
  setenv("TARVO_FILES_DIR", dir.c_str(), 1);
  engine::FileUtils::getInstance()->addSearchPath("csbs");
  AppRegistry::registerReaders();
  bench::StatementRecorder::install();
  ClientDatabaseManager* database = ClientDatabaseManager::getInstance();
  bench::Ratio ratios[2];
  const int counts[2] = {20, 200};
  for (int i = 0; i < 2; ++i) {
    const std::string bytes = makeAnswer(counts[i]);
    // The first open fills the table; the measured ones open the box again.
    if (!openBox(bytes, counts[i])) {
      bench::printFigure("present_box_open", "the box did not list every message");
      return 0;
    }
    database->closeConnection();  // the next open is traced
    const std::vector<bench::RecordedStatement> statements =
        bench::StatementRecorder::record([&] { openBox(bytes, counts[i]); });
    database->closeConnection();  // measured on an untraced connection
    sqlite3* reference = bench::StatementRecorder::openKeyed(
        database->getFilePath(), ClientDatabaseKey::rawKey(engine::Settings::getInstance()->getString(
                                                               ClientDatabaseManager::CLIENT_DATABASE_PASSWORD_SETTING),
                                                           database->getFilePath()));
    ratios[i] = bench::measure([&] { openBox(bytes, counts[i]); }, [&] { plainOpen(bytes, reference, statements); }, 9);
    bench::StatementRecorder::forget(reference);
    sqlite3_close(reference);
  }
  bench::StatementRecorder::uninstall();
  bench::printGoal("present_box_open", ratios[1], 3.0);
  std::printf("present_box_open figure 20 messages: ratio %.2f ours %.3f ms reference %.3f ms\n", ratios[0].ratio,
              ratios[0].oursMs, ratios[0].referenceMs);
  GameCSLoader::finalize();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return 0;
}
