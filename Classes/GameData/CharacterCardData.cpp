#include "GameData/CharacterCardData.h"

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

std::string CharacterCardData::getCardName() const { return subTitle_ + " " + getCharacterName(); }

std::string CharacterCardData::getCharacterName() const {
  return characterData_ ? characterData_->getCharacterName() : std::string();
}

std::vector<AttackArea> CharacterCardData::getAttackAreaList() const {
  std::vector<AttackArea> list;
  const SkillSetData* set = getSkillSetData();
  if (!set) return list;
  if (set->hasSkill(SKILL_ID_ATTACK_AREA_COLUMN)) list.push_back(ATTACK_AREA_COLUMN);
  if (set->hasSkill(SKILL_ID_ATTACK_AREA_ROW)) list.push_back(ATTACK_AREA_ROW);
  if (set->hasSkill(SKILL_ID_ATTACK_AREA_CROSS)) list.push_back(ATTACK_AREA_CROSS);
  return list;
}

CharacterCardData* CharacterCardData::clone() const { return new CharacterCardData(*this); }
