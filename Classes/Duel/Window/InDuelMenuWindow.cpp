/*
 * Loads the pause window's layout and forwards its button clicks to delegates. The stored speed
 * and cut-in setting change through applyConfig, while the switches show what the player has
 * picked so far. Saving passes the switch state to a delegate and leaves the stored pair alone, so
 * a later reset brings the old choice back unless applyConfig has run.
 */
#include "Duel/Window/InDuelMenuWindow.h"

#include "Core/GameCSLoader.h"
#include "Duel/DuelController.h"
#include "Engine/Node.h"
#include "GameData/ConfigData.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Kit/BaseSwitchNode.h"
#include "Widget/Kit/SwitchSetNode.h"

const char* const InDuelMenuWindow::CSB_FILE_PATH = "layer/window/LayerWindowMatchPause.csb";

InDuelMenuWindow::InDuelMenuWindow() {
  setWindowNode(GameCSLoader::createNode(CSB_FILE_PATH), "InDuelMenuWindow");
  // A part that is missing or of another type becomes null here, which is why later uses test the
  // pointer first.
  speedSwitches_ = dynamic_cast<SwitchSetNode*>(getWindowPart("SwichSetSpeed"));
  if (speedSwitches_) {
    normalSwitch_ = speedSwitches_->getSwitch("SwitchNomal");
    fastSwitch_ = speedSwitches_->getSwitch("SwitchFast");
  }
  viewSwitch_ = dynamic_cast<BaseSwitchNode*>(getWindowPart("SwitchView"));
  giveUpButton_ = dynamic_cast<BaseButtonNode*>(getWindowPart("GiveUpButton"));
  viewFieldButton_ = dynamic_cast<BaseButtonNode*>(getWindowPart("ViewFieldButton"));
  setCompleteButton_ = dynamic_cast<BaseButtonNode*>(getWindowPart("SetCompleteButton"));
  closeButton_ = dynamic_cast<BaseButtonNode*>(getWindowPart("CloseButton"));
  resetSwitch();

  if (giveUpButton_) {
    giveUpButton_->setClickCallback([this](BaseButtonNode*) {
      if (giveUp_) giveUp_();
    });
  }
  if (viewFieldButton_) {
    viewFieldButton_->setClickCallback([this](BaseButtonNode*) {
      if (viewField_) viewField_();
    });
  }
  if (setCompleteButton_) {
    setCompleteButton_->setClickCallback([this](BaseButtonNode*) {
      if (saveSetting_) saveSetting_(getCurrentSpeed(), viewSwitch_ && viewSwitch_->isOn());
    });
  }
  if (closeButton_) {
    closeButton_->setClickSeCancel();
    closeButton_->setClickCallback([this](BaseButtonNode*) {
      // Drops unsaved switch changes before the delegate runs, so the menu reopens with the stored
      // settings.
      resetSwitch();
      if (close_) close_();
    });
  }
}

InDuelMenuWindow::~InDuelMenuWindow() = default;

void InDuelMenuWindow::applyConfig(const ConfigData& config) {
  speed_ = config.getDuelSpeed();
  cutin_ = config.isPlayCutin();
  resetSwitch();
}

void InDuelMenuWindow::resetSwitch() {
  const auto setSpeedSwitch = [](BaseSwitchNode* item, bool on) {
    if (!item) return;
    item->setOnOff(on);
    // The speed that is on takes no touch, so tapping it cannot switch it off.
    item->setTouchEnabled(!on);
  };
  // Exact comparison works because 1.0 and 2.0 are exact floats. A stored 1.5 would turn both
  // switches off, and getCurrentSpeed would then give 1.0.
  setSpeedSwitch(normalSwitch_, speed_ == 1.0f);
  setSpeedSwitch(fastSwitch_, speed_ == 2.0f);
  if (viewSwitch_) viewSwitch_->setOnOff(cutin_);
}

float InDuelMenuWindow::getCurrentSpeed() const { return fastSwitch_ && fastSwitch_->isOn() ? 2.0f : 1.0f; }

void InDuelMenuWindow::setEnable(bool enable) {
  if (closeButton_) closeButton_->setEnabled(enable);
  if (viewFieldButton_) viewFieldButton_->setEnabled(enable);
  if (setCompleteButton_) setCompleteButton_->setEnabled(enable);
  // Enabling the window after the duel has finished still leaves giving up disabled.
  if (giveUpButton_) giveUpButton_->setEnabled(enable && !DuelController::getInstance()->isFinishDuel());
}
