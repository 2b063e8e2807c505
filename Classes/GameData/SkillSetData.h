#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameData/SkillData.h"

// The skills a card has at its skill level; owns them.
class SkillSetData {
 public:
  SkillSetData() = default;

  int getMaxSkillLevel() const { return maxSkillLevel_; }
  int getCurrentSkillLevel() const { return currentSkillLevel_; }
  bool isMaxSkillLevel() const { return currentSkillLevel_ >= maxSkillLevel_; }
  int getSkillCount() const { return static_cast<int>(skills_.size()); }
  bool hasActiveSkill() const;
  bool hasSkill(int skillId) const { return getSkill(skillId) != nullptr; }
  // Still owned by the set; null when absent.
  SkillData* getSkill(int skillId) const;
  // The held skills in master order, still owned by the set.
  std::vector<SkillData*> getSkillList() const;

  // Used by the database while building a set: levels and skills as stored, statuses untouched.
  void setSkillLevel(int maxSkillLevel, int currentSkillLevel);
  void appendSkill(SkillData* skill);

  // Both take ownership of the passed object. A skill gained in the duel is marked added; one
  // already held and struck out comes back.
  void addSkill(SkillData* skill);
  // Strikes a normal skill out, drops one that was gained in the duel.
  void removeSkill(SkillData* skill);

  // Joined texts, one skill per paragraph, gained skills red and lost ones gray.
  std::string getSkillText() const;

  // A new deep copy with every status normal; the caller owns it.
  SkillSetData* clone() const;

 private:
  int maxSkillLevel_ = 1;
  int currentSkillLevel_ = 1;
  std::vector<std::unique_ptr<SkillData>> skills_;
};
