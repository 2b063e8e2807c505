#include "GameData/SkillSetData.h"

#include <algorithm>

bool SkillSetData::hasActiveSkill() const {
  return std::any_of(skills_.begin(), skills_.end(),
                     [](const std::unique_ptr<SkillData>& s) { return s->getType() == SkillData::SKILL_TYPE_ACTIVE; });
}

SkillData* SkillSetData::getSkill(int skillId) const {
  for (const auto& skill : skills_) {
    if (skill->getSkillId() == skillId) return skill.get();
  }
  return nullptr;
}

std::vector<SkillData*> SkillSetData::getSkillList() const {
  std::vector<SkillData*> list;
  list.reserve(skills_.size());
  for (const auto& skill : skills_) list.push_back(skill.get());
  return list;
}

void SkillSetData::setSkillLevel(int maxSkillLevel, int currentSkillLevel) {
  maxSkillLevel_ = maxSkillLevel;
  currentSkillLevel_ = currentSkillLevel;
}

void SkillSetData::appendSkill(SkillData* skill) {
  if (skill) skills_.emplace_back(skill);
}

void SkillSetData::addSkill(SkillData* skill) {
  std::unique_ptr<SkillData> passed(skill);
  if (!passed) return;
  if (SkillData* held = getSkill(passed->getSkillId())) {
    if (held->getStatus() == SkillData::SKILL_STATUS_REMOVED) held->setStatus(SkillData::SKILL_STATUS_NORMAL);
    return;
  }
  passed->setStatus(SkillData::SKILL_STATUS_ADDED);
  skills_.push_back(std::move(passed));
}

void SkillSetData::removeSkill(SkillData* skill) {
  std::unique_ptr<SkillData> passed(skill);
  if (!passed) return;
  const int skillId = passed->getSkillId();
  auto it = std::find_if(skills_.begin(), skills_.end(),
                         [skillId](const std::unique_ptr<SkillData>& s) { return s->getSkillId() == skillId; });
  if (it == skills_.end()) return;
  switch ((*it)->getStatus()) {
    case SkillData::SKILL_STATUS_NORMAL:
      (*it)->setStatus(SkillData::SKILL_STATUS_REMOVED);
      break;
    case SkillData::SKILL_STATUS_ADDED:
      skills_.erase(it);
      break;
    default:
      break;
  }
}

std::string SkillSetData::getSkillText() const {
  std::string text;
  for (const auto& skill : skills_) {
    if (!text.empty()) text += "\n";
    switch (skill->getStatus()) {
      case SkillData::SKILL_STATUS_ADDED:
        text += "<color=red>" + skill->getSkillText() + "<color=default>\n";
        break;
      case SkillData::SKILL_STATUS_REMOVED:
        text += "<color=gray>" + skill->getSkillText() + "<color=default>\n";
        break;
      default:
        text += skill->getSkillText() + "\n";
        break;
    }
  }
  return text;
}

SkillSetData* SkillSetData::clone() const {
  auto* copy = new SkillSetData();
  copy->setSkillLevel(maxSkillLevel_, currentSkillLevel_);
  for (const auto& skill : skills_) copy->appendSkill(skill->clone());
  return copy;
}
