/*
 * Runs the debug menu and its test scenes frame by frame against loopback servers, and checks what
 * they show, send, download and delete. Most scene tests follow one path: enter opens a scene by
 * its id under a fresh session, tapButton touches one of its text buttons, and runUntil steps
 * frames until the outcome appears. The tests share the game's singletons, such as the scene
 * router, the resource manager and the network indicator, so a test that replaces something there
 * relies on TearDown to restore it. The text button is also tested alone, with hand-made input
 * snapshots in place of real touches.
 */
#include <msgpack.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "App/AppRegistry.h"
#include "Core/InputInfo.h"
#include "Core/SceneRouter.h"
#include "Engine/Label.h"
#include "GameData/CharacterCardData.h"
#include "GameData/Download/ResourceManager.h"
#include "Scene/Debug/CsdTestScene.h"
#include "Scene/Debug/DebugScene.h"
#include "Scene/Debug/NetworkTestScene.h"
#include "Scene/Debug/PackOpenTestScene.h"
#include "Scene/Debug/ResourceDownloadTestScene.h"
#include "Scene/Debug/SimpleTextButton.h"
#include "Scene/Gacha/PackOpenScene.h"
#include "Scene/SceneTest.h"
#include "UI/Slider.h"
#include "Widget/Kit/BaseProgressBarNode.h"
#include "Widget/Window/CardSetSettingWindowLayer.h"
#include "Widget/Window/ConfigWindowLayer.h"
#include "Widget/Window/InputTextWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Kit/NumberSettingNode.h"
#include "Widget/Card/OpenPackWindowLayer.h"
#include "Widget/Window/PageSettingWindowLayer.h"
#include "Widget/List/PageViewNode.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/Text/TextScrollViewNode.h"

using testserver::Reply;
using testserver::Value;

namespace {

// Counts the clicks of a text button.
struct ClickCounter {
  int clicks = 0;
  void click() { ++clicks; }
};

// Builds the input of a single frame. Index 0 is the current frame and index 1 the one before, so
// a release is nowDown false with beforeDown true; older history stays untouched.
InputInfo snapshot(bool nowDown, bool beforeDown, const engine::Vec2& now, const engine::Vec2& before) {
  bool touch[InputInfo::HISTORY_SIZE] = {};
  engine::Vec2 position[InputInfo::HISTORY_SIZE];
  touch[0] = nowDown;
  touch[1] = beforeDown;
  position[0] = now;
  position[1] = before;
  return InputInfo(touch, position);
}

class SimpleTextButtonTest : public WidgetTest {};

TEST_F(SimpleTextButtonTest, ATouchEndingOnTheLabelOrItsEdgesClicksAndOthersDoNot) {
  ClickCounter counter;
  SimpleTextButton button("テスト実行", MakeDelegate(&counter, &ClickCounter::click), 100, 200);
  auto* label = dynamic_cast<engine::Label*>(button.getDisplayObject());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "テスト実行");
  EXPECT_FLOAT_EQ(label->getSystemFontSize(), 26);
  // With the anchor at the lower left, the label covers x from 100 to 100 + w and y from 200 to
  // 200 + h. The edge cases below are computed from that.
  EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0, 0));
  EXPECT_EQ(label->getPosition(), engine::Vec2(100, 200));
  EXPECT_EQ(button.getZOrder(), 10);
  const float w = label->getContentSize().width;
  const float h = label->getContentSize().height;
  // An empty label would put the inside point and the corners on the same spot, and the cases
  // could no longer be told apart.
  ASSERT_GT(w, 0);
  ASSERT_GT(h, 0);
  const engine::Vec2 inside(100 + w / 2, 200 + h / 2);
  struct Case {
    const char* what;
    bool nowDown;
    bool beforeDown;
    engine::Vec2 now;
    engine::Vec2 before;
    bool clicks;
  };
  // The previous position is inside the label in each case, so the outcome depends on the two
  // touch flags and on where the finger is now. The edges belong to the label: x = 100 + w clicks,
  // one unit further does not.
  const Case cases[] = {
      {"ends inside", false, true, inside, inside, true},
      {"ends on the right edge", false, true, {100 + w, 200 + h / 2}, inside, true},
      {"ends on the top edge", false, true, {100 + w / 2, 200 + h}, inside, true},
      {"ends on the lower-left corner", false, true, {100, 200}, inside, true},
      {"begins on the label, ends right of it", false, true, {100 + w + 1, 200 + h / 2}, inside, false},
      {"begins on the label, ends above it", false, true, {100 + w / 2, 200 + h + 1}, inside, false},
      {"a release with no touch in progress", false, false, inside, inside, false},
      {"a touch held on the label", true, true, inside, inside, false},
      {"a touch beginning on the label", true, false, inside, inside, false},
  };
  for (const Case& c : cases) {
    // Reset per case, so that the count shows one click or none for this input alone.
    counter.clicks = 0;
    InputInfo input = snapshot(c.nowDown, c.beforeDown, c.now, c.before);
    EXPECT_EQ(button.processInput(&input), c.clicks) << c.what;
    EXPECT_EQ(counter.clicks, c.clicks ? 1 : 0) << c.what;
  }
  // Without input there is nothing to consume, and the call must return false instead of reading
  // through the pointer.
  EXPECT_FALSE(button.processInput(nullptr));
}

