/*
 * Simulates playback by bookkeeping: a track is an entry in one map, keyed by id, whose position
 * grows with the frame time until it reaches the track's length. play2d works out that length,
 * adds the entry and makes sure update is on the director's scheduler. update then moves the
 * tracks that are not paused, wraps the looping ones and removes the others at their end before
 * calling their finish callback. The static functions share one instance, and those given an id
 * look it up first, so an unknown or finished id changes nothing or yields a default.
 */
#include "Audio/AudioEngine.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "Engine/Director.h"
#include "Engine/Scheduler.h"
#include "Files/FileUtils.h"

namespace engine {

namespace {

// Together with the instance pointer this names the schedule entry; end() needs the same pair to
// remove it.
constexpr const char* kUpdateKey = "AudioEngineUpdate";

// Where the file is found through the search paths, or "" when it is not there.
std::string findFullPath(const std::string& filePath) {
  return filePath.empty() ? "" : FileUtils::getInstance()->fullPathForFilename(filePath);
}

// Frame-header facts of MPEG audio layer III.
bool mp3Frame(const unsigned char* h, size_t& frameLength, int& samples, int& sampleRate) {
  if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) return false;
  const int version = (h[1] >> 3) & 3;  // 0: 2.5, 2: 2, 3: 1
  const int layer = (h[1] >> 1) & 3;    // 1: layer III
  const int bitrateIndex = h[2] >> 4;
  const int rateIndex = (h[2] >> 2) & 3;
  const int padding = (h[2] >> 1) & 1;
  // Rejects what the tables cannot serve: rate index 3 would read past a row of kRates, and
  // bitrate indexes 0 and 15 hold 0 in both tables.
  if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return false;
  static const int kBitrateV1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
  static const int kBitrateV2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
  static const int kRates[3][3] = {{11025, 12000, 8000}, {22050, 24000, 16000}, {44100, 48000, 32000}};
  const bool v1 = version == 3;
  const int bitrate = (v1 ? kBitrateV1 : kBitrateV2)[bitrateIndex] * 1000;
  sampleRate = kRates[version == 0 ? 0 : v1 ? 2 : 1][rateIndex];
  samples = v1 ? 1152 : 576;
  // Integer division drops the fraction: version 1 at 128 kbit/s and 44100 Hz gives 144 * 128000 /
  // 44100 = 417 bytes, or 418 with padding.
  frameLength = static_cast<size_t>((v1 ? 144 : 72) * bitrate / sampleRate + padding);
  return frameLength > 4;
}

}  // namespace

AudioEngine& AudioEngine::instance() {
  // Created on first use and not deleted, so it outlives other static objects that may still call
  // in at exit.
  static AudioEngine* engine = new AudioEngine();
  return *engine;
}

// Sums the play time frame by frame, so a file whose bitrate varies is measured correctly too.
float AudioEngine::readMp3Duration(const std::string& fullPath) {
  std::ifstream in(fullPath, std::ios::binary);
  if (!in) return TIME_UNKNOWN;
  const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t pos = 0;
  if (data.size() >= 10 && data[0] == 'I' && data[1] == 'D' && data[2] == '3') {
    // The ID3v2 size holds seven bits per byte: 0, 0, 2, 1 means 2 * 128 + 1 = 257, so the search
    // starts at 267, or 277 when the footer flag is set.
    const size_t tagSize = (static_cast<size_t>(data[6] & 0x7F) << 21) | (static_cast<size_t>(data[7] & 0x7F) << 14) |
                           (static_cast<size_t>(data[8] & 0x7F) << 7) | static_cast<size_t>(data[9] & 0x7F);
    pos = 10 + tagSize + ((data[5] & 0x10) ? 10 : 0);
  }
  double seconds = 0;
  int frames = 0;
  while (pos + 4 <= data.size()) {
    size_t length = 0;
    int samples = 0;
    int rate = 0;
    if (!mp3Frame(&data[pos], length, samples, rate)) {
      if (frames > 0) break;  // trailing tag or junk
      ++pos;                  // search for the first frame
      continue;
    }
    // A frame cut off by the end of the file is not counted.
    if (pos + length > data.size()) break;
    seconds += static_cast<double>(samples) / rate;
    ++frames;
    pos += length;
  }
  return frames > 0 ? static_cast<float>(seconds) : TIME_UNKNOWN;
}

int AudioEngine::play2d(const std::string& filePath, bool loop, float volume) {
  AudioEngine& e = instance();
  const std::string fullPath = findFullPath(filePath);
  if (fullPath.empty()) return INVALID_AUDIO_ID;

  // A length fixed by setFileDuration wins, then the one read from the headers, then the default.
  // Fixed lengths are keyed by the path as passed in, read ones by the resolved path.
  float duration = DEFAULT_DURATION;
  auto fixed = e.fixedDurations_.find(filePath);
  if (fixed != e.fixedDurations_.end()) {
    duration = fixed->second;
  } else {
    auto read = e.readDurations_.find(fullPath);
    // A failed read is remembered as well, so an unreadable file is not parsed again on each play.
    if (read == e.readDurations_.end()) read = e.readDurations_.emplace(fullPath, readMp3Duration(fullPath)).first;
    if (read->second > 0) duration = read->second;
  }
  // Only the path is recorded, which is what isCached looks up.
  e.cache_.insert(filePath);
  // Tracks advance on the frame clock; a director reset drops the schedule, so it is checked each time.
  Scheduler* scheduler = Director::getInstance()->getScheduler();
  if (!scheduler->isScheduled(kUpdateKey, &e)) {
    scheduler->schedule([](float dt) { AudioEngine::update(dt); }, &e, 0.0f, false, kUpdateKey);
  }
  Track t;
  t.filePath = filePath;
  t.loop = loop;
  t.volume = std::clamp(volume, 0.0f, 1.0f);
  t.duration = duration;
  // Ids only grow until end() resets them, so the map's order is also the order of starting.
  const int id = e.nextId_++;
  e.tracks_.emplace(id, std::move(t));
  return id;
}

