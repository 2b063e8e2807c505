#pragma once

#include <string>

#include "Widget/Kit/BaseWidgetNode.h"

// The start screen: the title animation, then its loop; the player's id and the app version.
class TitleLayer : public BaseWidgetNode {
 public:
  CREATE_FUNC(TitleLayer);

  static const char* const CSB_FILE_PATH;
  static const char* const FINGER_CSB_FILE_PATH;

  void onLoaded() override;
  // The title scene takes no touch before this.
  bool isEndAnimation() const { return m_endAnimation; }
  void setUserId(const std::string& id);
  // Once the player has touched to start.
  void hideNode();

 protected:
  TitleLayer() = default;

 private:
  bool m_endAnimation = false;
};
