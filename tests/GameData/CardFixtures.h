/*
 * Builds character and varke cards in memory for tests, with fixed values for what a test does not
 * choose. The packs, titles, characters and skill sets are created with new and handed to the card
 * constructors as raw pointers.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "GameData/CharacterCardData.h"
#include "GameData/VarkeCardData.h"

namespace fixtures {

// The pack id is built from both numbers, so title 5 with pack 3 gives 53.
inline PackData* makePack(int titleId, const std::string& titleIdentifier = "XY", int packSeqNo = 3) {
  return new PackData(10 * titleId + packSeqNo, new TitleData(titleId, titleIdentifier, "Title"), packSeqNo, "Pack",
                      true, 0, 0, 1, "");
}

inline SkillSetData* makeSkills(std::initializer_list<int> skillIds) {
  // No ids means no set at all, not an empty one, so hasSkill() is false on such a card.
  if (skillIds.size() == 0) return nullptr;
  auto* set = new SkillSetData();
  for (int id : skillIds) set->appendSkill(new SkillData(id, SkillData::SKILL_TYPE_AUTO, 0, "S" + std::to_string(id)));
  return set;
}

// The values a test may vary; the defaults make card "XY03-007".
struct CardSpec {
  int cardId = 1;
  int subspeciesNo = 0;
  int titleId = 5;
  AttackRange range = ATTACK_RANGE_1;
  int cost = 1;
  Rarity rarity = RARITY_COMMON;
  int seqNo = 7;
};

inline std::unique_ptr<CharacterCardData> makeCharacter(const CardSpec& s, std::initializer_list<int> skillIds = {}) {
  return std::make_unique<CharacterCardData>(s.cardId, s.subspeciesNo, makePack(s.titleId), s.rarity, s.seqNo,
                                             CARD_TYPE_CHARACTER, "Sub", new CharacterData(1, "Chara"), 1, 10, 10, 20,
                                             1, s.cost, 1u, 2u, s.range, 100, 50, makeSkills(skillIds), 10, false, 1,
                                             false, true);
}

inline std::unique_ptr<VarkeCardData> makeVarke(int cardId, int titleId, int cost = 1, Rarity rarity = RARITY_COMMON) {
  return std::make_unique<VarkeCardData>(cardId, 0, makePack(titleId), rarity, 1, "Varke", cost, nullptr, 5, false, 1,
                                         false, true);
}

}  // namespace fixtures
