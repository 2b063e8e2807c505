/*
 * Binds the close button of the card window and gives typed access to its info panel. Character
 * and Varke layouts use the same part name, so the type of the node found there tells the two
 * apart.
 */
#include "Widget/Card/CardWindowLayer.h"

#include "Widget/Card/CardBaseInfoCharaNode.h"
#include "Widget/Card/CardBaseInfoVarkeNode.h"

const char* const CardWindowLayer::CHARA_CSB_FILE_PATH = "layer/window/LayerWindowCardChara.csb";
const char* const CardWindowLayer::VARKE_CSB_FILE_PATH = "layer/window/LayerWindowCardVarke.csb";
const char* const CardWindowLayer::ZOOM_CHARA_CSB_FILE_PATH = "layer/window/LayerWindowCardZoomChara.csb";
const char* const CardWindowLayer::ZOOM_VARKE_CSB_FILE_PATH = "layer/window/LayerWindowCardZoomVarke.csb";
const char* const CardWindowLayer::ZOOM_MATCH_CHARA_CSB_FILE_PATH = "layer/window/LayerWindowCardZoomMatchChara.csb";
const char* const CardWindowLayer::ZOOM_MATCH_VARKE_CSB_FILE_PATH = "layer/window/LayerWindowCardZoomMatchVarke.csb";

void CardWindowLayer::onLoaded() {
  bindWindowButton("CloseButton", nullptr, true, true);
  BaseWindowNode::onLoaded();
}

CardBaseInfoCharaNode* CardWindowLayer::getCharaCardInfoNode() const {
  // The cast also gives null when the part is missing, so test the result even when the layout
  // kind is known.
  return dynamic_cast<CardBaseInfoCharaNode*>(getWindowPart("CardInfo"));
}

CardBaseInfoVarkeNode* CardWindowLayer::getVarkeCardInfoNode() const {
  // Looks up the same part as getCharaCardInfoNode, so an owner can try both and fill the one that
  // is not null.
  return dynamic_cast<CardBaseInfoVarkeNode*>(getWindowPart("CardInfo"));
}
