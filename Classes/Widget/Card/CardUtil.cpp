/*
 * Builds the marks laid over a card and the card picture, with a blank picture as the fallback.
 * Icon marks turn a value into a frame name and pass it to placedFrame; level, rarity and range
 * load a layout through placedSerial; cost and skill level put a label on a frame through
 * numberFrame. The variants for duel, detail view and Varke cards reuse the same helpers and
 * differ in placement. A null from a helper is passed up unchanged, so a caller has to test the
 * result before adding it to a node.
 */
#include "Widget/Card/CardUtil.h"

#include "Base/Log.h"
#include "Core/GameCSLoader.h"
#include "Engine/Label.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Files/FileUtils.h"
#include "GameData/Download/ResourceManager.h"
#include "Layout/ActionTimeline.h"
#include "Layout/CSLoader.h"
#include "Widget/Kit/BaseSerialNode.h"

using engine::Vec2;

// The two blank frames are looked up by name after createCardImage has loaded BLANK_SHEET; the
// zoom blanks are loaded as separate picture files.
const char* const CardUtil::BLANK_CHARA_FRAME = "images/parts/card/p_blank_chara.png";
const char* const CardUtil::BLANK_VARKE_FRAME = "images/parts/card/p_blank_varke.png";
const char* const CardUtil::BLANK_SHEET = "images/parts/card/SS_ui_card.plist";
const char* const CardUtil::BLANK_ZOOM_FILE = "images/parts/card/p_blank_varke_e.png";
const char* const CardUtil::BLANK_ZOOM_WIDE_FILE = "images/parts/card/p_blank_varke_w_e.png";
const char* const CardUtil::BLANK_ORDER_CSB_FILE_PATH = "node/Anime/NodeAnimeFinger.csb";
const char* const CardUtil::LEVEL_CSB_FILE_PATH = "node/serial/NodeSerialLevel.csb";
const char* const CardUtil::RARITY_CSB_FILE_PATH = "node/serial/NodeSerialRarity.csb";
const char* const CardUtil::RANGE_CSB_FILE_PATH = "node/serial/NodeSerialRange.csb";
const char* const CardUtil::NUMBER_FONT_FILE = "fonts/BF_Loaded24.fnt";

namespace {

const char* const ICON_DIRECTORY = "images/parts/icon/";

engine::Sprite* placedFrame(const std::string& frameName, const Vec2& anchor, const Vec2& position) {
  // The file name functions return "" for a value without an icon, and this test turns that into a
  // null sprite without a cache lookup.
  if (frameName.empty()) return nullptr;
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName);
  if (!sprite) return nullptr;
  sprite->setAnchorPoint(anchor);
  sprite->setPosition(position);
  return sprite;
}

// Sets number and position but leaves the anchor as the layout has it; a caller that needs another
// anchor sets it on the result.
BaseSerialNode* placedSerial(const char* path, int number, const Vec2& position) {
  auto* serial = GameCSLoader::createNode<BaseSerialNode*>(path);
  if (!serial) {
    engine::log("CardUtil: no serial layout %s", path);
    return nullptr;
  }
  serial->setNumber(number);
  serial->setPosition(position);
  return serial;
}

// A frame with a number in the card font on it.
engine::Sprite* numberFrame(const char* frameName, int number, const Vec2& labelAnchor, const Vec2& labelPosition,
                            const Vec2& position) {
  engine::Sprite* frame = placedFrame(frameName, Vec2(0, 0), position);
  if (!frame) return nullptr;
  engine::Label* label = engine::Label::createWithBMFont(CardUtil::NUMBER_FONT_FILE, std::to_string(number));
  // If the font cannot be loaded, the frame is still returned, just without its number.
  if (label) {
    label->setAnchorPoint(labelAnchor);
    // The label is a child of the frame, so this position counts from the frame's lower left
    // corner, not from the card's.
    label->setPosition(labelPosition);
    frame->addChild(label);
  }
  return frame;
}

}  // namespace

// The letters are appended in a fixed order, up, right, left, down and red, green, blue, because
// they form part of the frame name. Links 9 (8 + 1) with colours 6 (4 + 2) give "ul" and "rg", so
// the name ends in icon_link_rg_ul.png.
std::string CardUtil::createLinkIconFileName(unsigned links, unsigned colours) {
  std::string directions;
  if (links & 8u) directions += "u";
  if (links & 4u) directions += "r";
  if (links & 1u) directions += "l";
  if (links & 2u) directions += "d";
  // Without a direction the colours are ignored: links 0 with colours 4 still gives the "w_n"
  // icon.
  if (directions.empty()) return std::string(ICON_DIRECTORY) + "icon_link_w_n.png";
  std::string colour;
  if (colours & 4u) colour += "r";
  if (colours & 2u) colour += "g";
  if (colours & 1u) colour += "b";
  // Directions without a colour use "w": links 4 with colours 0 gives icon_link_w_r.png.
  if (colour.empty()) colour = "w";
  return std::string(ICON_DIRECTORY) + "icon_link_" + colour + "_" + directions + ".png";
}

