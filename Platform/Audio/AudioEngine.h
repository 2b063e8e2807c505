#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Headless audio engine: plays nothing aloud but keeps every play id with its file, loop flag,
// volume, position and length, so that tracks end and finish callbacks fire on the frame clock.
// Main thread only.
class AudioEngine {
 public:
  enum class AudioState { ERROR = -1, INITIALIZING, PLAYING, PAUSED };
  using FinishCallback = std::function<void(int, const std::string&)>;

  static constexpr int INVALID_AUDIO_ID = -1;
  static constexpr float TIME_UNKNOWN = -1.0f;
  // Length given to a file whose own length cannot be read, so that effects still end.
  static constexpr float DEFAULT_DURATION = 1.0f;

  // Starts the file (found through the file search paths); the id, or INVALID_AUDIO_ID when it is not found.
  static int play2d(const std::string& filePath, bool loop = false, float volume = 1.0f);
  static void stop(int audioId);
  static void stopAll();
  static void pause(int audioId);
  static void resume(int audioId);
  static void pauseAll();
  static void resumeAll();

  static void setVolume(int audioId, float volume);  // clamped to 0..1
  static float getVolume(int audioId);
  static void setLoop(int audioId, bool loop);
  static bool isLoop(int audioId);
  static float getDuration(int audioId);     // TIME_UNKNOWN for an unknown id
  static float getCurrentTime(int audioId);  // 0 for an unknown id
  static AudioState getState(int audioId);   // ERROR for an unknown or finished id
  static std::string getFilePath(int audioId);

  // Called with the id and the file path when a track that does not loop reaches its end.
  static void setFinishCallback(int audioId, const FinishCallback& callback);

  // Drops the file from the cache; ids still playing it are stopped.
  static void uncache(const std::string& filePath);
  static void uncacheAll();
  static bool isCached(const std::string& filePath);

  // Advances every playing id; scheduled on the director's scheduler every frame from the first play.
  static void update(float dt);

  // Tests: fix a file's length (seconds) instead of reading it from the file.
  static void setFileDuration(const std::string& filePath, float seconds);
  // Ids that are playing or paused, oldest first.
  static std::vector<int> getActiveIds();
  // Forgets every id, the cache and fixed lengths, and leaves the scheduler; ids start again from 0.
  static void end();

  // Length of an MP3 file read from its frame headers, or TIME_UNKNOWN.
  static float readMp3Duration(const std::string& fullPath);

 private:
  struct Track {
    std::string filePath;
    bool loop = false;
    float volume = 1.0f;
    float duration = DEFAULT_DURATION;
    float position = 0.0f;
    bool paused = false;
    FinishCallback onFinish;
  };

  static AudioEngine& instance();

  std::map<int, Track> tracks_;
  std::set<std::string> cache_;
  std::map<std::string, float> fixedDurations_;
  std::map<std::string, float> readDurations_;
  int nextId_ = 0;
};

}  // namespace engine
