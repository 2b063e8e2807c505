#pragma once

#include <string>

#include "GameData/GameDataType.h"
#include "Widget/Kit/BaseWidgetNode.h"
#include "Widget/Kit/RetainedRef.h"

namespace engine {
class Sprite;
}
class CardData;
class CardImageViewNode;
class CardRarityIconNode;
class TextScrollViewNode;
class ZoomCardImageViewNode;

// The common part of a card's detail panel; its parts hang directly under the panel.
class CardBaseInfoNode : public BaseWidgetNode {
 public:
  CREATE_FUNC(CardBaseInfoNode);

  static const char* const SKILL_ICON_OFF_FRAME;
  static const char* const SKILL_ICON_USED_FRAME;

  void onLoaded() override;

  void setCost(int cost);
  void setCount(int count);
  void setId(const std::string& cardNo);
  void setRarity(Rarity rarity);
  // Skill texts carry mark-up.
  void setFlavorText(const std::string& text);
  // Both pictures, loaded at once.
  void setCard(const CardData& card);
  // Active skill status: 1 or 2 the waiting icon, 3 the used icon, anything else none.
  void setSkillIcon(int status);
  engine::Sprite* getSkillIcon() const { return m_skillIcon.get(); }

 protected:
  CardBaseInfoNode() = default;

  // What both kinds of panel show of a card: id, cost, count, rarity, skill text and pictures.
  void buildCommon(const CardData& card);

 private:
  RetainedRef<engine::Node> m_cost;
  RetainedRef<engine::Node> m_count;
  RetainedRef<TextScrollViewNode> m_flavorText;
  RetainedRef<engine::Node> m_id;
  RetainedRef<CardRarityIconNode> m_rarityIcon;
  RetainedRef<CardImageViewNode> m_cardImage;
  RetainedRef<ZoomCardImageViewNode> m_cardZoomImage;
  RetainedRef<engine::Sprite> m_skillIcon;
};
