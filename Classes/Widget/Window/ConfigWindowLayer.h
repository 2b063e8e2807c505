#pragma once

#include "Widget/Window/OkCancelWindowNode.h"

class BaseSwitchNode;

// Music, sound-effect and push switches. A change goes into the settings at once; the owner calls reset()
// on cancel and saveConfigFile() on OK.
class ConfigWindowLayer : public OkCancelWindowNode {
 public:
  CREATE_FUNC(ConfigWindowLayer);

  static const char* const CSB_FILE_PATH;

  void onLoaded() override;
  void open() override;
  void reset();
  // Each switch shows its setting as it is in memory now.
  void syncSwitches();
  void saveConfigFile();

 protected:
  ConfigWindowLayer() = default;

 private:
  BaseSwitchNode* getSwitch(const char* name) const;

  bool m_savedBgm = true;
  bool m_savedSe = true;
  bool m_savedPush = true;
};