// Stopping drops the track together with its finish callback, which is not called.
void AudioEngine::stop(int audioId) { instance().tracks_.erase(audioId); }

void AudioEngine::stopAll() { instance().tracks_.clear(); }

void AudioEngine::pause(int audioId) {
  auto& tracks = instance().tracks_;
  auto it = tracks.find(audioId);
  if (it != tracks.end()) it->second.paused = true;
}

void AudioEngine::resume(int audioId) {
  auto& tracks = instance().tracks_;
  auto it = tracks.find(audioId);
  if (it != tracks.end()) it->second.paused = false;
}

void AudioEngine::pauseAll() {
  for (auto& kv : instance().tracks_) kv.second.paused = true;
}

// Also resumes tracks that were paused one at a time.
void AudioEngine::resumeAll() {
  for (auto& kv : instance().tracks_) kv.second.paused = false;
}

void AudioEngine::setVolume(int audioId, float volume) {
  auto& tracks = instance().tracks_;
  auto it = tracks.find(audioId);
  if (it != tracks.end()) it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

float AudioEngine::getVolume(int audioId) {
  auto& tracks = instance().tracks_;
  auto it = tracks.find(audioId);
  return it == tracks.end() ? 0.0f : it->second.volume;
}

void AudioEngine::setLoop(int audioId, bool loop) {
  auto& tracks = instance().tracks_;
  auto it = tracks.find(audioId);
  if (it != tracks.end()) it->second.loop = loop;
}

bool AudioEngine::isLoop(int audioId) {
  auto& tracks = instance().tracks_;
  auto it = tracks.find(audioId);
  return it != tracks.end() && it->second.loop;
}

float AudioEngine::getDuration(int audioId) {
  auto& tracks = instance().tracks_;
  auto it = tracks.find(audioId);
  return it == tracks.end() ? TIME_UNKNOWN : it->second.duration;
}

float AudioEngine::getCurrentTime(int audioId) {
  auto& tracks = instance().tracks_;
  auto it = tracks.find(audioId);
  return it == tracks.end() ? 0.0f : it->second.position;
}

AudioEngine::AudioState AudioEngine::getState(int audioId) {
  auto& tracks = instance().tracks_;
  auto it = tracks.find(audioId);
  if (it == tracks.end()) return AudioState::ERROR;
  return it->second.paused ? AudioState::PAUSED : AudioState::PLAYING;
}

std::string AudioEngine::getFilePath(int audioId) {
  auto& tracks = instance().tracks_;
  auto it = tracks.find(audioId);
  return it == tracks.end() ? "" : it->second.filePath;
}

void AudioEngine::setFinishCallback(int audioId, const FinishCallback& callback) {
  auto& tracks = instance().tracks_;
  auto it = tracks.find(audioId);
  if (it != tracks.end()) it->second.onFinish = callback;
}

void AudioEngine::uncache(const std::string& filePath) {
  AudioEngine& e = instance();
  for (auto it = e.tracks_.begin(); it != e.tracks_.end();) {
    // Compares the path given to play2d, not the resolved one. erase returns the following entry,
    // which keeps the walk valid.
    it = it->second.filePath == filePath ? e.tracks_.erase(it) : std::next(it);
  }
  e.cache_.erase(filePath);
}

// Stops every track too, but keeps the fixed and read lengths.
void AudioEngine::uncacheAll() {
  instance().tracks_.clear();
  instance().cache_.clear();
}

bool AudioEngine::isCached(const std::string& filePath) { return instance().cache_.count(filePath) != 0; }

void AudioEngine::update(float dt) {
  AudioEngine& e = instance();
  // A callback may start or stop tracks: walk a copy of the ids.
  std::vector<int> ids;
  ids.reserve(e.tracks_.size());
  for (const auto& kv : e.tracks_) ids.push_back(kv.first);
  for (int id : ids) {
    auto it = e.tracks_.find(id);
    // An earlier callback in this pass may have stopped this id. Tracks started by a callback are
    // not in the copy and first move at the next update.
    if (it == e.tracks_.end() || it->second.paused) continue;
    Track& t = it->second;
    t.position += dt;
    if (t.position < t.duration) continue;
    if (t.loop) {
      // Keeps the overshoot so that loops do not drift: length 1.0 and position 2.25 go on from
      // 0.25. A length of 0 must not reach fmod, which would give NaN.
      t.position = t.duration > 0 ? std::fmod(t.position, t.duration) : 0.0f;
      continue;
    }
    // The callback and path are taken out first because erase destroys the track. The callback
    // then finds its id already gone and may start or stop tracks freely.
    FinishCallback onFinish = std::move(t.onFinish);
    const std::string path = t.filePath;
    e.tracks_.erase(it);
    if (onFinish) onFinish(id, path);
  }
}

void AudioEngine::setFileDuration(const std::string& filePath, float seconds) {
  instance().fixedDurations_[filePath] = seconds;
}

std::vector<int> AudioEngine::getActiveIds() {
  std::vector<int> ids;
  for (const auto& kv : instance().tracks_) ids.push_back(kv.first);
  return ids;
}

void AudioEngine::end() {
  AudioEngine& e = instance();
  e.tracks_.clear();
  e.cache_.clear();
  e.fixedDurations_.clear();
  e.readDurations_.clear();
  // An id kept from before this call can name a new track afterwards.
  e.nextId_ = 0;
  Director::getInstance()->getScheduler()->unschedule(kUpdateKey, &e);
}

}  // namespace engine
