/*
 * Keeps skill data by id and builds the skill sets of cards from it. read() collects the ids not
 * asked for yet, queries them together and puts clones into known_; createSet() calls it first and
 * then clones again, so setting a status in one set leaves known_ unchanged.
 */
#include "Duel/Card/DuelSkillSets.h"

#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Record/FieldInfo.h"
#include "GameData/SkillSetData.h"

DuelSkillSets::DuelSkillSets() : known_(std::make_unique<SkillSetData>()) {}

DuelSkillSets::~DuelSkillSets() = default;

void DuelSkillSets::read(const std::vector<const FieldInfo*>& records) {
  std::vector<SkillInfo> missing;
  std::set<int> ids;
  for (const FieldInfo* record : records) {
    for (const SkillInfo& info : record->skill_list) {
      // insert() runs only for ids not asked before, so ids ends up matching missing, and a skill
      // shared by several cards is asked for once.
      if (asked_.count(info.skill_id) || !ids.insert(info.skill_id).second) continue;
      SkillInfo ask;
      ask.skill_id = info.skill_id;
      ask.status = 1;
      missing.push_back(ask);
    }
  }
  if (missing.empty()) return;
  std::unique_ptr<SkillSetData> read(ClientDatabaseManager::getInstance()->getSkillSetFromSkillInfoList(missing, 1));
  // A failed read is asked again with the next card that needs it.
  if (!read) return;
  // Ids the database did not return are marked too, which stops them from being queried for each
  // new card.
  asked_.insert(ids.begin(), ids.end());
  for (SkillData* skill : read->getSkillList()) known_->appendSkill(skill->clone());
}

SkillSetData* DuelSkillSets::createSet(const FieldInfo& record) {
  read({&record});
  for (const SkillInfo& info : record.skill_list) {
    // What the database could not read leaves the set to it, failure and all.
    if (!asked_.count(info.skill_id)) {
      return ClientDatabaseManager::getInstance()->getSkillSetFromSkillInfoList(record.skill_list, record.skill_level);
    }
  }
  auto set = std::make_unique<SkillSetData>();
  set->setSkillLevel(record.skill_level, record.skill_level);
  for (const SkillInfo& info : record.skill_list) {
    const SkillData* known = known_->getSkill(info.skill_id);
    if (!known) continue;
    SkillData* skill = known->clone();
    skill->setStatus(static_cast<SkillData::SkillStatus>(info.status));
    set->appendSkill(skill);
  }
  return set.release();
}
