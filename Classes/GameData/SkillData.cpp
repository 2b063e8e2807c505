#include "GameData/SkillData.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <utility>

#include "Core/CustomStringUtil.h"
#include "GameData/CharacterCardData.h"
#include "GameData/Database/ClientDatabaseManager.h"

SkillData::SkillData(int skillId, SkillType type, int cost, const std::string& name)
    : skillId_(skillId), type_(type), cost_(cost), name_(name) {}

namespace {
void truncateText(std::string& text, size_t max);
}  // namespace

void SkillData::addText(const std::string& templateText, const std::string& variables) {
  size_t joined = 0;
  for (const auto& t : effectTexts_) joined += t.size();
  if (joined >= MAX_SKILL_TEXT_BYTES) return;
  effectTexts_.push_back(createEffectText(templateText, variables));
}

namespace {

// No variables at all, rather than one empty one.
std::vector<std::string> splitVariables(const std::string& variables) {
  if (variables.empty()) return {};
  return CustomStringUtil::split(variables, ",");
}

// The variable number of a reference written as "%" and a number without leading zeros; 0 for none.
size_t referenceNumber(const std::string& text, size_t from, size_t end) {
  if (from == end || text[from] == '0' || end - from > 9) return 0;
  size_t n = 0;
  for (size_t i = from; i < end; ++i) n = n * 10 + static_cast<size_t>(text[i] - '0');
  return n;
}

// Cuts the text to at most max bytes without splitting a UTF-8 sequence.
void truncateText(std::string& text, size_t max) {
  if (text.size() <= max) return;
  size_t cut = max;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  text.resize(cut);
}

}  // namespace

// One pass over the template: "%n" takes the n-th variable's value, and values are never searched again,
// so a value holding "%n" stays as it is and nothing can multiply. "%1" does not match the start of "%10".
std::string SkillData::createEffectText(const std::string& templateText, const std::string& variables) {
  const std::vector<std::string> list = splitVariables(variables);
  std::vector<std::string> values(list.size());
  std::vector<bool> resolved(list.size(), false);
  std::string text;
  size_t pos = 0;
  while (pos < templateText.size() && text.size() <= MAX_EFFECT_TEXT_BYTES) {
    const size_t percent = templateText.find('%', pos);
    if (percent == std::string::npos) {
      text.append(templateText, pos, std::string::npos);
      break;
    }
    text.append(templateText, pos, percent - pos);
    size_t end = percent + 1;
    while (end < templateText.size() && std::isdigit(static_cast<unsigned char>(templateText[end]))) ++end;
    const size_t n = referenceNumber(templateText, percent + 1, end);
    if (n >= 1 && n <= list.size()) {
      if (!resolved[n - 1]) {
        values[n - 1] = resolveVariable(list[n - 1]);
        resolved[n - 1] = true;
      }
      text += values[n - 1];
    } else {
      text.append(templateText, percent, end - percent);
    }
    pos = end;
  }
  truncateText(text, MAX_EFFECT_TEXT_BYTES);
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
  for (const auto& t : texts) {
    if (text.size() > MAX_SKILL_TEXT_BYTES) break;
    text += t;
  }
  truncateText(text, MAX_SKILL_TEXT_BYTES);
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
// Within one outermost skill text each skill is read once per depth, and at most this many reads are
// made, so rows that name their own skill many times cannot multiply the work.
const size_t MAX_SKILL_TEXT_READS = 32;
std::map<std::pair<long, int>, std::string> s_skillTexts;  // (skill, depth) -> text, while nested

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
    const std::pair<long, int> key(id, s_skillTextDepth);
    auto found = s_skillTexts.find(key);
    if (found == s_skillTexts.end()) {
      if (s_skillTexts.size() >= MAX_SKILL_TEXT_READS) return "『』";
      ++s_skillTextDepth;
      std::string text = db->getSkillText(static_cast<int>(id));
      --s_skillTextDepth;
      found = s_skillTexts.emplace(key, "『" + text + "』").first;
    }
    const std::string text = found->second;
    if (s_skillTextDepth == 0) s_skillTexts.clear();
    return text;
  }
  return variable;
}
