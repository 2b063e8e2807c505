/*
 * Loads the gauge's layout once and writes each side's points into that side's number widget. The
 * stored count comes first and the widget second, so getSp still answers when the layout or a
 * child is absent.
 */
#include "Duel/Element/SkillPointGauge.h"

#include <algorithm>

#include "Core/GameCSLoader.h"
#include "Engine/Node.h"
#include "Widget/Kit/BaseSerialNode.h"

const char* const SkillPointGauge::CSB_FILE_PATH = "layer/contents/LayerContentsMatch.csb";

SkillPointGauge::SkillPointGauge() {
  node_.reset(GameCSLoader::createNode(CSB_FILE_PATH));
  sp_[DUEL_SIDE_HOME] = 0;
  sp_[DUEL_SIDE_AWAY] = 0;
}

SkillPointGauge::~SkillPointGauge() = default;

void SkillPointGauge::setZOrder(int zOrder) {
  zOrder_ = zOrder;
  if (node_ && node_->getParent()) node_->getParent()->reorderChild(node_.get(), zOrder);
}

void SkillPointGauge::setSp(DuelSide side, int sp) {
  // Out-of-range input is cut, not refused: 13 is stored and shown as 10, -2 as 0.
  sp = std::clamp(sp, 0, MAX_SP);
  sp_[side] = sp;
  if (!node_) return;
  engine::Node* frame = node_->getChildByName("SpFrame");
  if (!frame) return;
  const char* name = side == DUEL_SIDE_HOME ? "SpHomeSerial" : "SpAwaySerial";
  if (auto* serial = dynamic_cast<BaseSerialNode*>(frame->getChildByName(name))) serial->setNumber(sp);
}

int SkillPointGauge::getSp(DuelSide side) const {
  // find, unlike operator[], adds no entry for an unknown side.
  auto it = sp_.find(side);
  return it == sp_.end() ? 0 : it->second;
}
