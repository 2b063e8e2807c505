#pragma once

#include <string>
#include <vector>

// One skill of a card, with its effect texts already expanded.
class SkillData {
 public:
  enum SkillType : int {
    SKILL_TYPE_ACTIVE = 0,
    SKILL_TYPE_AUTO = 1,
    SKILL_TYPE_CONTINUOUS = 2,
    SKILL_TYPE_NONE = 3,
  };

  enum SkillStatus : int {
    SKILL_STATUS_NORMAL = 1,
    SKILL_STATUS_ADDED = 2,
    SKILL_STATUS_REMOVED = 3,
  };

  SkillData() = default;
  SkillData(int skillId, SkillType type, int cost, const std::string& name);

  int getSkillId() const { return skillId_; }
  SkillType getType() const { return type_; }
  int getCost() const { return cost_; }
  const std::string& getName() const { return name_; }
  SkillStatus getStatus() const { return status_; }
  void setStatus(SkillStatus status) { status_ = status; }
  const std::vector<std::string>& getEffectTextList() const { return effectTexts_; }

  // Expands the template with the comma-separated variables and appends the result, unless the texts
  // already fill MAX_SKILL_TEXT_BYTES.
  void addText(const std::string& templateText, const std::string& variables);

  // "%n" is replaced by the n-th variable; a variable naming a card, character, title, colour, link,
  // keyword or skill is replaced by that name first.
  static std::string createEffectText(const std::string& templateText, const std::string& variables);
  // An effect text longer than this (a template of master data gone wrong) is cut, at a whole character.
  static constexpr size_t MAX_EFFECT_TEXT_BYTES = 4096;

  // A skill's joined text is cut at this length too; effect rows past it are not expanded.
  static constexpr size_t MAX_SKILL_TEXT_BYTES = 8192;
  // Header for the type, the name in brackets when set, then the texts with no separator.
  static std::string createSkillText(SkillType type, int cost, const std::string& name,
                                     const std::vector<std::string>& texts);
  std::string getSkillText() const;

  // A new copy with status normal; the caller owns it.
  SkillData* clone() const;

 private:
  static std::string resolveVariable(const std::string& variable);

  int skillId_ = -1;
  SkillType type_ = SKILL_TYPE_NONE;
  int cost_ = -1;
  std::string name_;
  std::vector<std::string> effectTexts_;
  SkillStatus status_ = SKILL_STATUS_NORMAL;
};
