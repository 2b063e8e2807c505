#pragma once

#include "Widget/Card/CardBaseInfoNode.h"

class VarkeCardData;

// The detail panel of a Varke card.
class CardBaseInfoVarkeNode : public CardBaseInfoNode {
 public:
  CREATE_FUNC(CardBaseInfoVarkeNode);

  void onLoaded() override;
  // Nothing for a null card.
  bool build(const VarkeCardData* card);
  void setCardName(const std::string& text);

 protected:
  CardBaseInfoVarkeNode() = default;

 private:
  RetainedRef<engine::Node> m_cardName;
};
