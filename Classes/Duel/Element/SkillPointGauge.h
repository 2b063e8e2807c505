/*
 * Keeps a count per side beside the node that displays it, so points are read back from the map
 * and not from the widget.
 */
#pragma once

#include <map>

#include "Core/IScreenElement.h"
#include "Duel/DuelSide.h"
#include "Widget/Kit/RetainedRef.h"

// Both sides' skill points, 0..10, on the duel's contents layout.
class SkillPointGauge : public IScreenElement {
 public:
  static const char* const CSB_FILE_PATH;
  static constexpr int DEFAULT_Z_ORDER = 400;
  static constexpr int MAX_SP = 10;

  SkillPointGauge();
  ~SkillPointGauge() override;

  engine::Node* getDisplayObject() override { return node_.get(); }
  bool processInput(InputInfo*) override { return false; }
  void update(float) override {}
  void setZOrder(int zOrder) override;
  int getZOrder() const override { return zOrder_; }

  // Clamped to 0..10.
  void setSp(DuelSide side, int sp);
  int getSp(DuelSide side) const;

 private:
  RetainedRef<engine::Node> node_;
  // The constructor enters 0 for home and away; getSp also gives 0 for a side without an entry.
  std::map<DuelSide, int> sp_;
  int zOrder_ = DEFAULT_Z_ORDER;
};
