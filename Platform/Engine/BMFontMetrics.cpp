/*
 * Reads the text form of a bitmap font description line by line and answers glyph, page and
 * advance lookups from the maps it fills. load resolves the file name, looks in a cache that lasts
 * for the process, and passes the text to parse on a miss. parse recognises a line by its first
 * word and takes each value by key, so the order of keys within a line does not matter.
 */
#include "Engine/BMFontMetrics.h"

#include <cstdlib>
#include <map>
#include <sstream>

#include "Files/FileUtils.h"

namespace engine {

namespace {

// Value of `key=` in one line of the description, or fallback.
long field(const std::string& line, const std::string& key, long fallback) {
  size_t pos = 0;
  while ((pos = line.find(key + "=", pos)) != std::string::npos) {
    // The key must start the line or follow a blank, so that it does not match the tail of a
    // longer key: for "x" in "max=7 x=3" the hit at index 2 follows an 'a' and is passed over, and
    // the result is 3.
    if (pos == 0 || line[pos - 1] == ' ' || line[pos - 1] == '\t') {
      return std::strtol(line.c_str() + pos + key.size() + 1, nullptr, 10);
    }
    pos += key.size();
  }
  return fallback;
}

// The quoted (or bare) text of `key=`.
std::string textField(const std::string& line, const std::string& key) {
  const size_t pos = line.find(" " + key + "=");
  if (pos == std::string::npos) return "";
  // The 2 covers the leading space and the '='. Quoted text may contain spaces, and an unclosed
  // quote gives "".
  size_t start = pos + key.size() + 2;
  if (start < line.size() && line[start] == '"') {
    const size_t end = line.find('"', start + 1);
    return end == std::string::npos ? "" : line.substr(start + 1, end - start - 1);
  }
  const size_t end = line.find_first_of(" \t\r", start);
  return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

int intField(const std::string& line, const std::string& key) { return static_cast<int>(field(line, key, 0)); }

}  // namespace

std::shared_ptr<const BMFontMetrics> BMFontMetrics::load(const std::string& fntFile) {
  static std::map<std::string, std::shared_ptr<const BMFontMetrics>> cache;
  const std::string full = FileUtils::getInstance()->fullPathForFilename(fntFile);
  if (full.empty()) return nullptr;
  auto it = cache.find(full);
  if (it != cache.end()) return it->second;
  auto metrics = parse(FileUtils::getInstance()->getStringFromFile(full));
  // Only successes are cached, under the resolved path, so a file that failed to parse is read
  // again on the next call.
  if (metrics) cache[full] = metrics;
  return metrics;
}

std::shared_ptr<const BMFontMetrics> BMFontMetrics::parse(const std::string& text) {
  auto metrics = std::make_shared<BMFontMetrics>();
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.compare(0, 7, "common ") == 0) {
      metrics->lineHeight_ = static_cast<float>(field(line, "lineHeight", 0));
    } else if (line.compare(0, 5, "char ") == 0) {
      const long id = field(line, "id", -1);
      // A missing, negative or zero-less id cannot become a code point; the fallback of -1 sends a
      // line without an id here too.
      if (id < 0) continue;
      const auto codepoint = static_cast<char32_t>(id);
      metrics->advances_[codepoint] = static_cast<float>(field(line, "xadvance", 0));
      metrics->glyphs_[codepoint] = Glyph{intField(line, "x"),       intField(line, "y"),
                                          intField(line, "width"),   intField(line, "height"),
                                          intField(line, "xoffset"), intField(line, "yoffset"),
                                          intField(line, "page")};
    } else if (line.compare(0, 5, "page ") == 0) {
      metrics->pages_[intField(line, "id")] = textField(line, "file");
    }
  }
  // Without a single usable char line the result is null, even when a line height or pages were
  // read.
  if (metrics->advances_.empty()) return nullptr;
  return metrics;
}

const BMFontMetrics::Glyph* BMFontMetrics::getGlyph(char32_t codepoint) const {
  auto it = glyphs_.find(codepoint);
  return it == glyphs_.end() ? nullptr : &it->second;
}

std::string BMFontMetrics::getPageFile(int page) const {
  auto it = pages_.find(page);
  return it == pages_.end() ? "" : it->second;
}

float BMFontMetrics::advance(char32_t codepoint, float) const {
  auto it = advances_.find(codepoint);
  return it == advances_.end() ? 0.0f : it->second;
}

}  // namespace engine