TEST_F(SimpleTextButtonTest, ZOrderReordersTheLabelInItsParent) {
  SimpleTextButton button("戻る", FastDelegate0<void>(), 50, 1050);
  button.setZOrder(20);  // no parent yet: only kept
  EXPECT_EQ(button.getZOrder(), 20);
  scene->addChild(button.getDisplayObject(), 1);
  // Now that the label has a parent, the new order has to reach the node as well as the button's
  // own value.
  button.setZOrder(30);
  EXPECT_EQ(button.getDisplayObject()->getLocalZOrder(), 30);
  // No delegate: a click is still consumed and nothing is called.
  const engine::Vec2 at(51, 1051);
  // The point lies one unit inside the label's lower-left corner at (50, 1050).
  InputInfo input = snapshot(false, true, at, at);
  EXPECT_TRUE(button.processInput(&input));
  // The button is local to this test while the scene belongs to the fixture, so the label leaves
  // the scene before the button is destroyed.
  button.getDisplayObject()->removeFromParent();
}

class DebugSceneTest : public SceneTest {
 protected:
  // The menu test registers openers that hold a reference to a vector on its own stack. They must
  // not stay in the router once that test has returned.
  void TearDown() override {
    // Spies go; the game's own scenes come back.
    AppRegistry::registerScenes();
    SceneTest::TearDown();
  }

  // The text button of the running scene with this text.
  static SimpleTextButton* findButton(BaseScene* scene, const std::string& text) {
    // Elements of other types fail the cast and are skipped. The first exact match wins, so a text
    // has to be unique within its scene to be found reliably.
    for (IScreenElement* element : scene->getScreenElements()) {
      auto* button = dynamic_cast<SimpleTextButton*>(element);
      if (button && button->getText() == text) return button;
    }
    return nullptr;
  }

  // A finger on the button's label for a frame, then lifted, as the scene reads touches per frame.
  bool tapButton(BaseScene* scene, const std::string& text) {
    SimpleTextButton* button = findButton(scene, text);
    if (!button) return false;
    // The point is worked out before the first frame and reused for the release; the button is not
    // read again, since its click may change the scene.
    const engine::Vec2 point = engine::NodeDriver::getWorldCenter(button->getDisplayObject());
    engine::NodeDriver::touchBegin(point);
    // The frame between touch and release is required: a click needs a frame with the finger down
    // followed by one with it up.
    step();
    engine::NodeDriver::touchEnd(point);
    step();
    // True says that the button was found and touched, not that its action succeeded; callers
    // check the effect themselves.
    return true;
  }

  template <class T>
  T* enter() {
    // The session is set before the scene opens, so that requests made by the scene carry an id
    // this server has issued.
    NetworkClient::getInstance()->setSessionId(server->issueSession());
    SceneRouter::open(sceneIdOf<T>());
    // A fatal assertion cannot be used in a function that returns a value, so a failure here is
    // recorded and execution goes on. That is why callers check the returned pointer.
    EXPECT_TRUE(runUntilScene<T>());
    return runningScene<T>();
  }

  // Declared without a general body: a scene type that has no specialisation below fails at link
  // time instead of opening a wrong id. To use enter with another scene, add its specialisation
  // before the tests.
  template <class T>
  static SceneId sceneIdOf();

