/*
 * Fills the placeholders of log texts and turns server text into a plain run. make() looks the
 * template up and leaves the work to fill(), which first finds the places in the template and then
 * writes the output from left to right. No state is kept between calls.
 */
#include "Duel/DuelLogLine.h"

#include "Core/SystemText.h"

std::string DuelLogLine::make(const char* key, const Values& values) { return fill(SystemText::get(key), values); }

// With "A hits B", A = "B" and B = "C", the hits are at 0 and 7 and the result is "B hits C": the
// inserted "B" is not looked at again.
std::string DuelLogLine::fill(const std::string& text, const Values& values) {
  // Where each placeholder first occurs in the template; values are copied, never searched.
  std::vector<std::pair<size_t, size_t>> hits;  // (position, index into values)
  for (size_t i = 0; i < values.size(); ++i) {
    const std::string name = values[i].first;
    if (name.empty()) continue;
    const size_t pos = text.find(name);
    if (pos != std::string::npos) hits.emplace_back(pos, i);
  }
  std::string out;
  size_t from = 0;
  while (true) {
    // The earliest hit not overlapping what was already written.
    size_t best = hits.size();
    for (size_t h = 0; h < hits.size(); ++h) {
      // Of two placeholders found at the same position, the one listed first wins; the other then
      // starts before `from` and is never filled.
      if (hits[h].first >= from && (best == hits.size() || hits[h].first < hits[best].first)) best = h;
    }
    if (best == hits.size()) break;
    const auto& [pos, index] = hits[best];
    out.append(text, from, pos - from);
    out += values[index].second;
    from = pos + std::string(values[index].first).size();
    // Erase last, since pos and index refer into this element.
    hits.erase(hits.begin() + static_cast<std::ptrdiff_t>(best));
  }
  out.append(text, from, std::string::npos);
  return out;
}

std::string DuelLogLine::plain(const std::string& serverText) {
  std::string out;
  out.reserve(serverText.size());
  // Going byte by byte is sound for UTF-8, where these ASCII values never occur inside a
  // multi-byte character. A CR LF pair becomes two blanks.
  for (char c : serverText) {
    if (c == '<') {
      out += "\xEF\xBC\x9C";  // U+FF1C
    } else if (c == '\n' || c == '\r') {
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}
