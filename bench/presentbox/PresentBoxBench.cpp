// Opening the present box with a full answer: the answer read, written to the local table, the entries
// made with their reward texts and every row built and laid out in the list, next to reading the
// same present/getlist answer alone; at 20 and at 200 messages.
#include <msgpack.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "App/AppRegistry.h"
#include "Base/Log.h"
#include "BenchRatio.h"
#include "BenchTempDir.h"
#include "Core/GameCSLoader.h"
#include "Engine/AutoreleasePool.h"
#include "Files/FileUtils.h"
#include "GameData/Network/MessageApi.h"
#include "Scene/Home/PresentBoxScene.h"
#include "Widget/List/ScrollViewNode.h"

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
  for (int frame = 0; scene->isBuildingList() && frame < 1000; ++frame) scene->update(1.0f / 60);
  const bool ok = scene->getListView() && static_cast<int>(scene->getListView()->getContentList().size()) == count;
  scene->release();
  engine::AutoreleasePool::getInstance()->clear();
  return ok;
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
  bench::Ratio ratios[2];
  const int counts[2] = {20, 200};
  for (int i = 0; i < 2; ++i) {
    const std::string bytes = makeAnswer(counts[i]);
    if (!openBox(bytes, counts[i])) {
      bench::printFigure("present_box_open", "the box did not list every message");
      return 0;
    }
    ratios[i] = bench::measure([&] { openBox(bytes, counts[i]); }, [&] { decode(bytes); }, 9);
  }
  bench::printGoal("present_box_open", ratios[1], 3.0);
  std::printf("present_box_open figure 20 messages: ratio %.2f ours %.3f ms reference %.3f ms\n", ratios[0].ratio,
              ratios[0].oursMs, ratios[0].referenceMs);
  GameCSLoader::finalize();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return 0;
}