  // The texts of the log view's rows.
  static std::vector<std::string> logOf(NetworkTestScene* scene) {
    std::vector<std::string> lines;
    // Rows that are not labels are left out, so the sizes the tests wait for count text rows.
    for (engine::Node* row : scene->getLogView()->getRows()) {
      if (auto* label = dynamic_cast<engine::Label*>(row)) lines.push_back(label->getString());
    }
    return lines;
  }
};

template <>
SceneId DebugSceneTest::sceneIdOf<DebugScene>() { return SceneId::Debug; }
template <>
SceneId DebugSceneTest::sceneIdOf<NetworkTestScene>() { return SceneId::NetworkTest; }
template <>
SceneId DebugSceneTest::sceneIdOf<ResourceDownloadTestScene>() { return SceneId::ResourceDownloadTest; }
template <>
SceneId DebugSceneTest::sceneIdOf<PackOpenTestScene>() { return SceneId::PackOpenTest; }
template <>
SceneId DebugSceneTest::sceneIdOf<CsdTestScene>() { return SceneId::CsdTest; }

TEST_F(DebugSceneTest, TheMenuListsTheTestScenesAndOpensEachById) {
  DebugScene* menu = enter<DebugScene>();
  ASSERT_NE(menu, nullptr);
  struct Entry {
    const char* text;
    float x, y;
    SceneId id;
  };
  const Entry entries[] = {
      {"戻る", 50, 1050, SceneId::Other},
      {"リソースDLのテスト", 100, 1000, SceneId::ResourceDownloadTest},
      {"CSDのテスト", 100, 950, SceneId::CsdTest},
      {"対戦中エフェクトのテスト", 100, 900, SceneId::DuelEffectTest},
      {"ネットワークのテスト", 100, 850, SceneId::NetworkTest},
      {"初回ユーザー登録画面のテスト", 100, 800, SceneId::UserRegister},
      {"パック開封演出のテスト", 100, 750, SceneId::PackOpenTest},
  };
  // The spies replace the openers of the target scenes and just note the id. A press therefore
  // never leaves the menu, and the same menu pointer stays usable for each entry.
  std::vector<SceneId> opened;
  for (const Entry& e : entries) {
    SceneRouter::registerScene(e.id, [&opened, id = e.id](const SceneArgs&) { opened.push_back(id); });
  }
  for (const Entry& e : entries) {
    SimpleTextButton* button = findButton(menu, e.text);
    ASSERT_NE(button, nullptr) << e.text;
    EXPECT_EQ(button->getDisplayObject()->getPosition(), engine::Vec2(e.x, e.y)) << e.text;
    // Cleared before each press, so the comparison with a one-element vector shows that the button
    // opened its own id, once, and nothing else.
    opened.clear();
    ASSERT_TRUE(tapButton(menu, e.text));
    EXPECT_EQ(opened, std::vector<SceneId>{e.id}) << e.text;
  }
}

