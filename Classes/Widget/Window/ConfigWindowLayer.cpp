/*
 * Ties three switches to the shared settings object. A change is written to memory at once, while
 * open() remembers the values for reset() and only saveConfigFile() writes them out. A switch
 * absent from the layout is skipped, and its setting is then remembered straight from the
 * settings.
 */
#include "Widget/Window/ConfigWindowLayer.h"

#include "GameData/ConfigData.h"
#include "GameData/GameDataManager.h"
#include "Widget/Kit/BaseSwitchNode.h"

const char* const ConfigWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowConfig.csb";

namespace {
ConfigData* config() { return GameDataManager::getInstance()->getConfigData(); }
}  // namespace

BaseSwitchNode* ConfigWindowLayer::getSwitch(const char* name) const {
  return dynamic_cast<BaseSwitchNode*>(getWindowPart(name));
}

void ConfigWindowLayer::onLoaded() {
  OkCancelWindowNode::onLoaded();
  if (BaseSwitchNode* bgm = getSwitch("SwitchBGM")) {
    // The switch takes its setting before the callback is attached, so showing the stored value
    // doesn't count as a change by the player.
    bgm->setOnOff(config()->isPlayBgm());
    bgm->setChangeCallback([](BaseSwitchNode*, bool on) { config()->enablePlayBgm(on); });
  }
  if (BaseSwitchNode* se = getSwitch("SwitchSE")) {
    se->setOnOff(config()->isPlaySe());
    se->setChangeCallback([](BaseSwitchNode*, bool on) { config()->enablePlaySe(on); });
  }
  if (BaseSwitchNode* push = getSwitch("SwitchPush")) {
    push->setOnOff(config()->isReceivePush());
    push->setChangeCallback([](BaseSwitchNode*, bool on) { config()->enableReceivePush(on); });
  }
}

void ConfigWindowLayer::open() {
  OkCancelWindowNode::open();
  BaseSwitchNode* bgm = getSwitch("SwitchBGM");
  BaseSwitchNode* se = getSwitch("SwitchSE");
  BaseSwitchNode* push = getSwitch("SwitchPush");
  // Remembers what the switch shows, and open() doesn't refresh the switches. If a setting was
  // changed elsewhere, syncSwitches() has to run first, or reset() would bring back the older
  // value.
  m_savedBgm = bgm ? bgm->isOn() : config()->isPlayBgm();
  m_savedSe = se ? se->isOn() : config()->isPlaySe();
  m_savedPush = push ? push->isOn() : config()->isReceivePush();
}

void ConfigWindowLayer::reset() {
  config()->enablePlayBgm(m_savedBgm);
  config()->enablePlaySe(m_savedSe);
  config()->enableReceivePush(m_savedPush);
  // Must follow the three writes, since the switches are set from the settings.
  syncSwitches();
}

void ConfigWindowLayer::syncSwitches() {
  if (BaseSwitchNode* bgm = getSwitch("SwitchBGM")) bgm->setOnOff(config()->isPlayBgm());
  if (BaseSwitchNode* se = getSwitch("SwitchSE")) se->setOnOff(config()->isPlaySe());
  if (BaseSwitchNode* push = getSwitch("SwitchPush")) push->setOnOff(config()->isReceivePush());
}

void ConfigWindowLayer::saveConfigFile() {
  GameDataManager::getInstance()->reflectConfigData();
  config()->save();
}
