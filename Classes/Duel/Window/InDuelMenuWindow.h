#pragma once

#include "Duel/Window/InDuelWindowBase.h"

class BaseButtonNode;
class BaseSwitchNode;
class ConfigData;
class SwitchSetNode;

// The pause menu: duel speed, cut-ins on or off, give up, look at the field.
class InDuelMenuWindow : public InDuelWindowBase {
 public:
  static const char* const CSB_FILE_PATH;

  InDuelMenuWindow();
  ~InDuelMenuWindow() override;

  void setEnable(bool enable) override;

  void applyConfig(const ConfigData& config);
  // Puts the switches back to the stored speed and cut-in setting.
  void resetSwitch();
  // 2.0 when the fast switch is on, else 1.0.
  float getCurrentSpeed() const;
  float getSpeed() const { return speed_; }
  bool isCutinOn() const { return cutin_; }

  void setGiveUpButtonCallback(FastDelegate0<void> fn) { giveUp_ = fn; }
  void setViewCardButtonCallback(FastDelegate0<void> fn) { viewField_ = fn; }
  void setSaveSettingButtonCallback(FastDelegate2<float, bool, void> fn) { saveSetting_ = fn; }
  void setCloseButtonCallback(FastDelegate0<void> fn) { close_ = fn; }

 private:
  float speed_ = 1.0f;
  bool cutin_ = true;
  SwitchSetNode* speedSwitches_ = nullptr;  // parts of the layout
  BaseSwitchNode* normalSwitch_ = nullptr;
  BaseSwitchNode* fastSwitch_ = nullptr;
  BaseSwitchNode* viewSwitch_ = nullptr;
  BaseButtonNode* giveUpButton_ = nullptr;
  BaseButtonNode* viewFieldButton_ = nullptr;
  BaseButtonNode* setCompleteButton_ = nullptr;
  BaseButtonNode* closeButton_ = nullptr;
  FastDelegate0<void> giveUp_;
  FastDelegate0<void> viewField_;
  FastDelegate2<float, bool, void> saveSetting_;
  FastDelegate0<void> close_;
};
