/*
 * Turns a rarity into the name of its icon frame and shows that frame from the sprite frame cache.
 */
#include "Widget/Card/CardRarityIconNode.h"

#include "Widget/Kit/SpriteFrameUtil.h"

std::string CardRarityIconNode::getFrameName(Rarity rarity) {
  // The suffix does not follow the enumerator's name: RARITY_RARE gives "rr", so the frame is
  // images/parts/icon/icon_rarity_rr.png.
  const char* suffix = "";
  switch (rarity) {
    case RARITY_COMMON:
      suffix = "common";
      break;
    case RARITY_UNCOMMON:
      suffix = "r";
      break;
    case RARITY_RARE:
      suffix = "rr";
      break;
    case RARITY_SUPER_RARE:
      suffix = "rrr";
      break;
    case RARITY_DIGITAL:
      suffix = "degital";
      break;
    case RARITY_PROMOTION:
      suffix = "pr";
      break;
    case RARITY_SPECIAL:
      suffix = "sr";
      break;
    default:
      break;
  }
  return std::string("images/parts/icon/") + "icon_rarity_" + suffix + ".png";
}

void CardRarityIconNode::setRarity(Rarity rarity) { showCachedSpriteFrame(this, getFrameName(rarity)); }
