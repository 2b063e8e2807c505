/*
 * Builds Varke cards from duel field records. The one-argument deserialize asks hasSkillSet
 * whether to fetch a skill set, then hands over to the two-argument form, which creates the title,
 * the pack around it and the card around both. Both public constructors fix the card type.
 */
#include "GameData/VarkeCardData.h"

#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Record/FieldInfo.h"

VarkeCardData::VarkeCardData() { setType(CARD_TYPE_VARKE); }

VarkeCardData::VarkeCardData(int cardId, int subspeciesNo, PackData* packData, Rarity rarity, int seqNo,
                             const std::string& name, int cost, SkillSetData* skillSetData, int decompositionExp,
                             bool hasCutin, int holdCount, bool isLock, bool isView)
    : CardData(cardId, subspeciesNo, packData, rarity, seqNo, CARD_TYPE_VARKE, cost, skillSetData, decompositionExp,
               hasCutin, holdCount, isLock, isView),
      name_(name) {}

VarkeCardData::~VarkeCardData() = default;

VarkeCardData* VarkeCardData::clone() const { return new VarkeCardData(*this); }

// Unlike a character card, the skill level does not decide whether a Varke card has skills.
bool VarkeCardData::hasSkillSet(const FieldInfo& f) { return !f.skill_list.empty(); }

VarkeCardData* VarkeCardData::deserialize(FieldInfo& f) {
  SkillSetData* skills = nullptr;
  // With an empty skill list the database is not asked and the card gets a null skill set.
  if (hasSkillSet(f))
    skills = ClientDatabaseManager::getInstance()->getSkillSetFromSkillInfoList(f.skill_list, f.skill_level);
  return deserialize(f, skills);
}

VarkeCardData* VarkeCardData::deserialize(FieldInfo& f, SkillSetData* skills) {
  auto* pack = new PackData(f.pack_id, new TitleData(f.title_id, f.title_identifier, f.title_name), f.pack_seq_no,
                            f.pack_name, false, 0, 0, -1, "");
  // Values not taken from the record are fixed here: decomposition exp -1, and cut-in, lock and
  // view all false.
  return new VarkeCardData(f.card_id, f.subspecies_no, pack, static_cast<Rarity>(f.rarity), f.card_seq_no, f.card_name,
                           f.cost, skills, -1, false, f.hold_count, false, false);
}
