/*
 * Converts between UTF-8 and code points and breaks text into lines that fit a width. wrap decodes
 * the text once, fills a line glyph by glyph with advances from the font metrics, and on overflow
 * goes back to the last allowed break. The rules for those breaks are in canBreakBetween, which
 * joins the character tests above it. Finished lines are encoded again and stored with their
 * measured width. The functions share no mutable state.
 */
#include "Engine/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

bool isBlank(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Ideographs, kana, full-width forms and CJK punctuation may break on either side.
bool isCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Characters that must not begin a line.
bool isLineStartForbidden(char32_t c) {
  static const std::u32string kForbidden =
      U"、。，．,.・：；？！:;?!ー」』）】〕〉》’”ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ…‥)]}";
  return kForbidden.find(c) != std::u32string::npos;
}

// Characters that must not end a line.
bool isLineEndForbidden(char32_t c) {
  static const std::u32string kForbidden = U"「『（【〔〈《‘“([{";
  return kForbidden.find(c) != std::u32string::npos;
}

bool canBreakBetween(char32_t before, char32_t after) {
  // The prohibitions come first and win over the general rule that CJK characters break on either
  // side: no break falls between 語 and 。. A blank allows a break after it, not before it, unless a
  // CJK character precedes it.
  if (isLineStartForbidden(after) || isLineEndForbidden(before)) return false;
  return isBlank(before) || isCjk(before) || isCjk(after);
}

void trimTrailingBlanks(std::u32string& s) {
  while (!s.empty() && isBlank(s.back())) s.pop_back();
}

}  // namespace

std::u32string TextLayout::decodeUtf8(const std::string& text) {
  std::u32string out;
  // A code point takes at least one byte, so the byte count is enough room.
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else {
      // A stray continuation byte or an impossible lead byte becomes one replacement character,
      // and decoding goes on at the next byte.
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      // Each continuation byte adds six bits: E3 81 82 gives 3, then 3 * 64 + 1 = 193, then 193 *
      // 64 + 2 = 12354, which is あ.
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Skips only the lead byte, so the bytes after it are judged afresh: a text ending in E3 81
      // yields two replacement characters.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

std::string TextLayout::encodeUtf8(const std::u32string& text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

bool TextLayout::isCanonicalUtf8(const std::string& text) {
  // True exactly when decodeUtf8 followed by encodeUtf8 gives back the same bytes; malformed and
  // overlong sequences would come back changed.
  const size_t n = text.size();
  for (size_t i = 0; i < n;) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t extra = 0;
    char32_t cp = 0;
    char32_t least = 0;  // below this the sequence is overlong
    if ((c & 0xE0) == 0xC0) {
      extra = 1;
      cp = c & 0x1F;
      least = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      cp = c & 0x0F;
      least = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      cp = c & 0x07;
      least = 0x10000;
    } else {
      return false;
    }
    // Checked before the loop so that text[i + k] stays inside the string.
    if (i + extra >= n) return false;
    for (size_t k = 1; k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (next & 0x3F);
    }
    // C1 81 decodes to 0x41, which is below 0x80: an overlong "A" that would be encoded as a
    // single byte.
    if (cp < least) return false;
    i += extra + 1;
  }
  return true;
}

size_t TextLayout::utf8Length(const std::string& text) {
  size_t n = 0;
  for (unsigned char c : text) {
    // Counts the bytes that are not continuation bytes, one per character in well-formed text.
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

std::string TextLayout::utf8Prefix(const std::string& text, size_t count) {
  size_t seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      // Cuts only where the next character starts, so none is split: for "aあb" and count 2 the cut
      // falls at byte 4. A text with no more than count characters is returned whole.
      if (seen == count) return text.substr(0, i);
      ++seen;
    }
  }
  return text;
}

float TextLayout::lineWidth(const std::u32string& line, const FontMetrics& metrics, float fontSize) {
  float width = 0.0f;
  for (char32_t c : line) width += metrics.advance(c, fontSize);
  return width;
}

std::vector<TextLine> TextLayout::wrap(const std::string& text, const FontMetrics& metrics, float fontSize,
                                       float maxWidth) {
  std::vector<TextLine> lines;
  const std::u32string all = decodeUtf8(text);
  std::u32string line;
  float width = 0.0f;
  auto flush = [&](std::u32string& content) {
    // Measures the content again because the running width may include blanks that were trimmed
    // off.
    lines.push_back(TextLine{encodeUtf8(content), lineWidth(content, metrics, fontSize)});
  };
  for (size_t i = 0; i < all.size(); ++i) {
    const char32_t c = all[i];
    if (c == U'\n') {
      // A newline always ends a line, so two in a row give an empty line between them. Blanks
      // before it are kept.
      flush(line);
      line.clear();
      width = 0.0f;
      continue;
    }
    const float adv = metrics.advance(c, fontSize);
    // A maxWidth of 0 or less turns wrapping off. The test for an empty line lets a glyph wider
    // than maxWidth stand alone instead of being cut for ever.
    if (maxWidth > 0.0f && !line.empty() && width + adv > maxWidth) {
      if (isBlank(c)) {
        // The blank that overflows becomes the break itself.
        trimTrailingBlanks(line);
        flush(line);
        line.clear();
        width = 0.0f;
        continue;
      }
      // Find the last break opportunity inside the line (or right before c).
      size_t cut = std::u32string::npos;
      if (canBreakBetween(line.back(), c)) {
        cut = line.size();
      } else {
        // Searches backwards so that the line keeps as much as it can. With advances of 10 and
        // maxWidth 50, "ab cdef" overflows at "e"; the cut falls at 3, "ab" is stored, and "cd"
        // starts the next line with width 20.
        for (size_t k = line.size() - 1; k > 0; --k) {
          if (canBreakBetween(line[k - 1], line[k])) {
            cut = k;
            break;
          }
        }
      }
      if (cut == std::u32string::npos || cut == 0) cut = line.size();  // one long word: cut it hard
      std::u32string rest = line.substr(cut);
      line.erase(cut);
      trimTrailingBlanks(line);
      flush(line);
      size_t lead = 0;
      while (lead < rest.size() && isBlank(rest[lead])) ++lead;
      // The carried part loses its leading blanks, so its width is measured anew before c is
      // added.
      line = rest.substr(lead);
      width = lineWidth(line, metrics, fontSize);
    }
    line.push_back(c);
    width += adv;
  }
  // Stores the last line even when it is empty, so an empty text gives one empty line and a final
  // newline adds one.
  flush(line);
  return lines;
}

}  // namespace engine
