#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameData/CardData.h"
#include "GameData/CharacterData.h"

struct FieldInfo;

// A character card, placed in one of the nine deck slots; owns its character record.
class CharacterCardData : public CardData {
 public:
  CharacterCardData() = default;
  // The pack, character and skill set become owned by the card.
  CharacterCardData(int cardId, int subspeciesNo, PackData* packData, Rarity rarity, int seqNo, CardType type,
                    const std::string& subTitle, CharacterData* characterData, int expId, int baseMaxLevel,
                    int currentMaxLevel, int maxMaxLevel, int currentLevel, int cost, unsigned color, unsigned link,
                    AttackRange range, int hp, int attack, SkillSetData* skillSetData, int decompositionExp,
                    bool hasCutin, int holdCount, bool isLock, bool isView);
  ~CharacterCardData() override;

  // Subtitle, a blank and the character's name.
  std::string getCardName() const override;

  const std::string& getSubTitle() const { return subTitle_; }
  CharacterData* getCharacterData() const { return characterData_.get(); }
  std::string getCharacterName() const;
  int getExpId() const { return expId_; }
  int getBaseMaxLevel() const { return baseMaxLevel_; }
  int getCurrentMaxLevel() const { return currentMaxLevel_; }
  int getMaxMaxLevel() const { return maxMaxLevel_; }
  int getCurrentLevel() const { return currentLevel_; }
  unsigned getColor() const { return color_; }
  unsigned getLink() const { return link_; }
  AttackRange getRange() const { return range_; }
  int getHp() const { return hp_; }
  int getAttack() const { return attack_; }

  // System texts of a colour (0..7) and a link (0..15); "" for any other value.
  static std::string getColorText(unsigned color);
  static std::string getLinkText(unsigned link);

  // A new card from a duel field record; the caller owns it.
  static CharacterCardData* deserialize(FieldInfo& fieldInfo);
  // The same with the skill set given (owned; null: none) instead of read from the database.
  static CharacterCardData* deserialize(FieldInfo& fieldInfo, SkillSetData* skills);
  // Whether deserialize builds a skill set for the record: a list and a skill level above 0.
  static bool hasSkillSet(const FieldInfo& fieldInfo);

  // Column, row and cross areas in that order, from the area skills the card holds.
  std::vector<AttackArea> getAttackAreaList() const;

  static const int SKILL_ID_ATTACK_AREA_COLUMN = 12500;
  static const int SKILL_ID_ATTACK_AREA_ROW = 12600;
  static const int SKILL_ID_ATTACK_AREA_CROSS = 12700;

  CharacterCardData* clone() const override;

 private:
  CharacterCardData(const CharacterCardData& other);

  std::string subTitle_;
  std::unique_ptr<CharacterData> characterData_;
  int expId_ = -1;
  int baseMaxLevel_ = -1;
  int currentMaxLevel_ = -1;
  int maxMaxLevel_ = -1;
  int currentLevel_ = -1;
  unsigned color_ = 0;
  unsigned link_ = 0;
  AttackRange range_ = ATTACK_RANGE_NONE;
  int hp_ = -1;
  int attack_ = -1;
};
