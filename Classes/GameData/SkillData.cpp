#include "GameData/SkillData.h"

#include <cctype>
#include <cstdlib>

#include "Core/CustomStringUtil.h"
#include "GameData/CharacterCardData.h"
#include "GameData/Database/ClientDatabaseManager.h"

SkillData::SkillData(int skillId, SkillType type, int cost, const std::string& name)
    : skillId_(skillId), type_(type), cost_(cost), name_(name) {}

void SkillData::addText(const std::string& templateText, const std::string& variables) {
  effectTexts_.push_back(createEffectText(templateText, variables));
}

namespace {

// No variables at all, rather than one empty one.
std::vector<std::string> splitVariables(const std::string& variables) {
  if (variables.empty()) return {};
  return CustomStringUtil::split(variables, ",");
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

namespace {

// Reads a decimal number at pos; false when there is none.
bool readNumber(const std::string& text, std::string::size_type& pos, long& value) {
  if (pos >= text.size()) return false;
  const char* begin = text.c_str() + pos;
  char* end = nullptr;
  value = std::strtol(begin, &end, 10);
  if (end == begin) return false;
  pos += static_cast<std::string::size_type>(end - begin);
  return true;
}

// The number that follows "NAME(" in the variable; false when the variable holds no such reference.
bool findReference(const std::string& variable, const char* name, std::string::size_type& pos, long& value) {
  const std::string prefix = std::string(name) + "(";
  const auto at = variable.find(prefix);
  if (at == std::string::npos) return false;
  pos = at + prefix.size();
  if (!readNumber(variable, pos, value)) value = -1;
  return true;
}

// A skill text that names a skill whose text names it back would expand for ever; nested skill
// texts stop at this depth.
int s_skillTextDepth = 0;
const int MAX_SKILL_TEXT_DEPTH = 3;

}  // namespace

std::string SkillData::resolveVariable(const std::string& variable) {
  ClientDatabaseManager* db = ClientDatabaseManager::getInstance();
  std::string::size_type pos = 0;
  long id = 0;
  if (findReference(variable, "CARD", pos, id)) {
    long subspeciesNo = -1;
    if (pos < variable.size() && variable[pos] == '-') {
      ++pos;
      if (!readNumber(variable, pos, subspeciesNo)) subspeciesNo = -1;
    }
    return "「" + db->getCardFullName(static_cast<int>(id), static_cast<int>(subspeciesNo)) + "」";
  }
  if (findReference(variable, "CHARACTER", pos, id)) {
    return "「" + db->getCharacterName(static_cast<int>(id)) + "」";
  }
  if (findReference(variable, "TITLE", pos, id)) return "《" + db->getTitleName(static_cast<int>(id)) + "》";
  if (findReference(variable, "COLOR", pos, id)) {
    return "(" + CharacterCardData::getColorText(static_cast<unsigned>(id)) + ")";
  }
  if (findReference(variable, "LINK", pos, id)) return CharacterCardData::getLinkText(static_cast<unsigned>(id));
  if (findReference(variable, "KEYWORD", pos, id)) return db->getKeywordSkillName(static_cast<int>(id));
  if (findReference(variable, "SKILLTEXT", pos, id)) {
    if (s_skillTextDepth >= MAX_SKILL_TEXT_DEPTH) return "『』";
    ++s_skillTextDepth;
    const std::string text = db->getSkillText(static_cast<int>(id));
    --s_skillTextDepth;
    return "『" + text + "』";
  }
  return variable;
}
