#pragma once

#include <memory>
#include <vector>

#include "Duel/Process/DelayProcess.h"
#include "GameData/SkillData.h"

class InDuelCharacterCard;

// After the delay, adds a skill to each card or removes it, each with its own copy of the skill.
// The process owns the skill it was given.
class DelayChangeSkillProcess : public DelayProcess {
 public:
  enum ChangeType : int {
    CHANGE_TYPE_ADD = 0,
    CHANGE_TYPE_REMOVE = 1,  // any value but 0 removes
  };

  DelayChangeSkillProcess(ChangeType change, SkillData* skill, std::vector<InDuelCharacterCard*> cards, float delay)
      : DelayProcess(delay), change_(change), skill_(skill), cards_(std::move(cards)) {}

  void onSuccess() override;

 private:
  ChangeType change_;
  std::unique_ptr<SkillData> skill_;
  std::vector<InDuelCharacterCard*> cards_;  // not owned
};
