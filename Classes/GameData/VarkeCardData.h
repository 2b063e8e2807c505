#pragma once

#include <string>

#include "GameData/CardData.h"

struct FieldInfo;

// The single second-kind card of a deck.
class VarkeCardData : public CardData {
 public:
  VarkeCardData();
  // The pack and skill set become owned by the card; the type is always Varke.
  VarkeCardData(int cardId, int subspeciesNo, PackData* packData, Rarity rarity, int seqNo, const std::string& name,
                int cost, SkillSetData* skillSetData, int decompositionExp, bool hasCutin, int holdCount, bool isLock,
                bool isView);
  ~VarkeCardData() override;

  std::string getCardName() const override { return name_; }

  // A new card from a duel field record; the caller owns it.
  static VarkeCardData* deserialize(FieldInfo& fieldInfo);
  // The same with the skill set given (owned; null: none) instead of read from the database.
  static VarkeCardData* deserialize(FieldInfo& fieldInfo, SkillSetData* skills);
  // Whether deserialize builds a skill set for the record: whenever it has a list, whatever its skill level.
  static bool hasSkillSet(const FieldInfo& fieldInfo);

  VarkeCardData* clone() const override;

 private:
  VarkeCardData(const VarkeCardData& other) = default;

  std::string name_;
};
