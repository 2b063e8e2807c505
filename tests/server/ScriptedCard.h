#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

// One field card described once, by its 37 keys with their values as text, and written either as the
// "|"-separated text of a battle-log effect or as a field map of the battle/log answer. Lists are
// written as in the log: status "3-7", skills "1001:1-1002:0".
class ScriptedCard {
 public:
  enum Kind : char { INT = 'i', UNSIGNED = 'u', STRING = 's', STATUS_LIST = 'L', SKILL_LIST = 'S' };
  struct Field {
    const char* key;
    Kind kind;
    std::string text;
  };

  ScriptedCard(int side, int index, int cardId) {
    // The server's own key list, in its order; kept literal so a wrong client key shows up.
    fields_ = {
        {"side", INT, std::to_string(side)},  {"index", INT, std::to_string(index)},
        {"card_id", INT, std::to_string(cardId)},
        {"subspecies_no", INT, "1"},          {"title_id", INT, "3"},
        {"title_identifier", STRING, "TRV"},  {"title_name", STRING, "Tarvo"},
        {"pack_id", INT, "2"},                {"pack_seq_no", INT, "1"},
        {"pack_name", STRING, "First pack"},  {"type", INT, index == 100 ? "2" : "1"},
        {"rarity", INT, "3"},                 {"card_seq_no", INT, "12"},
        {"card_name", STRING, "Card " + std::to_string(cardId)},
        {"character_id", INT, "40"},          {"character_name", STRING, "Hero"},
        {"cost", INT, "4"},                   {"max_level", INT, "50"},
        {"current_level", INT, "10"},         {"base_color", UNSIGNED, "1"},
        {"current_color", UNSIGNED, "1"},     {"base_link", UNSIGNED, "5"},
        {"current_link", UNSIGNED, "5"},      {"base_range", INT, "2"},
        {"current_range", INT, "2"},          {"status", STATUS_LIST, ""},
        {"base_max_hp", INT, "300"},          {"current_max_hp", INT, "300"},
        {"current_hp", INT, "280"},           {"base_attack", INT, "120"},
        {"current_attack", INT, "130"},       {"skill_level", INT, "1"},
        {"skill_list", SKILL_LIST, ""},       {"use_active_skill", INT, "0"},
        {"hold_count", INT, "1"},             {"order", INT, "0"},
        {"is_open", INT, "0"},
    };
  }

  ScriptedCard& set(const std::string& key, std::string text) {
    field(key).text = std::move(text);
    return *this;
  }
  const std::string& get(const std::string& key) const { return const_cast<ScriptedCard*>(this)->field(key).text; }
  const std::vector<Field>& fields() const { return fields_; }

  // The battle-log form: the 37 texts joined by "|".
  std::string logText() const {
    std::string text;
    for (size_t i = 0; i < fields_.size(); ++i) text += (i ? "|" : "") + fields_[i].text;
    return text;
  }

 private:
  Field& field(const std::string& key) {
    for (Field& f : fields_) {
      if (key == f.key) return f;
    }
    throw std::invalid_argument("no field card key " + key);
  }

  std::vector<Field> fields_;
};

}  // namespace testserver
