/*
 * Exercises music cross-fades, sound effects and volume control of the sound manager against the
 * audio engine, with tiny files in a temporary directory. Music alternates between two slots: the
 * active one fades in to 1 while the other fades to 0 and is then released. Fades advance either
 * through direct update calls with a fixed step or through the director's main loop, which runs
 * the scheduler. Manager, engine, director and file search paths are process-wide, so the fixture
 * clears them between tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Audio/AudioEngine.h"
#include "Core/SoundManager.h"
#include "Engine/Director.h"
#include "Engine/Scheduler.h"
#include "Files/FileUtils.h"
#include "TempDir.h"

namespace {

using engine::AudioEngine;

// With steps of 1/30 s, a one-second fade takes 30 updates and moves by 1/30 in each. The tick
// counts in the tests rest on this.
constexpr float kTick = 1.0f / 30.0f;

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::getInstance()->reset();
    AudioEngine::end();
    dir_ = testenv::makeTempDir("sound") + "/";
    for (const char* cue : {"tarvo_menu", "tarvo_title_loop", "tarvo_battle"}) touch(SoundManager::getBgmPath(cue));
    for (const char* cue : {"se_001", "se_002"}) touch(SoundManager::getSePath(cue));
    // The manager's paths are relative, so the directory must be on the search path before
    // anything is played.
    engine::FileUtils::getInstance()->addSearchPath(dir_, true);
    // Music loops; effects end after half a second.
    AudioEngine::setFileDuration(SoundManager::getSePath("se_001"), 0.5f);
    AudioEngine::setFileDuration(SoundManager::getSePath("se_002"), 0.5f);
    // Fetched only after the director's reset, because the manager has its update scheduled there.
    sm_ = SoundManager::getInstance();
    ASSERT_NE(sm_, nullptr);
  }
  void TearDown() override {
    // The manager goes first, while the scheduler and the audio engine it works with are still up.
    SoundManager::destroyInstance();
    AudioEngine::end();
    engine::FileUtils::destroyInstance();
    engine::Director::getInstance()->reset();
  }

  // One letter is enough content: the files only have to exist, and the length of the effects is
  // set by hand in SetUp.
  void touch(const std::string& relative) {
    std::filesystem::create_directories(std::filesystem::path(dir_ + relative).parent_path());
    std::ofstream(dir_ + relative) << "x";
  }
  // Steps the fades alone, without running a frame of the director.
  void ticks(int n) {
    for (int i = 0; i < n; ++i) sm_->update(kTick);
  }
  // What the engine really plays at: the slot's fade level times the music volume. The slot's own
  // volume field holds only the fade level.
  float engineVolume(int slot) const { return AudioEngine::getVolume(sm_->getSlot(slot).audioId); }

  std::string dir_;
  SoundManager* sm_ = nullptr;
};

TEST_F(SoundManagerTest, FirstTrackFadesInOnSlotOneAndSameCueChangesNothing) {
  EXPECT_FALSE(sm_->isBgmPlaying());
  sm_->playBgm("tarvo_menu", 1.0f);
  // The first track lands in slot 1, the second in slot 0, the third in slot 1 again. The other
  // tests pick their slot numbers by this.
  EXPECT_EQ(sm_->getActiveSlot(), 1);
  const int id = sm_->getSlot(1).audioId;
  ASSERT_GE(id, 0);
  EXPECT_TRUE(sm_->isBgmPlaying());
  EXPECT_TRUE(AudioEngine::isLoop(id));
  EXPECT_EQ(AudioEngine::getFilePath(id), "sounds/bgm/tarvo_menu.mp3");
  // The track is already playing but silent; the updates raise it.
  EXPECT_FLOAT_EQ(engineVolume(1), 0.0f);

  ticks(10);
  // Asking for the same cue ten updates into the fade must not restart it. If it did, the 20
  // updates that follow would end at about 0.67 instead of 1.
  sm_->playBgm("tarvo_menu", 1.0f);
  EXPECT_EQ(sm_->getActiveSlot(), 1);
  EXPECT_EQ(sm_->getSlot(1).audioId, id);
  EXPECT_EQ(sm_->getSlot(0).audioId, -1);
  EXPECT_FLOAT_EQ(sm_->getSlot(1).fadeTarget, 1.0f);

  ticks(19);
  EXPECT_LT(sm_->getSlot(1).volume, 1.0f);
  ticks(1);  // the 30th update
  EXPECT_FLOAT_EQ(sm_->getSlot(1).volume, 1.0f);
  EXPECT_FLOAT_EQ(engineVolume(1), 1.0f);
}

TEST_F(SoundManagerTest, CrossFadeStopsOutgoingWhenItReachesZero) {
  sm_->playBgm("tarvo_title_loop", 1.0f);
  ticks(30);
  const int oldId = sm_->getSlot(1).audioId;
  sm_->playBgm("tarvo_menu", 1.0f);
  EXPECT_EQ(sm_->getActiveSlot(), 0);
  // After 29 of 30 steps the outgoing track is at 1 - 29/30 = 1/30, so it still holds its slot and
  // id.
  ticks(29);
  EXPECT_EQ(sm_->getSlot(1).audioId, oldId);
  EXPECT_NEAR(engineVolume(1), 1.0f / 30, 1e-4);
  ticks(1);
  EXPECT_EQ(sm_->getSlot(1).audioId, -1);
  EXPECT_EQ(sm_->getSlot(1).cue, "");
  // The engine reports ERROR for an id that has been stopped, so this shows that the old playback
  // has ended. Its file must leave the cache as well.
  EXPECT_EQ(AudioEngine::getState(oldId), AudioEngine::AudioState::ERROR);
  EXPECT_FALSE(AudioEngine::isCached("sounds/bgm/tarvo_title_loop.mp3"));
  EXPECT_FLOAT_EQ(sm_->getSlot(0).volume, 1.0f);
}

TEST_F(SoundManagerTest, BackToTheFirstTrackWithinTheFade) {
  sm_->playBgm("tarvo_menu", 1.0f);  // slot 1
  ticks(15);
  const int firstA = sm_->getSlot(1).audioId;
  sm_->playBgm("tarvo_battle", 1.0f);  // slot 0; A fades out from 0.5
  ticks(6);
  // B is at about 6/30 = 0.2 here. Its fade-out has to begin at this level, since starting from 1
  // would make the volume jump.
  const float bLevel = sm_->getSlot(0).volume;
  sm_->playBgm("tarvo_menu", 1.0f);  // slot 1 again: the fading A gives way at once
  EXPECT_EQ(AudioEngine::getState(firstA), AudioEngine::AudioState::ERROR);
  EXPECT_EQ(sm_->getActiveSlot(), 1);
  const SoundManager::BgmSlot& a = sm_->getSlot(1);
  // The cue is the same but the playback is new: it gets a fresh id and starts from 0, not from
  // the level the first A had faded to.
  EXPECT_NE(a.audioId, firstA);
  EXPECT_GE(a.audioId, 0);
  EXPECT_EQ(a.cue, "tarvo_menu");
  EXPECT_FLOAT_EQ(a.volume, 0.0f);
  const SoundManager::BgmSlot& b = sm_->getSlot(0);
  EXPECT_FLOAT_EQ(b.fadeStart, bLevel);
  EXPECT_FLOAT_EQ(b.fadeTarget, 0.0f);
  ticks(1);
  EXPECT_LT(sm_->getSlot(0).volume, bLevel);
  EXPECT_GT(sm_->getSlot(1).volume, 0.0f);
}

TEST_F(SoundManagerTest, MusicVolume) {
  sm_->playBgm("tarvo_menu", 1.0f);
  ticks(12);
  EXPECT_NEAR(sm_->getSlot(1).volume, 0.4f, 1e-5);
  sm_->setBgmVolume(0.5f);
  // The fade level 12/30 = 0.4 times the music volume 0.5 gives 0.2, and the engine has it at
  // once, without waiting for an update.
  EXPECT_NEAR(engineVolume(1), 0.2f, 1e-5);
  ticks(1);
  // One more step gives 0.4 + 1/30, about 0.433, and half of that is about 0.217: the fade goes on
  // underneath the music volume.
  EXPECT_NEAR(engineVolume(1), (0.4f + kTick) * 0.5f, 1e-5);

  // Volume 0: nothing starts, nothing changes, and turning it up again starts nothing.
  sm_->setBgmVolume(0.0f);
  const int id = sm_->getSlot(1).audioId;
  sm_->playBgm("tarvo_battle", 1.0f);
  EXPECT_EQ(sm_->getActiveSlot(), 1);
  EXPECT_EQ(sm_->getSlot(1).audioId, id);
  EXPECT_EQ(sm_->getSlot(0).audioId, -1);
  sm_->setBgmVolume(1.0f);
  EXPECT_EQ(sm_->getSlot(0).audioId, -1);
}

TEST_F(SoundManagerTest, StopBgmAndMissingFile) {
  sm_->playBgm("tarvo_menu", 1.0f);
  ticks(3);
  sm_->playBgm("tarvo_battle", 1.0f);
  // Called in the middle of a cross-fade, when both slots hold a track; both must be emptied at
  // once, without a fade.
  sm_->stopBgm();
  EXPECT_FALSE(sm_->isBgmPlaying());
  EXPECT_EQ(sm_->getSlot(0).audioId, -1);
  EXPECT_EQ(sm_->getSlot(1).audioId, -1);
  EXPECT_TRUE(AudioEngine::getActiveIds().empty());

  sm_->playBgm("no_such_track", 1.0f);
  EXPECT_FALSE(sm_->isBgmPlaying());
  ticks(40);  // an idle slot is left alone
  EXPECT_FALSE(sm_->isBgmPlaying());
}

TEST_F(SoundManagerTest, EffectsEndOnTheFrameClock) {
  sm_->setSeVolume(0.7f);
  const int a = sm_->playSe("se_001");
  const int b = sm_->playSe("se_002");
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  EXPECT_FALSE(AudioEngine::isLoop(a));
  EXPECT_FLOAT_EQ(AudioEngine::getVolume(a), 0.7f);
  EXPECT_EQ(sm_->getSeIds(), (std::vector<int>{a, b}));
  sm_->setSeVolume(0.3f);
  // A new effect volume reaches sounds that are already playing, not just later ones.
  EXPECT_FLOAT_EQ(AudioEngine::getVolume(b), 0.3f);

  sm_->stopSe(a);
  sm_->stopSe(12345);  // not ours: nothing
  EXPECT_EQ(sm_->getSeIds(), std::vector<int>{b});
  auto* director = engine::Director::getInstance();
  // 29 frames of 1/60 s make 0.483 s, just short of the half second set for the file. Three more
  // make 0.533 s, and the finished id leaves the list without a stop call.
  for (int i = 0; i < 29; ++i) director->mainLoop(1.0f / 60);
  EXPECT_EQ(sm_->getSeIds(), std::vector<int>{b});
  for (int i = 0; i < 3; ++i) director->mainLoop(1.0f / 60);
  EXPECT_TRUE(sm_->getSeIds().empty());

  // A missing file keeps its -1, which the stop calls pass on harmlessly.
  EXPECT_EQ(sm_->playSe("no_such_cue"), -1);
  EXPECT_EQ(sm_->getSeIds(), std::vector<int>{-1});
  sm_->stopSeAll();
  EXPECT_TRUE(sm_->getSeIds().empty());

  sm_->setSeVolume(0.0f);
  // Muted effects return -1 too but, unlike a missing file, leave no entry in the list.
  EXPECT_EQ(sm_->playSe("se_001"), -1);
  EXPECT_TRUE(sm_->getSeIds().empty());
  EXPECT_TRUE(AudioEngine::getActiveIds().empty());
}

TEST_F(SoundManagerTest, FadesRunOnTheScheduler) {
  // The tests that call update by hand would not notice a missing schedule entry, so it is checked
  // here.
  EXPECT_TRUE(engine::Director::getInstance()->getScheduler()->isScheduled(SoundManager::UPDATE_KEY, sm_));
  sm_->playBgm("tarvo_menu", 1.0f);
  // 62 frames are slightly more than the one-second fade, which leaves room for rounding and for
  // where the first update falls.
  for (int i = 0; i < 62; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60);
  EXPECT_FLOAT_EQ(sm_->getSlot(1).volume, 1.0f);
}

TEST_F(SoundManagerTest, OnlyTheActiveTrackRestartsWhenItFinishes) {
  sm_->playBgm("tarvo_menu", 1.0f);
  ticks(30);
  const int a = sm_->getSlot(1).audioId;
  sm_->playBgm("tarvo_battle", 1.0f);
  const int b = sm_->getSlot(0).audioId;
  // Make both tracks end on the next frame, as a track that stops by itself would.
  AudioEngine::setLoop(a, false);
  AudioEngine::setLoop(b, false);
  // Moves the engine's clock only. The fades stand still, so A is still on its way out when both
  // tracks end.
  AudioEngine::update(5.0f);
  // The fading-out A stays stopped; the active B starts again, looped, under a new id.
  EXPECT_EQ(sm_->getSlot(1).audioId, a);  // A's slot is left to its fade
  const int b2 = sm_->getSlot(0).audioId;
  EXPECT_GE(b2, 0);
  EXPECT_NE(b2, b);
  // Looping was switched off on the old id, so the restart has to ask for it again.
  EXPECT_TRUE(AudioEngine::isLoop(b2));
  EXPECT_EQ(AudioEngine::getState(b2), AudioEngine::AudioState::PLAYING);
}

TEST_F(SoundManagerTest, PauseAndResumeEverything) {
  sm_->playBgm("tarvo_menu", 1.0f);
  const int se = sm_->playSe("se_001");
  // One music track and one effect are running, so a single call has to reach both kinds.
  sm_->pauseAll();
  EXPECT_EQ(AudioEngine::getState(sm_->getSlot(1).audioId), AudioEngine::AudioState::PAUSED);
  EXPECT_EQ(AudioEngine::getState(se), AudioEngine::AudioState::PAUSED);
  sm_->resumeAll();
  EXPECT_EQ(AudioEngine::getState(se), AudioEngine::AudioState::PLAYING);
}

}  // namespace
