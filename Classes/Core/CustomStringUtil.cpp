/*
 * Reads whole numbers out of text, cuts text at a delimiter and fills placeholders in a format.
 * The int reading clamps the 64-bit one, and the copying split copies the pieces of the view
 * split, so each rule is written once. Nothing here keeps state between calls, and malformed or
 * empty input gives a plain result such as 0 or one empty piece.
 */
#include "Core/CustomStringUtil.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

int64_t CustomStringUtil::toInt64(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size() && isSpace(text[pos])) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  // Digits only from here: a second sign or a blank after the sign is no number.
  uint64_t magnitude = 0;
  const char* begin = text.data() + pos;
  const char* end = text.data() + text.size();
  // The end test comes first: *begin must not be read when the text is empty or holds only blanks
  // and a sign.
  if (begin == end || *begin < '0' || *begin > '9') return 0;
  const auto [next, error] = std::from_chars(begin, end, magnitude);
  (void)next;
  // On overflow from_chars leaves magnitude at 0, so the error code has to be tested besides the
  // value. "-9223372036854775808" has a magnitude one above INT64_MAX and takes this branch too,
  // which gives INT64_MIN, the exact answer.
  if (error == std::errc::result_out_of_range || magnitude > static_cast<uint64_t>(INT64_MAX)) {
    return negative ? INT64_MIN : INT64_MAX;
  }
  return negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
}

int CustomStringUtil::toInt(std::string_view text) {
  // Clamped before the cast, so "3000000000" reads as 2147483647 and does not wrap to a negative
  // number.
  return static_cast<int>(std::clamp<int64_t>(toInt64(text), INT_MIN, INT_MAX));
}

std::vector<std::string> CustomStringUtil::split(const std::string& text, const std::string& delimiter) {
  std::vector<std::string> pieces;
  for (std::string_view piece : splitView(text, delimiter)) pieces.emplace_back(piece);
  return pieces;
}

std::vector<std::string_view> CustomStringUtil::splitView(std::string_view text, std::string_view delimiter) {
  std::vector<std::string_view> pieces;
  // An empty delimiter is found at every position without moving the search forward, so the loops
  // below would never end.
  if (delimiter.empty()) {
    pieces.push_back(text);
    return pieces;
  }
  // Counted first, so the list is allocated once (battle logs split thousands of short fields).
  size_t count = 1;
  for (size_t found = text.find(delimiter); found != std::string_view::npos;
       found = text.find(delimiter, found + delimiter.size()))
    ++count;
  pieces.reserve(count);
  // "a,,b" cut at "," gives "a", "" and "b": each search resumes right after the delimiter just
  // found, and the tail is added even when it is empty.
  size_t pos = 0;
  for (size_t found = text.find(delimiter, pos); found != std::string_view::npos; found = text.find(delimiter, pos)) {
    pieces.push_back(text.substr(pos, found - pos));
    pos = found + delimiter.size();
  }
  pieces.push_back(text.substr(pos));
  return pieces;
}

void CustomStringUtil::replaceFirst(std::string& text, const std::string& placeholder, const std::string& value) {
  // An empty placeholder is found at position 0, so the value is then put in front of the text.
  const auto pos = text.find(placeholder);
  if (pos != std::string::npos) text.replace(pos, placeholder.size(), value);
}

std::string CustomStringUtil::fillFirst(const std::string& format,
                                        const std::vector<std::pair<std::string, std::string>>& fields) {
  // Where each placeholder first stands in the format itself, so that no value is searched again.
  std::vector<std::pair<size_t, size_t>> spots;  // (position, field)
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].first.empty()) continue;
    const size_t pos = format.find(fields[i].first);
    if (pos != std::string::npos) spots.emplace_back(pos, i);
  }
  // The fill walks the format from left to right. Of two placeholders found at the same position,
  // the one listed first wins because its index is smaller.
  std::sort(spots.begin(), spots.end());
  std::string out;
  size_t from = 0;
  for (const auto& [pos, i] : spots) {
    if (pos < from) continue;  // inside a placeholder already filled
    // With "%1 of %2" and the values "%2" and "9", the spots are 0 and 6 and the result is "%2 of
    // 9": the inserted "%2" stays as it is.
    out.append(format, from, pos - from);
    out += fields[i].second;
    from = pos + fields[i].first.size();
  }
  out.append(format, from, std::string::npos);
  return out;
}
