/*
 * Adds a character, levels and battle values to the common card data, and builds such cards from
 * duel field records. The one-argument deserialize gets the skill set from the database when the
 * record calls for one, then passes it to the other overload, which creates the card and the
 * objects it owns. Attack areas are not stored but worked out from the skills at each call.
 */
#include "GameData/CharacterCardData.h"

#include "Core/SystemText.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Record/FieldInfo.h"

CharacterCardData::CharacterCardData(int cardId, int subspeciesNo, PackData* packData, Rarity rarity, int seqNo,
                                     CardType type, const std::string& subTitle, CharacterData* characterData,
                                     int expId, int baseMaxLevel, int currentMaxLevel, int maxMaxLevel,
                                     int currentLevel, int cost, unsigned color, unsigned link, AttackRange range,
                                     int hp, int attack, SkillSetData* skillSetData, int decompositionExp,
                                     bool hasCutin, int holdCount, bool isLock, bool isView)
    : CardData(cardId, subspeciesNo, packData, rarity, seqNo, type, cost, skillSetData, decompositionExp, hasCutin,
               holdCount, isLock, isView),
      subTitle_(subTitle),
      characterData_(characterData),
      expId_(expId),
      baseMaxLevel_(baseMaxLevel),
      currentMaxLevel_(currentMaxLevel),
      maxMaxLevel_(maxMaxLevel),
      currentLevel_(currentLevel),
      color_(color),
      link_(link),
      range_(range),
      hp_(hp),
      attack_(attack) {}

// The base constructor copies the common part, and the character is cloned so that no two cards
// delete the same one. Being private, this is reached through clone().
CharacterCardData::CharacterCardData(const CharacterCardData& other)
    : CardData(other),
      subTitle_(other.subTitle_),
      characterData_(other.characterData_ ? other.characterData_->clone() : nullptr),
      expId_(other.expId_),
      baseMaxLevel_(other.baseMaxLevel_),
      currentMaxLevel_(other.currentMaxLevel_),
      maxMaxLevel_(other.maxMaxLevel_),
      currentLevel_(other.currentLevel_),
      color_(other.color_),
      link_(other.link_),
      range_(other.range_),
      hp_(other.hp_),
      attack_(other.attack_) {}

CharacterCardData::~CharacterCardData() = default;

// Subtitle "Brave" and character "Ann" give "Brave Ann"; without a character the name ends in the
// blank.
std::string CharacterCardData::getCardName() const { return subTitle_ + " " + getCharacterName(); }

std::string CharacterCardData::getCharacterName() const {
  return characterData_ ? characterData_->getCharacterName() : std::string();
}

std::vector<AttackArea> CharacterCardData::getAttackAreaList() const {
  std::vector<AttackArea> list;
  // May read the card's pending skills from the database on the first call.
  const SkillSetData* set = getSkillSetData();
  if (!set) return list;
  // The three tests are independent, so one card can return several areas, or none.
  if (set->hasSkill(SKILL_ID_ATTACK_AREA_COLUMN)) list.push_back(ATTACK_AREA_COLUMN);
  if (set->hasSkill(SKILL_ID_ATTACK_AREA_ROW)) list.push_back(ATTACK_AREA_ROW);
  if (set->hasSkill(SKILL_ID_ATTACK_AREA_CROSS)) list.push_back(ATTACK_AREA_CROSS);
  return list;
}

CharacterCardData* CharacterCardData::clone() const { return new CharacterCardData(*this); }

std::string CharacterCardData::getColorText(unsigned color) {
  // The argument is unsigned, so a negative number converted to it becomes very large and also
  // ends here. Colour 3 looks up "ST_MSG_COLOR_3".
  if (color > 7) return "";
  return SystemText::get(("ST_MSG_COLOR_" + std::to_string(color)).c_str());
}

std::string CharacterCardData::getLinkText(unsigned link) {
  if (link > 15) return "";
  return SystemText::get(("ST_MSG_LINK_" + std::to_string(link)).c_str());
}

bool CharacterCardData::hasSkillSet(const FieldInfo& f) { return !f.skill_list.empty() && f.skill_level > 0; }

CharacterCardData* CharacterCardData::deserialize(FieldInfo& f) {
  // Stays null for a record without skills, and the card then reports having no skill set.
  SkillSetData* skills = nullptr;
  if (hasSkillSet(f))
    skills = ClientDatabaseManager::getInstance()->getSkillSetFromSkillInfoList(f.skill_list, f.skill_level);
  return deserialize(f, skills);
}

CharacterCardData* CharacterCardData::deserialize(FieldInfo& f, SkillSetData* skills) {
  // The card takes over the pack, and the pack's title comes from the same record.
  auto* pack = new PackData(f.pack_id, new TitleData(f.title_id, f.title_identifier, f.title_name), f.pack_seq_no,
                            f.pack_name, false, 0, 0, -1, "");
  // The record's card_name becomes the subtitle and max_level the current maximum level. The
  // experience id, the base and highest maximum levels and the decomposition value get -1, the
  // same as in a default card. Hit points and attack come from the record's base values. The enum
  // casts take the numbers as they are, so the record has to use the same numbering.
  return new CharacterCardData(
      f.card_id, f.subspecies_no, pack, static_cast<Rarity>(f.rarity), f.card_seq_no, static_cast<CardType>(f.type),
      f.card_name, new CharacterData(f.character_id, f.character_name), -1, -1, f.max_level, -1, f.current_level,
      f.cost, f.base_color, f.base_link, static_cast<AttackRange>(f.base_range), f.base_max_hp, f.base_attack, skills,
      -1, false, f.hold_count, false, false);
}
