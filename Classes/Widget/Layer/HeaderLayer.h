#pragma once

#include <string>

#include "Widget/Kit/BaseWidgetNode.h"

// The status bar of the menu scenes (and, in its other layout, of the deck editor): the player's
// name, rank, medals, experience and gems, or the deck's card counts and cost.
class HeaderLayer : public BaseWidgetNode {
 public:
  CREATE_FUNC(HeaderLayer);

  static const char* const CSB_FILE_PATH;
  static const char* const CONSTRUCT_DECK_CSB_FILE_PATH;
  // A deck costs at most this much; above it the cost shows red.
  static constexpr int MAX_TOTAL_COST = 50;

  void onLoaded() override;
  // From the player's record.
  void updateValue();

  void setPlayerName(const std::string& name);
  void setPlayerRank(int rank);
  void setRegulationMark(bool on);
  void setMedalNum(int n);
  void setExpNum(int n);
  void setJemNum(int n);
  void setCharacterCardCount(int n);
  void setVarkeCardCount(int n);
  void setTotalCost(int n);

 protected:
  HeaderLayer() = default;

 private:
  engine::Node* getPart(const std::string& name) const;
  void setPartText(const std::string& name, const std::string& text) const;

  engine::Node* m_headerSprite = nullptr;  // child, not retained
};