TEST_F(DebugSceneTest, TheEchoTestSendsTheTypedValuesInOrderAndLogsTheAnswer) {
  NetworkTestScene* test = enter<NetworkTestScene>();
  ASSERT_NE(test, nullptr);
  ASSERT_NE(test->getLogView(), nullptr);
  EXPECT_EQ(test->getLogView()->getPosition(), engine::Vec2(20, 20));
  // The log starts with its heading row. One run adds four rows, for time, code, message and
  // result, which gives the five rows awaited below.
  EXPECT_EQ(logOf(test), std::vector<std::string>{"ログ"});
  EXPECT_EQ(findButton(test, "デバッグメニューへ")->getDisplayObject()->getPosition(), engine::Vec2(100, 1050));
  EXPECT_EQ(findButton(test, "テスト実行")->getDisplayObject()->getPosition(), engine::Vec2(100, 1000));
  // Drops whatever was requested while entering the scene, so that the echo call is the single
  // request counted later.
  server->clearRequests();
  ASSERT_TRUE(tapButton(test, "テスト実行"));
  // Checked right after the tap, before the answer is awaited: the indicator has to cover the
  // waiting time and be gone once the result is logged.
  EXPECT_TRUE(NetworkIndicator::getInstance()->isVisible());
  ASSERT_TRUE(runUntil([&] { return logOf(test).size() == 5; }));
  const std::vector<std::string> log = logOf(test);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // measured time itself varies and is not compared.
  EXPECT_EQ(log[1].rfind("Time: ", 0), 0u) << log[1];
  EXPECT_NE(log[1].find(" usec"), std::string::npos) << log[1];
  // The loopback server answers 200 with an empty message.
  EXPECT_EQ(log[2], "Code: 200");
  EXPECT_EQ(log[3], "Message: ");
  EXPECT_EQ(log[4], "成功");
  EXPECT_FALSE(NetworkIndicator::getInstance()->isVisible());

  const auto requests = server->requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].path, "echodata/");
  EXPECT_TRUE(requests[0].problems.empty());
  const Value& body = requests[0].decoded;
  const std::vector<std::string> keys = {"session_id", "platform",  "checksum", "app_version",
                                         "client_time", "number_1", "number_2", "number_3",
                                         "real_number", "string_map", "test_data", "test_data_list"};
  // The keys are compared as a vector, so their order counts too: the common fields come first,
  // then the typed values in the order they were added.
  EXPECT_EQ(body.keys(), keys);
  // 127 and -128 are the two ends of a signed 8-bit integer, while 256 no longer fits in one byte,
  // so integers of different widths are covered.
  EXPECT_EQ(body["number_1"], Value(127));
  EXPECT_EQ(body["number_2"], Value(-128));
  EXPECT_EQ(body["number_3"], Value(256));
  EXPECT_EQ(body["string_map"], Value::map({{"hoge1", "fuga1"}, {"hoge2", "fuga2"}, {"hoge3", "fuga3"},
                                            {"hoge4", "fuga4"}}));
  EXPECT_EQ(body["test_data"].keys(), (std::vector<std::string>{"hoge", "fuga", "foo", "var"}));
  EXPECT_EQ(body["test_data"]["hoge"], Value(1234));
  EXPECT_EQ(body["test_data"]["fuga"], Value("ふがふが"));
  EXPECT_EQ(body["test_data"]["var"], Value::array({10, 20, 30}));
  const auto& list = body["test_data_list"].items();
  // Fatal, because the loop below and the raw array access further down index entries 0 to 4
  // without a bounds check.
  ASSERT_EQ(list.size(), 5u);
  for (int n = 0; n < 5; ++n) {
    EXPECT_EQ(list[n]["hoge"], Value(n));
    EXPECT_EQ(list[n]["fuga"], Value("num - " + std::to_string(n)));
    std::vector<Value> ints;
    // Entry n holds the integers from 0 to n, so its array is one longer than its index: entry 2
    // has 0, 1, 2.
    for (int v = 0; v <= n; ++v) ints.push_back(Value(v));
    EXPECT_EQ(list[n]["var"], Value::array(ints));
  }

  // The floats go out as 32-bit values, the ints as their own small types.
  const msgpack::object_handle handle = msgpack::unpack(requests[0].body.data(), requests[0].body.size());
  // The raw body is unpacked again to see the wire types. The objects copied into these maps still
  // point into memory owned by handle, so handle has to outlive them.
  std::map<std::string, msgpack::object> fields;
  for (const auto& kv : handle.get().via.map) fields[kv.key.as<std::string>()] = kv.val;
  ASSERT_EQ(fields["real_number"].type, msgpack::type::FLOAT32);
  EXPECT_FLOAT_EQ(fields["real_number"].as<float>(), 678.9f);
  std::map<std::string, msgpack::object> testData;
  for (const auto& kv : fields["test_data"].via.map) testData[kv.key.as<std::string>()] = kv.val;
  ASSERT_EQ(testData["foo"].type, msgpack::type::FLOAT32);
  EXPECT_FLOAT_EQ(testData["foo"].as<float>(), 5678.9f);
  // Index 4 is the last of the five entries, the one whose hoge is 4; its foo is expected to be
  // 40.
  const msgpack::object& fourth = fields["test_data_list"].via.array.ptr[4];
  for (const auto& kv : fourth.via.map) {
    if (kv.key.as<std::string>() != "foo") continue;
    EXPECT_EQ(kv.val.type, msgpack::type::FLOAT32);
    EXPECT_FLOAT_EQ(kv.val.as<float>(), 40.0f);
  }
  EXPECT_EQ(fields["number_2"].as<int>(), -128);
}