engine::Sprite* CardUtil::createLinkIcon(unsigned links, unsigned colours) {
  return placedFrame(createLinkIconFileName(links, colours), Vec2(0, 0), Vec2(-2, 177));
}

engine::Sprite* CardUtil::createOrderIcon(int order) {
  // Checked before the name is built, so 0 or 10 is logged and gives null instead of asking the
  // cache for a frame of that number.
  if (order < 1 || order > 9) {
    engine::log("CardUtil: no order icon for %d", order);
    return nullptr;
  }
  return placedFrame(std::string(ICON_DIRECTORY) + "icon_card_number_" + std::to_string(order) + ".png", Vec2(0, 0),
                     Vec2(41, 134));
}

engine::Node* CardUtil::createBlankOrderIcon() {
  engine::Node* node = GameCSLoader::createNode(BLANK_ORDER_CSB_FILE_PATH);
  if (!node) return nullptr;
  // The timeline is an action that advances only while a node runs it, hence runAction as well as
  // play. If it cannot be created, the finger is still returned, standing still.
  if (engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(BLANK_ORDER_CSB_FILE_PATH)) {
    node->runAction(timeline);
    timeline->play("loop", true);
  }
  node->setAnchorPoint(Vec2(0, 0));
  node->setPosition(Vec2(84, 166));
  return node;
}

// Takes a plain int, so values outside the listed constants can arrive; they end in the default
// branch and the sprite functions then return null.
std::string CardUtil::createStatusIconFileName(int type) {
  const char* name = nullptr;
  switch (type) {
    case STATUS_ICON_INITIATIVE:
      name = "icon_status_initiative.png";
      break;
    case STATUS_ICON_CRITICAL_UP:
      name = "icon_status_critical_up.png";
      break;
    case STATUS_ICON_DAMAGE_REDUCTION:
      name = "icon_status_damage_reduction.png";
      break;
    case STATUS_ICON_NO_ATTACK:
      name = "icon_status_noatk.png";
      break;
    case STATUS_ICON_ATTACK_SKILL_NO:
      name = "icon_status_atk_skill_no.png";
      break;
    case STATUS_ICON_COLOR_FULL:
      name = "icon_status_color_full.png";
      break;
    case STATUS_ICON_COMEBACK:
      name = "icon_status_comeback.png";
      break;
    case STATUS_ICON_DAMAGE_COVER:
      name = "icon_status_damage_cover.png";
      break;
    case STATUS_ICON_ATTACK_RED:
      name = "icon_status_atk_red.png";
      break;
    case STATUS_ICON_ATTACK_GREEN:
      name = "icon_status_atk_green.png";
      break;
    case STATUS_ICON_ATTACK_BLUE:
      name = "icon_status_atk_blue.png";
      break;
    case STATUS_ICON_DEFENCE_RED:
      name = "icon_status_def_red.png";
      break;
    case STATUS_ICON_DEFENCE_GREEN:
      name = "icon_status_def_green.png";
      break;
    case STATUS_ICON_DEFENCE_BLUE:
      name = "icon_status_def_blue.png";
      break;
    default:
      return "";
  }
  return std::string(ICON_DIRECTORY) + name;
}

engine::Sprite* CardUtil::createStatusIconForInDuelCard(int type) {
  return placedFrame(createStatusIconFileName(type), Vec2(0, 0), Vec2(110, 66));
}

engine::Sprite* CardUtil::createStatusIconForCardDetail(int type, int count) {
  // The row grows from right to left: count 0 puts the centre at x 260, count 1 at 212 and count 2
  // at 164.
  return placedFrame(createStatusIconFileName(type), Vec2(0.5f, 0.5f), Vec2(260.0f - 48.0f * count, -292));
}

std::string CardUtil::createAttackAreaIconFileName(int area) {
  const char* name = nullptr;
  switch (area) {
    case ATTACK_AREA_COLUMN:
      name = "icon_range_col.png";
      break;
    case ATTACK_AREA_ROW:
      name = "icon_range_row.png";
      break;
    case ATTACK_AREA_CROSS:
      name = "icon_range_cross.png";
      break;
    case ATTACK_AREA_ALL:
      name = "icon_range_all.png";
      break;
    default:
      return "";
  }
  return std::string(ICON_DIRECTORY) + name;
}

