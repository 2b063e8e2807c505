/*
 * Checks the static table that maps scene ids to opener functions: registering, clearing with
 * null, opening with arguments, naming ids, and the set the app itself fills in. The table belongs
 * to the whole process, so an entry overwritten by one test would be seen by the next; the fixture
 * therefore puts the app's openers back after each. Log lines are collected in a vector, so a
 * refused open can be recognised by its message.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "App/AppRegistry.h"
#include "Base/Log.h"
#include "Core/SceneRouter.h"

namespace {

// Travels in the std::any payload of SceneArgs. The opener must cast to exactly this type;
// any_cast on a pointer gives null for every other type.
struct PackArgs {
  int packId;
  bool present;
};

class SceneRouterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink captures this fixture, so it has to be taken out before the fixture is destroyed.
    engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
  }
  void TearDown() override {
    // The app's own openers come back in place of the test's.
    AppRegistry::registerScenes();
    engine::setLogSink(nullptr);
  }
  std::vector<std::string> logLines;
};

TEST_F(SceneRouterTest, OpensARegisteredSceneWithItsArguments) {
  std::vector<int> opened;
  // The opener refers to the local vector opened. Its entry outlives the test body until TearDown
  // replaces it, so nothing may open this scene in between.
  SceneRouter::registerScene(SceneId::PackOpenTest, [&](const SceneArgs& args) {
    const auto* pack = std::any_cast<PackArgs>(&args.payload);
    ASSERT_NE(pack, nullptr);
    opened.push_back(pack->packId);
    EXPECT_TRUE(pack->present);
    // The caller sets only the payload, so value arrives with its default of -1.
    EXPECT_EQ(args.value, -1);
  });
  EXPECT_TRUE(SceneRouter::isRegistered(SceneId::PackOpenTest));
  SceneArgs args;
  args.payload = PackArgs{12, true};
  EXPECT_TRUE(SceneRouter::open(SceneId::PackOpenTest, args));
  EXPECT_EQ(opened, std::vector<int>{12});
}

TEST_F(SceneRouterTest, AnUnregisteredSceneIsALoggedNoOp) {
  // A null opener clears the entry. Debug is one of the app's own scenes, so it may be registered
  // when the test begins.
  SceneRouter::registerScene(SceneId::Debug, nullptr);
  EXPECT_FALSE(SceneRouter::isRegistered(SceneId::Debug));
  EXPECT_FALSE(SceneRouter::open(SceneId::Debug));
  // Asking with isRegistered logs nothing; the one line comes from the failed open and names the
  // scene.
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_NE(logLines[0].find("Debug"), std::string::npos);

  int calls = 0;
  SceneRouter::registerScene(SceneId::Debug, [&](const SceneArgs&) { ++calls; });
  SceneRouter::registerScene(SceneId::Debug, nullptr);  // taken out again
  EXPECT_FALSE(SceneRouter::open(SceneId::Debug));
  EXPECT_EQ(calls, 0);
  // Count is the end marker of the enum, not a scene, and must be refused like an unregistered id.
  EXPECT_FALSE(SceneRouter::isRegistered(SceneId::Count));
  EXPECT_FALSE(SceneRouter::open(SceneId::Count));
}

TEST_F(SceneRouterTest, EveryIdHasItsOwnName) {
  std::set<std::string> names;
  for (int i = 0; i < static_cast<int>(SceneId::Count); ++i)
    names.insert(SceneRouter::getName(static_cast<SceneId>(i)));
  // A set drops duplicates, so the sizes agree only if no two ids share a name. The loop relies on
  // the ids running from 0 to Count - 1 without gaps.
  EXPECT_EQ(names.size(), static_cast<size_t>(SceneId::Count));
  EXPECT_STREQ(SceneRouter::getName(SceneId::Main), "Main");
  EXPECT_STREQ(SceneRouter::getName(SceneId::ResourceDownloadTest), "ResourceDownloadTest");
}

// The app registers the scenes that are built, and only those.
TEST_F(SceneRouterTest, TheAppRegistersTheBuiltScenes) {
  for (SceneId id : {SceneId::Title, SceneId::UserPolicyCheck, SceneId::UserRegister, SceneId::InformationStart,
                     SceneId::Information,
                     SceneId::Main,
                     SceneId::PreDuelLoading,
                     SceneId::Duel,
                     SceneId::Gacha,
                     SceneId::PackOpen,
                     SceneId::Shop,
                     SceneId::DuelModeSelect,
                     SceneId::DeckSelect,
                     SceneId::DeckEdit,
                     SceneId::PresentBox,
                     SceneId::Friend,
                     SceneId::FriendSearch,
                     SceneId::Ranking,
                     SceneId::Mission,
                     SceneId::Other,
                     SceneId::Help,
                     SceneId::Rule,
                     SceneId::CardMenu,
                     SceneId::CardHolder,
                     SceneId::CardCollection,
                     SceneId::AllCard,
                     SceneId::CardGrowth,
                     SceneId::CardExchange,
                     SceneId::Debug,
                     SceneId::CsdTest,
                     SceneId::DuelEffectTest,
                     SceneId::NetworkTest,
                     SceneId::PackOpenTest,
                     SceneId::ResourceDownloadTest,
                 }) {
    // The loop shares one check, so the name in the message tells which id failed.
    EXPECT_TRUE(SceneRouter::isRegistered(id)) << SceneRouter::getName(id);
  }
  // The picker is pushed by the editor over itself, never opened by id.
  EXPECT_FALSE(SceneRouter::isRegistered(SceneId::DeckEditCardPicker));
}

}  // namespace