TEST_F(DebugSceneTest, AFatalEchoGoesToTheBaseWindowAndAFailedOneIsLoggedWithItsCode) {
  // A fatal code: the scene base's fatal window takes it before the test, which logs nothing.
  NetworkTestScene* test = enter<NetworkTestScene>();
  ASSERT_NE(test, nullptr);
  server->enqueue("echodata/", Reply::error(-3, "broken"));
  ASSERT_TRUE(tapButton(test, "テスト実行"));
  ASSERT_TRUE(runUntil([&] { return openWindowOf<MessageWindowLayer>() != nullptr; }));
  EXPECT_EQ(openWindowOf<MessageWindowLayer>()->getLocalZOrder(), 1210);
  // Ten more frames give a late log row time to appear before the log is checked to hold its
  // heading alone.
  step(10);
  EXPECT_EQ(logOf(test), std::vector<std::string>{"ログ"});

  // A refused call with a text of its own reaches the test.
  test = enter<NetworkTestScene>();
  ASSERT_NE(test, nullptr);
  server->enqueue("echodata/", Reply::error(-1022, "refused"));
  ASSERT_TRUE(tapButton(test, "テスト実行"));
  // Entering again made a new scene, so the count starts from the heading once more and five rows
  // mean exactly one logged run.
  ASSERT_TRUE(runUntil([&] { return logOf(test).size() == 5; }));
  EXPECT_EQ(logOf(test)[2], "Code: -1022");
  EXPECT_EQ(logOf(test)[4], "失敗：-1022");
}

TEST_F(DebugSceneTest, StartWhileTheDownloadRunsShowsTheIndicatorAndStartsNothing) {
  mountDataServerOnApi();
  ASSERT_TRUE(testserver::CannedWorld::writeAssets(*dataServer, dataRoot));
  ResourceDownloadTestScene* test = enter<ResourceDownloadTestScene>();
  ASSERT_NE(test, nullptr);
  const std::vector<std::string>& numbers = test->getCardNumbers();
  // The list is two runs of twelve: index 11 is the last TV01 number and index 12 the first of
  // TV02. Index 13 is therefore TV02-002, whose image folder ends in TV02/002.
  ASSERT_EQ(numbers.size(), 24u);
  EXPECT_EQ(numbers.front(), "TV01-001");
  EXPECT_EQ(numbers[11], "TV01-012");
  EXPECT_EQ(numbers[12], "TV02-001");
  EXPECT_EQ(test->getImageFolders()[13], "card/image/TV02/002");
  ASSERT_TRUE(tapButton(test, "DLスタート"));
  ResourceManager* resources = ResourceManager::getInstance();
  ASSERT_TRUE(resources->isDownloading());
  EXPECT_TRUE(NetworkIndicator::getInstance()->isVisible());
  // The second press in the middle of the run.
  NetworkIndicator::getInstance()->setVisible(false, test);
  // The indicator was hidden by hand just before, so seeing it again can only come from this
  // second start. The call is made directly while the first download is still running.
  test->startDownload();
  EXPECT_TRUE(NetworkIndicator::getInstance()->isVisible());
  ASSERT_TRUE(runUntil([&] { return !resources->isDownloading(); }));
  EXPECT_FALSE(NetworkIndicator::getInstance()->isVisible());
  // One card list for two starts shows that the second one sent nothing. The list's prefix shows
  // that it follows the order of the card numbers.
  EXPECT_EQ(dataServer->cardLists().size(), 1u);
  EXPECT_EQ(dataServer->cardLists()[0].rfind("image:TV01-001,TV01-002,", 0), 0u);
  // The canned cards TV01-001 to 005 are there now.
  // The zips of the canned cards TV01-001 to 005 were fetched, once each.
  int zips = 0;
  // Each request is counted, not each distinct path, so a zip fetched twice would raise the total
  // above five.
  for (const std::string& path : dataServer->requests()) zips += path.rfind("card/", 0) == 0 ? 1 : 0;
  EXPECT_EQ(zips, 5);
}

