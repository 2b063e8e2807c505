#pragma once

#include <string>

// The player's settings, kept in "config.plist" in the keeping storage.
class ConfigData {
 public:
  ConfigData() = default;

  // Plain accessors; none of them saves.
  void enablePlayBgm(bool enable) { playBgm_ = enable; }
  bool isPlayBgm() const { return playBgm_; }
  void enablePlaySe(bool enable) { playSe_ = enable; }
  bool isPlaySe() const { return playSe_; }
  void enableReceivePush(bool enable) { receivePush_ = enable; }
  bool isReceivePush() const { return receivePush_; }
  void setDuelSpeed(float speed) { duelSpeed_ = speed; }
  float getDuelSpeed() const { return duelSpeed_; }
  void enablePlayCutin(bool enable) { playCutin_ = enable; }
  bool isPlayCutin() const { return playCutin_; }

  // Writes the five settings to "config.plist"; false when the file cannot be written.
  bool save() const;
  // Reads "config.plist"; keys that are there replace their settings. A missing, unreadable or
  // empty file is replaced by the current values.
  void load();

  static const char* const CONFIG_FILE_NAME;
  static const char* const CONFIG_KEY_BGM;
  static const char* const CONFIG_KEY_SE;
  static const char* const CONFIG_KEY_PUSH;
  static const char* const CONFIG_KEY_DUEL_SPEED;
  static const char* const CONFIG_KEY_CUTIN;

 private:
  bool playBgm_ = true;
  bool playSe_ = true;
  bool receivePush_ = true;
  float duelSpeed_ = 1.0f;
  bool playCutin_ = true;
};
