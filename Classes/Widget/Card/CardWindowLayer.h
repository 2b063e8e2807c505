#pragma once

#include "Widget/Window/BaseWindowNode.h"

class CardBaseInfoCharaNode;
class CardBaseInfoVarkeNode;

// One card in detail with a close button. The owner fills the panel "CardInfo" before opening.
class CardWindowLayer : public BaseWindowNode {
 public:
  CREATE_FUNC(CardWindowLayer);

  static const char* const CHARA_CSB_FILE_PATH;
  static const char* const VARKE_CSB_FILE_PATH;
  static const char* const ZOOM_CHARA_CSB_FILE_PATH;
  static const char* const ZOOM_VARKE_CSB_FILE_PATH;
  static const char* const ZOOM_MATCH_CHARA_CSB_FILE_PATH;
  static const char* const ZOOM_MATCH_VARKE_CSB_FILE_PATH;

  void onLoaded() override;
  // Null when the layout holds the other kind of panel.
  CardBaseInfoCharaNode* getCharaCardInfoNode() const;
  CardBaseInfoVarkeNode* getVarkeCardInfoNode() const;

 protected:
  CardWindowLayer() = default;
};