TEST_F(DebugSceneTest, DeleteRemovesOnlyTheListedDirectoriesBelowTheDownloadRoot) {
  namespace fs = std::filesystem;
  ResourceDownloadTestScene* test = enter<ResourceDownloadTestScene>();
  ASSERT_NE(test, nullptr);
  // The paths below are appended directly, which relies on this root ending with a slash.
  const std::string root = ResourceManager::getDownloadResourceStrageRootPath();
  // Creates the missing parent folders first, since opening a file stream does not create them.
  const auto write = [](const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
  };
  write(root + "card/image/TV01/001/TV01-001_m_f.png");
  write(root + "card/image/TV01/013/TV01-013_m_f.png");  // not in the list
  // A listed folder that is a link out of the root: neither it nor what it leads to goes.
  const std::string outside = testenv::makeTempDir("outside-download-root");
  write(outside + "/keep.png");
  fs::create_directories(root + "card/image/TV02");
  fs::create_symlink(outside, root + "card/image/TV02/001");
  ASSERT_TRUE(tapButton(test, "リソース削除"));
  // The listed folder goes as a whole, while its unlisted neighbour under the same TV01 parent
  // stays. Deletion therefore has to work folder by folder and not on the parent.
  EXPECT_FALSE(fs::exists(root + "card/image/TV01/001"));
  EXPECT_TRUE(fs::exists(root + "card/image/TV01/013/TV01-013_m_f.png"));
  EXPECT_TRUE(fs::exists(outside + "/keep.png"));
  EXPECT_TRUE(fs::is_symlink(root + "card/image/TV02/001"));
  std::error_code ec;
  // The overload with an error code does not throw, so a failed clean-up cannot end the test with
  // an exception.
  fs::remove_all(outside, ec);

  struct Case {
    std::string root;
    std::string folder;
    std::string expected;
  };
  // A folder strictly below an absolute root is returned with a closing slash; the others are
  // refused. For example, card/../.. enters card, returns to the root and then climbs to /data,
  // which is outside, although the text begins like a normal folder.
  const Case cases[] = {
      {"/data/Resources/", "card/image/TV01/001", "/data/Resources/card/image/TV01/001/"},
      {"", "card/image/TV01/001", ""},                 // no root: never relative to the working directory
      {"Resources/", "card/image/TV01/001", ""},       // a relative root
      {"/", "card/image/TV01/001", ""},                // the file system's root
      {"/data/Resources/", "../KeepingData", ""},      // out of the root
      {"/data/Resources/", "card/../..", ""},
      {"/data/Resources/", ".", ""},                   // the root itself
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResourceDownloadTestScene::getRemovablePath(c.root, c.folder), c.expected) << c.root << c.folder;
  }
}

TEST_F(DebugSceneTest, EachCardButtonOpensThePackOpeningWithItsMadeUpCard) {
  mountDataServerOnApi();
  struct Case {
    const char* button;
    CardType type;
    Rarity rarity;
    const char* name;
  };
  // C, R, RR and RRR in the button texts stand for the four rarities from common to super rare.
  // Character names are expected with a subtitle in front, Varke names without one.
  const Case cases[] = {
      {"キャラカード（通常 C）", CARD_TYPE_CHARACTER, RARITY_COMMON, "サブタイトル テスト　キャラカード　通常 C"},
      {"キャラカード（通常 R）", CARD_TYPE_CHARACTER, RARITY_UNCOMMON, "サブタイトル テスト　キャラカード　通常 R"},
      {"キャラカード（レア RR）", CARD_TYPE_CHARACTER, RARITY_RARE, "サブタイトル テスト　キャラカード　レア RR"},
      {"キャラカード（レア RRR）", CARD_TYPE_CHARACTER, RARITY_SUPER_RARE,
       "サブタイトル テスト　キャラカード　レア RRR"},
      {"ヴァルケカード（通常 C）", CARD_TYPE_VARKE, RARITY_COMMON, "テスト　ヴァルケカード　通常 C"},
      {"ヴァルケカード（通常 R）", CARD_TYPE_VARKE, RARITY_UNCOMMON, "テスト　ヴァルケカード　通常 R"},
      {"ヴァルケカード（レア RR）", CARD_TYPE_VARKE, RARITY_RARE, "テスト　ヴァルケカード　レア RR"},
      {"ヴァルケカード（レア RRR）", CARD_TYPE_VARKE, RARITY_SUPER_RARE, "テスト　ヴァルケカード　レア RRR"},
  };
  for (const Case& c : cases) {
    // The press replaces the test scene with the pack opening, so each case has to enter a new
    // one.
    PackOpenTestScene* test = enter<PackOpenTestScene>();
    ASSERT_NE(test, nullptr);
    ASSERT_TRUE(tapButton(test, c.button)) << c.button;
    ASSERT_TRUE(runUntilScene<PackOpenScene>()) << c.button;
    PackOpenScene* opening = runningScene<PackOpenScene>();
    ASSERT_EQ(opening->getCards().size(), 1u);
    const CardData* card = opening->getCards()[0];
    EXPECT_EQ(card->getType(), c.type) << c.button;
    EXPECT_EQ(card->getRarity(), c.rarity) << c.button;
    EXPECT_EQ(card->getCardName(), c.name) << c.button;
    EXPECT_EQ(card->getPackData()->getOrder(), -1) << c.button;
    EXPECT_EQ(card->getHoldCount(), 1) << c.button;
    // The two kinds are checked by different values: a character by its battle figures and level,
    // a Varke card by its decomposition exp.
    if (c.type == CARD_TYPE_CHARACTER) {
      const auto* chara = static_cast<const CharacterCardData*>(card);
      EXPECT_EQ(chara->getHp(), 1000);
      EXPECT_EQ(chara->getAttack(), 1700);
      EXPECT_EQ(chara->getCost(), 2);
      EXPECT_EQ(chara->getCurrentLevel(), 1);
    } else {
      EXPECT_EQ(card->getDecompositionExp(), 50);
    }
  }
}