engine::Sprite* CardUtil::createAttackAreaIconForInDuelCard(int area) {
  return placedFrame(createAttackAreaIconFileName(area), Vec2(0.5f, 0.5f), Vec2(136, 43));
}

engine::Sprite* CardUtil::createAttackAreaIconForCardDetail(int area, int count) {
  // Starts one 48 point step left of the status icons and 50 points higher: count 0 gives x 212,
  // count 1 gives 164.
  return placedFrame(createAttackAreaIconFileName(area), Vec2(0.5f, 0.5f), Vec2(212.0f - 48.0f * count, -242));
}

BaseSerialNode* CardUtil::createLevelIcon(int level) {
  return placedSerial(LEVEL_CSB_FILE_PATH, level, Vec2(124, 203));
}

BaseSerialNode* CardUtil::createRarityIcon(Rarity rarity) {
  // The enum value itself is the number shown; the mapping in CardListItemUtil::getRarityNumber is
  // not applied here.
  return placedSerial(RARITY_CSB_FILE_PATH, rarity, Vec2(80, 10));
}

BaseSerialNode* CardUtil::createRarityIconForVarke(Rarity rarity) {
  // Same layout as for character cards, placed 32 points further right.
  return placedSerial(RARITY_CSB_FILE_PATH, rarity, Vec2(112, 10));
}

BaseSerialNode* CardUtil::createRangeIcon(AttackRange range) {
  return placedSerial(RANGE_CSB_FILE_PATH, range, Vec2(134, 25));
}

BaseSerialNode* CardUtil::createRangeIconForDuel(AttackRange range) {
  BaseSerialNode* serial = placedSerial(RANGE_CSB_FILE_PATH, range, Vec2(136, 43));
  // Shares its position with the duel attack area icon, but is anchored at its lower left corner
  // where that icon is anchored at its centre. The anchor is set here because placedSerial does
  // not touch it.
  if (serial) serial->setAnchorPoint(Vec2(0, 0));
  return serial;
}

engine::Sprite* CardUtil::createCostIcon(int cost) {
  // The label is anchored at the middle of its lower edge, so a longer number spreads evenly to
  // both sides of x 25.
  return numberFrame("images/parts/icon/frame_cost.png", cost, Vec2(0.5f, 0), Vec2(25, 7), Vec2(110, 50));
}

engine::Sprite* CardUtil::createCostIconForVarke(int cost) {
  return numberFrame("images/parts/icon/frame_cost.png", cost, Vec2(0.5f, 0), Vec2(25, 7), Vec2(174, 2));
}

engine::Sprite* CardUtil::createSkillLevelIcon(int level) {
  // Anchored at its right edge, the number ends at x 43 and extra digits grow to the left.
  return numberFrame("images/parts/icon/frame_skill.png", level, Vec2(1, 0), Vec2(43, 10), Vec2(110, 139));
}

// Tries the card's own file first and otherwise registers the card for download and returns a
// blank at once. The returned blank is not updated here when the download arrives; a caller that
// wants the real picture has to ask again.
engine::Sprite* CardUtil::createCardImage(const CardData* card, CardData::ResourceType type) {
  if (!card) return nullptr;
  const std::string path = card->getResourcePath(type);
  if (!path.empty() && engine::FileUtils::getInstance()->isFileExist(path)) {
    // A file that exists but cannot be loaded as a sprite falls through to the same download and
    // blank as a missing one.
    if (engine::Sprite* sprite = engine::Sprite::create(path)) return sprite;
  }
  // Cut-in pictures belong to the effect resources, while the other types are requested as image
  // resources.
  ResourceManager::getInstance()->registerTargetCardResource(type == CardData::RESOURCE_TYPE_CUTIN
                                                                 ? ResourceManager::CARD_RESOURCE_TYPE_EFFECT
                                                                 : ResourceManager::CARD_RESOURCE_TYPE_IMAGE,
                                                             *card, true);
  const bool varke = card->getType() == CARD_TYPE_VARKE;
  if (type == CardData::RESOURCE_TYPE_CARD) {
    // The blank frames are found by name in the cache, so their sheet has to be loaded before the
    // sprite is created.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(BLANK_SHEET);
    return engine::Sprite::createWithSpriteFrameName(varke ? BLANK_VARKE_FRAME : BLANK_CHARA_FRAME);
  }
  return engine::Sprite::create(varke ? BLANK_ZOOM_WIDE_FILE : BLANK_ZOOM_FILE);
}
