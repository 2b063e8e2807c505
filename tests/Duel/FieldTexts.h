/*
 * Flattens a record and a scripted card into lists of key and text pairs that a test can compare
 * directly. Each overload keeps the order in which its source hands out the fields, so that order
 * counts in a comparison.
 */
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "GameData/Record/FieldInfo.h"
#include "server/ScriptedCard.h"

// A field-card record in the log's text form, key by key, to compare with the card's description.
inline std::vector<std::pair<std::string, std::string>> fieldTexts(const FieldInfo& info) {
  std::vector<std::pair<std::string, std::string>> out;
  info.forEachField([&out](std::string_view key, const auto& value) {
    using T = std::decay_t<decltype(value)>;
    std::string text;
    if constexpr (std::is_same_v<T, std::string>) {
      text = value;
    } else if constexpr (std::is_same_v<T, std::vector<int>>) {
      // The dash goes in once text holds something: {3, 1, 3} gives "3-1-3" and an empty vector
      // gives "".
      for (int v : value) text += (text.empty() ? "" : "-") + std::to_string(v);
    } else if constexpr (std::is_same_v<T, std::vector<SkillInfo>>) {
      for (const SkillInfo& v : value)
        text += (text.empty() ? "" : "-") + std::to_string(v.skill_id) + ":" + std::to_string(v.status);
    } else {
      // Any other field type must be one std::to_string accepts, or this fails to compile.
      text = std::to_string(value);
    }
    out.emplace_back(std::string(key), text);
  });
  return out;
}

inline std::vector<std::pair<std::string, std::string>> fieldTexts(const testserver::ScriptedCard& card) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& f : card.fields()) out.emplace_back(f.key, f.text);
  return out;
}
