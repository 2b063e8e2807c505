#include "GameData/SkillData.h"

#include <cctype>

SkillData::SkillData(int skillId, SkillType type, int cost, const std::string& name)
    : skillId_(skillId), type_(type), cost_(cost), name_(name) {}

void SkillData::addText(const std::string& templateText, const std::string& variables) {
  effectTexts_.push_back(createEffectText(templateText, variables));
}

namespace {

std::vector<std::string> splitVariables(const std::string& variables) {
  std::vector<std::string> list;
  if (variables.empty()) return list;
  std::string::size_type start = 0;
  while (true) {
    const auto comma = variables.find(',', start);
    if (comma == std::string::npos) {
      list.push_back(variables.substr(start));
      return list;
    }
    list.push_back(variables.substr(start, comma - start));
    start = comma + 1;
  }
}

// Replaces every "%n" whose number is exactly n: "%1" does not match the start of "%10". The
// inserted text is not searched again, so a variable that itself holds "%n" cannot loop.
void replaceReference(std::string& text, int n, const std::string& value) {
  const std::string ref = "%" + std::to_string(n);
  std::string::size_type pos = 0;
  while ((pos = text.find(ref, pos)) != std::string::npos) {
    const auto end = pos + ref.size();
    if (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
      pos = end;
      continue;
    }
    text.replace(pos, ref.size(), value);
    pos += value.size();
  }
}

}  // namespace

std::string SkillData::createEffectText(const std::string& templateText, const std::string& variables) {
  std::string text = templateText;
  const std::vector<std::string> list = splitVariables(variables);
  for (size_t i = 0; i < list.size(); ++i) {
    replaceReference(text, static_cast<int>(i + 1), resolveVariable(list[i]));
  }
  return text;
}

std::string SkillData::createSkillText(SkillType type, int cost, const std::string& name,
                                       const std::vector<std::string>& texts) {
  std::string text;
  switch (type) {
    case SKILL_TYPE_ACTIVE:
      text = "(SKILL: " + std::to_string(cost) + ")";
      break;
    case SKILL_TYPE_AUTO:
      text = "(自動)";
      break;
    case SKILL_TYPE_CONTINUOUS:
      text = "(永続)";
      break;
    default:
      break;
  }
  if (!name.empty()) text += "【" + name + "】";
  for (const auto& t : texts) text += t;
  return text;
}

std::string SkillData::getSkillText() const { return createSkillText(type_, cost_, name_, effectTexts_); }

SkillData* SkillData::clone() const {
  auto* copy = new SkillData(skillId_, type_, cost_, name_);
  copy->effectTexts_ = effectTexts_;
  return copy;
}

std::string SkillData::resolveVariable(const std::string& variable) { return variable; }
