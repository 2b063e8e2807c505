#pragma once

#include <memory>
#include <set>
#include <vector>

struct FieldInfo;
class SkillSetData;

// The skills of a duel's field cards, read from the database once: the records of a field are read in one
// query for the skills not read yet, and each card's set is made from what was read, with no query of its
// own. One per duel field.
class DuelSkillSets {
 public:
  DuelSkillSets();
  ~DuelSkillSets();
  DuelSkillSets(const DuelSkillSets&) = delete;
  DuelSkillSets& operator=(const DuelSkillSets&) = delete;

  // Reads, in one query, the skills of the records' lists that were not read before.
  void read(const std::vector<const FieldInfo*>& records);
  // A new set (the caller owns it) for a record whose card has one: its listed skills in the list's order
  // with their duel status, at the record's skill level, as the database builds it. A skill the database
  // lacks is left out. Reads the record's skills first when they were not read.
  SkillSetData* createSet(const FieldInfo& record);

 private:
  std::unique_ptr<SkillSetData> known_;  // every skill read, by id
  std::set<int> asked_;                  // ids asked for, found or not
};
