/*
 * Plays small generated files through the static AudioEngine interface and checks ids, states,
 * lengths, callbacks and caching. Nothing waits for real time: tracks advance only by the seconds
 * given to update(), so each position can be worked out by hand. The engine's state is shared by
 * the whole process, so the fixture calls end() before and after each test. Tests that need a
 * known length set it with setFileDuration before play2d, or write frames with mp3Bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Audio/AudioEngine.h"
#include "TempDir.h"

namespace {

using engine::AudioEngine;

// MPEG-1 layer III, 128 kbit/s, 44.1 kHz: 417-byte frames of 1152 samples.
std::string mp3Bytes(int frames, bool id3) {
  std::string data;
  if (id3) {
    // The length of 10 is given because the header contains zero bytes, which would otherwise end
    // the string early. Its last byte, 0x14, is the tag's size of 20 and must match the padding
    // added after it.
    data = std::string("ID3\x03\x00\x00\x00\x00\x00\x14", 10) + std::string(20, '\0');
  }
  for (int i = 0; i < frames; ++i) {
    // The frame length follows from the format: 144 * 128000 / 44100, rounded down, is 417.
    // Another size would put the next header where a reader doesn't expect it.
    std::string frame(417, '\0');
    frame[0] = '\xFF';
    frame[1] = '\xFB';
    frame[2] = '\x90';
    data += frame;
  }
  return data;
}

class AudioEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AudioEngine::end();
    // The slash is added here because file() and the tests join names by plain concatenation.
    dir_ = testenv::makeTempDir("audio") + "/";
  }
  void TearDown() override { AudioEngine::end(); }

  // The default content "x" is no MP3 data, so it serves tests that set the length themselves or
  // don't depend on it.
  std::string file(const std::string& name, const std::string& bytes = "x") {
    std::ofstream(dir_ + name, std::ios::binary) << bytes;
    return dir_ + name;
  }

  std::string dir_;
};

TEST_F(AudioEngineTest, MissingFileGivesInvalidId) {
  EXPECT_EQ(AudioEngine::play2d(dir_ + "none.mp3"), AudioEngine::INVALID_AUDIO_ID);
  EXPECT_EQ(AudioEngine::play2d(""), AudioEngine::INVALID_AUDIO_ID);
  EXPECT_EQ(AudioEngine::play2d(dir_), AudioEngine::INVALID_AUDIO_ID);  // a folder is no sound
  // Calls with the invalid id do nothing.
  AudioEngine::stop(-1);
  AudioEngine::setVolume(-1, 0.5f);
  // ERROR is also the answer for an id the engine doesn't know, not only for a failed sound.
  EXPECT_EQ(AudioEngine::getState(-1), AudioEngine::AudioState::ERROR);
  EXPECT_TRUE(AudioEngine::getActiveIds().empty());
}

TEST_F(AudioEngineTest, ReadsMp3LengthFromFrames) {
  EXPECT_NEAR(AudioEngine::readMp3Duration(file("a.mp3", mp3Bytes(38, false))), 38 * 1152 / 44100.0, 1e-4);
  // Neither the leading ID3 block nor the trailing "TAG" may add to the length: ten frames give
  // 11520 / 44100, about 0.261 s.
  EXPECT_NEAR(AudioEngine::readMp3Duration(file("b.mp3", mp3Bytes(10, true) + "TAG")), 10 * 1152 / 44100.0, 1e-4);
  EXPECT_EQ(AudioEngine::readMp3Duration(file("c.mp3", "not audio")), AudioEngine::TIME_UNKNOWN);
  EXPECT_EQ(AudioEngine::readMp3Duration(dir_ + "none.mp3"), AudioEngine::TIME_UNKNOWN);

  // No length was set for this file, so play2d has to take it from the frames.
  const int id = AudioEngine::play2d(dir_ + "a.mp3");
  EXPECT_NEAR(AudioEngine::getDuration(id), 38 * 1152 / 44100.0, 1e-4);
  // Unreadable length: a default so that the sound still ends.
  EXPECT_EQ(AudioEngine::getDuration(AudioEngine::play2d(dir_ + "c.mp3")), AudioEngine::DEFAULT_DURATION);
}

TEST_F(AudioEngineTest, TrackEndsWithItsFinishCallback) {
  const std::string path = file("se.mp3");
  AudioEngine::setFileDuration(path, 0.5f);
  const int id = AudioEngine::play2d(path, false, 0.8f);
  ASSERT_GE(id, 0);
  EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::PLAYING);
  EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.8f);
  EXPECT_TRUE(AudioEngine::isCached(path));
  std::vector<std::pair<int, std::string>> finished;
  AudioEngine::setFinishCallback(id, [&](int i, const std::string& p) { finished.emplace_back(i, p); });

  // The track's clock runs 0.25, stays there while paused, then 0.45, still short of 0.5, and
  // finally 0.55, which ends it.
  AudioEngine::update(0.25f);
  AudioEngine::pause(id);
  AudioEngine::update(1.0f);  // paused: no time passes
  EXPECT_FLOAT_EQ(AudioEngine::getCurrentTime(id), 0.25f);
  AudioEngine::resume(id);
  AudioEngine::update(0.2f);
  EXPECT_TRUE(finished.empty());
  AudioEngine::update(0.1f);
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0], std::make_pair(id, path));
  // A finished track's id is no longer known, so this state doesn't mean that playing failed.
  EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::ERROR);
  AudioEngine::update(1.0f);
  EXPECT_EQ(finished.size(), 1u);
}

TEST_F(AudioEngineTest, LoopsNeverFinishAndStopsAreSilent) {
  const std::string path = file("bgm.mp3");
  AudioEngine::setFileDuration(path, 0.5f);
  const int loop = AudioEngine::play2d(path, true, 2.0f);
  EXPECT_FLOAT_EQ(AudioEngine::getVolume(loop), 1.0f);  // clamped
  const int once = AudioEngine::play2d(path);
  EXPECT_NE(loop, once);
  int calls = 0;
  AudioEngine::setFinishCallback(loop, [&](int, const std::string&) { ++calls; });
  AudioEngine::setFinishCallback(once, [&](int, const std::string&) { ++calls; });
  // Stopping drops the track without its finish callback, which is kept for tracks that reach
  // their end.
  AudioEngine::stop(once);
  for (int i = 0; i < 7; ++i) AudioEngine::update(0.2f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(AudioEngine::getState(loop), AudioEngine::AudioState::PLAYING);
  // Seven steps of 0.2 make 1.4 s, and two full loops of 0.5 leave 0.4. The tolerance covers the
  // rounding of the repeated float sums.
  EXPECT_NEAR(AudioEngine::getCurrentTime(loop), 0.4f, 1e-5);
}

TEST_F(AudioEngineTest, PauseAllResumeAllAndUncache) {
  const std::string a = file("a.mp3");
  const std::string b = file("b.mp3");
  // Both tracks loop, so neither can end by itself and only the calls below change their state.
  const int ida = AudioEngine::play2d(a, true);
  const int idb = AudioEngine::play2d(b, true);
  AudioEngine::pauseAll();
  EXPECT_EQ(AudioEngine::getState(ida), AudioEngine::AudioState::PAUSED);
  EXPECT_EQ(AudioEngine::getState(idb), AudioEngine::AudioState::PAUSED);
  AudioEngine::resumeAll();
  EXPECT_EQ(AudioEngine::getState(ida), AudioEngine::AudioState::PLAYING);

  AudioEngine::uncache(a);
  EXPECT_FALSE(AudioEngine::isCached(a));
  // Uncaching a file also ends the tracks that play it, while the track of the other file stays
  // active.
  EXPECT_EQ(AudioEngine::getState(ida), AudioEngine::AudioState::ERROR);
  EXPECT_EQ(AudioEngine::getActiveIds(), std::vector<int>{idb});
}

TEST_F(AudioEngineTest, CallbackMayStartTheNextTrack) {
  const std::string path = file("se.mp3");
  AudioEngine::setFileDuration(path, 0.1f);
  int next = -1;
  const int first = AudioEngine::play2d(path);
  // play2d runs here from within update(), so a track is added while the engine is still handling
  // the one that ended.
  AudioEngine::setFinishCallback(first, [&](int, const std::string& p) { next = AudioEngine::play2d(p); });
  AudioEngine::update(0.2f);
  ASSERT_GE(next, 0);
  EXPECT_FLOAT_EQ(AudioEngine::getCurrentTime(next), 0.0f);  // started after the tick, not advanced in it
  // The 0.2 s step is longer than the 0.1 s track, so a new track advanced in the same update
  // would already be gone.
  EXPECT_EQ(AudioEngine::getActiveIds(), std::vector<int>{next});
}

}  // namespace
