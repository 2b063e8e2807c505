#pragma once

#include <string>

#include "Widget/Window/BaseWindowNode.h"

// The connecting overlay. open() and close() only say what is wanted; the per-frame update carries it
// out once the running animation has finished, so a quick open and close never flickers.
class ConnectWindowLayer : public BaseWindowNode {
 public:
  CREATE_FUNC(ConnectWindowLayer);

  static const char* const CSB_FILE_PATH;

  void onEnter() override;
  void update(float dt) override;
  void onLoaded() override;
  void open() override;
  using BaseWindowNode::close;
  void close();

  bool isWantedOpen() const { return m_wantedOpen; }

 protected:
  ConnectWindowLayer() = default;

  bool isWaitingWindow() const override { return true; }
  std::string getOpenAnimationName() const override { return "ConnectIn"; }
  std::string getCloseAnimationName() const override { return "ConnectOut"; }

 private:
  bool m_wantedOpen = false;
};