TEST_F(DebugSceneTest, TheTenCardDrawOpensTenCardsAndTheOpeningComesBack) {
  mountDataServerOnApi();
  PackOpenTestScene* test = enter<PackOpenTestScene>();
  ASSERT_NE(test, nullptr);
  ASSERT_TRUE(tapButton(test, "10連"));
  ASSERT_TRUE(runUntilScene<PackOpenScene>());
  PackOpenScene* opening = runningScene<PackOpenScene>();
  ASSERT_EQ(opening->getCards().size(), 10u);
  // Indexed by rarity, which runs from 1 to 4, so the first entry is just a filler for 0.
  static const char* const kRarity[] = {"", "C", "R", "RR", "RRR"};
  for (int n = 1; n <= 10; ++n) {
    const CardData* card = opening->getCards()[n - 1];
    const int rarity = card->getRarity();
    // Fatal, because the value is used as an index into kRarity on the next line.
    ASSERT_TRUE(rarity >= 1 && rarity <= 4) << n;
    // The rarity is read from the card, as the test does not fix which one is drawn. A third card
    // of rarity 2, for instance, must be named as number 3 with the suffix R.
    const std::string name = "テスト　10連 " + std::to_string(n) + "枚目 " + kRarity[rarity];
    // The draw is split by position: cards 1 to 6 are characters and 7 to 10 are Varke cards.
    if (n <= 6) {
      EXPECT_EQ(card->getType(), CARD_TYPE_CHARACTER) << n;
      EXPECT_EQ(card->getCardName(), "サブタイトル " + name + " ") << n;
    } else {
      EXPECT_EQ(card->getType(), CARD_TYPE_VARKE) << n;
      EXPECT_EQ(card->getCardName(), name) << n;
    }
  }
  // Played to the end: each card's window closed (a rare one waits for a touch first), then back here.
  ASSERT_TRUE(runUntil([&] {
    // Reaching the test scene is not enough: a scene change still pending would mean that the
    // transition has not finished.
    if (runningScene<PackOpenTestScene>() && !engine::Director::getInstance()->getNextScene()) return true;
    PackOpenScene* scene = runningScene<PackOpenScene>();
    if (!scene) return false;
    // This condition runs again and again while frames pass, so each call handles the state it
    // finds and returns false. A rare card needs a touch and a release with a frame between them.
    if (scene->getState() == PackOpenScene::STATE_RARE_WAIT) {
      const engine::Vec2 point(320, 300);
      engine::NodeDriver::touchBegin(point);
      step();
      engine::NodeDriver::touchEnd(point);
    } else if (scene->getState() == PackOpenScene::STATE_WINDOW) {
      OpenPackWindowLayer* window = scene->getCardWindow(scene->getCardType());
      // The button is tapped once the window is fully open; while it is still opening, the call
      // does nothing and a later one tries again.
      if (window && window->getState() == BaseWindowNode::STATE_OPENED) {
        engine::NodeDriver::tap(window, "Window/NextButton/Button");
      }
    } else if (MessageWindowLayer* message = openWindowOf<MessageWindowLayer>()) {
      if (message->getState() == BaseWindowNode::STATE_OPENED) engine::NodeDriver::tap(message, "Window/OkButton/Button");
    }
    return false;
  }));
}

