#pragma once

#include <string>
#include <vector>

// Background music with a cross-fade between two slots, and fire-and-forget sound effects, by cue name.
class SoundManager {
 public:
  static SoundManager* getInstance();
  static void destroyInstance();
  virtual ~SoundManager();

  // Music: fades the new track in while the old one fades out; the same cue again changes nothing.
  void playBgm(const std::string& cue, float fadeSeconds);
  void stopBgm();
  bool isBgmPlaying() const;
  void setBgmVolume(float volume);
  float getBgmVolume() const { return bgmVolume_; }

  // Effects: the play id, or -1 when effects are silenced.
  int playSe(const std::string& cue);
  void stopSe(int id);
  void stopSeAll();
  void setSeVolume(float volume);
  float getSeVolume() const { return seVolume_; }

  // Background and foreground of the app.
  void pauseAll();
  void resumeAll();

  static std::string getBgmPath(const std::string& cue);
  static std::string getSePath(const std::string& cue);

  // Advances the fades; scheduled every 1/30 s.
  void update(float dt);

  // For tests: the slot state.
  struct BgmSlot {
    std::string cue;
    int audioId = -1;
    float fadeStart = 0.0f;
    float fadeTarget = 0.0f;
    float fadeDuration = 0.0f;
    float volume = 0.0f;
  };
  const BgmSlot& getSlot(int index) const { return slots_[index]; }
  int getActiveSlot() const { return activeSlot_; }
  const std::vector<int>& getSeIds() const { return seIds_; }

  static constexpr const char* UPDATE_KEY = "SoundManagerUpdate";
  static constexpr float UPDATE_INTERVAL = 1.0f / 30.0f;

 private:
  SoundManager() = default;
  bool init();
  void stopSlot(BgmSlot& slot);
  void registerBgmFinish(int slotIndex);
  void onBgmFinished(int id);

  BgmSlot slots_[2];
  int activeSlot_ = 0;
  std::vector<int> seIds_;
  float bgmVolume_ = 1.0f;
  float seVolume_ = 1.0f;
};