TEST_F(DebugSceneTest, TheShowcaseWiresItsWidgets) {
  CsdTestScene* showcase = enter<CsdTestScene>();
  ASSERT_NE(showcase, nullptr);
  ASSERT_NE(showcase->getLayout(), nullptr);
  auto* grid = dynamic_cast<ScrollViewNode*>(showcase->getLayout()->getChildByName("ScrollViewNode"));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->getContentList().size(), 29u);  // 10 rows of 3, the middle of row 5 taken out
  EXPECT_EQ(grid->getCellLayoutSize(), engine::Size(100, 100));
  auto* text = dynamic_cast<TextScrollViewNode*>(showcase->getLayout()->getChildByName("TextScrollView"));
  ASSERT_NE(text, nullptr);
  EXPECT_FALSE(text->getRows().empty());
  ASSERT_NE(showcase->getPageView(), nullptr);
  EXPECT_EQ(showcase->getPageView()->getPageCount(), 10);
  EXPECT_EQ(showcase->getPageView()->getPosition(), engine::Vec2(320, 568));
  ASSERT_NE(showcase->getPageSettingWindow(), nullptr);
  NumberSettingNode* number = showcase->getPageSettingWindow()->getNumberSettingNode();
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->getMax(), 123);
  EXPECT_EQ(number->getMin(), 0);
  EXPECT_EQ(number->getValue(), 0);

  // The slider drives the bar.
  auto* slider = dynamic_cast<engine::ui::Slider*>(
      engine::NodeDriver::findNode(showcase->getLayout(), "Slider/Slider"));
  ASSERT_NE(slider, nullptr);
  // The drag starts at the slider's centre and moves right, so the percentage must end above the
  // middle. The bar is then compared with the slider itself, not with a fixed number.
  const engine::Vec2 from = engine::NodeDriver::getWorldCenter(slider);
  engine::NodeDriver::drag(from, from + engine::Vec2(100, 0));
  step();
  auto* bar = dynamic_cast<BaseProgressBarNode*>(showcase->getLayout()->getChildByName("ProgressBar"));
  ASSERT_NE(bar, nullptr);
  EXPECT_GT(slider->getPercent(), 50);
  EXPECT_EQ(bar->getPercent(), slider->getPercent());

  ASSERT_TRUE(engine::NodeDriver::tap(showcase->getLayout(), "Button1/Button"));
  step();
  // One frame after the tap the window may still be opening, so the check is that it is no longer
  // closed, not that it is open.
  EXPECT_NE(showcase->getPageSettingWindow()->getState(), BaseWindowNode::STATE_CLOSED);
  ASSERT_TRUE(tapWindowButton(showcase->getPageSettingWindow(), "CloseButton"));
  // Gives the first window time to finish closing before the second button is tapped.
  step(30);
  ASSERT_TRUE(engine::NodeDriver::tap(showcase->getLayout(), "Button2/Button"));
  step();
  EXPECT_NE(showcase->getConfigWindow()->getState(), BaseWindowNode::STATE_CLOSED);

  // The windows the showcase builds besides.
  InputTextWindowLayer* input = showcase->createInputTextWindow();
  ASSERT_NE(input, nullptr);
  CardSetSettingWindowLayer* sets = showcase->createCardSetSettingWindow();
  ASSERT_NE(sets, nullptr);
  EXPECT_EQ(sets->getSelectedPackId(), 3);
  EXPECT_EQ(sets->getLabel(19), "カードセット名：19");
  // A braced list in a range loop needs a single element type, hence the casts to the common
  // window base.
  for (BaseWindowNode* window : {static_cast<BaseWindowNode*>(input), static_cast<BaseWindowNode*>(sets),
                                 static_cast<BaseWindowNode*>(showcase->getConfigWindow())}) {
    window->close(true);
  }
  step(30);

  // Reset makes a new showcase; back goes to the menu.
  ASSERT_TRUE(engine::NodeDriver::tap(showcase->getLayout(), "ResetButton/Button"));
  ASSERT_TRUE(runUntil([&] {
    auto* next = runningScene<CsdTestScene>();
    // The new scene has the same type as the old one, so the pointers are compared to tell them
    // apart, and a pending change must have finished.
    return next && next != showcase && !engine::Director::getInstance()->getNextScene();
  }));
  // The earlier showcase has been replaced, so the back button has to be looked up in the new
  // scene's layout.
  CsdTestScene* fresh = runningScene<CsdTestScene>();
  ASSERT_TRUE(engine::NodeDriver::tap(fresh->getLayout(), "BackButton/Button"));
  ASSERT_TRUE(runUntilScene<DebugScene>());
}

}  // namespace
