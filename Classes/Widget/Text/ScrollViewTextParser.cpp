/*
 * Turns text with size, colour, alignment and picture tags into a list of nodes, one for each row
 * or picture, from top to bottom. parse() reads the text once, collects runs of one style into a
 * row and breaks it when the width is used up, at a newline, at a change of alignment or at a
 * picture. The current font members carry the style from tag to tag. Pictures with tap data are
 * also kept in a map that holds a reference to each node. parseSimple() skips the tags and makes
 * plain labels instead.
 */
#include "Widget/Text/ScrollViewTextParser.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <unordered_set>

#include "Core/CustomStringUtil.h"
#include "Engine/SpanLabel.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextLayout.h"
#include "Files/FileUtils.h"
#include "Net/AssetPath.h"
#include "UI/ImageView.h"
#include "Widget/Card/DownloadImageView.h"

using engine::Color3B;
using engine::Label;
using engine::Node;
using engine::Size;
using engine::Vec2;

// parse() finds which of these strings opens a tag and then tells the kinds apart by the string's
// address. Each one ends in "=", so the value starts right after it.
const std::string ScrollViewTextParser::TAG_SIZE = "<size=";
const std::string ScrollViewTextParser::TAG_COLOR = "<color=";
const std::string ScrollViewTextParser::TAG_H_ALIGN = "<halign=";
const std::string ScrollViewTextParser::TAG_IMAGE = "<image=";
const std::string ScrollViewTextParser::TAG_DIMAGE = "<dimage=";
const std::string ScrollViewTextParser::ATTR_DATA = " data=";

namespace {

// These numbers are exchanged with engine::TextHAlignment by plain casts in initializeFont() and
// parseSimple(), so both must keep the same numbering.
constexpr int kAlignLeft = 0;
constexpr int kAlignCenter = 1;
constexpr int kAlignRight = 2;

// Plain-text pieces are cut after the line that takes them past this many bytes.
constexpr size_t kSimplePieceBytes = 3999;

struct NamedColor {
  std::string_view name;
  Color3B color;
};

const NamedColor kColorNames[] = {
    {"white", Color3B(255, 255, 255)}, {"yellow", Color3B(255, 255, 0)}, {"blue", Color3B(0, 0, 255)},
    {"green", Color3B(0, 255, 0)},     {"red", Color3B(255, 0, 0)},      {"magenta", Color3B(255, 0, 255)},
    {"black", Color3B(0, 0, 0)},       {"orange", Color3B(255, 127, 0)}, {"gray", Color3B(166, 166, 166)},
};

// The text between a tag's opening string and its closing ">".
std::string_view tagValue(std::string_view tag, const std::string& opening) {
  // For "<size=24>" the tag has 9 characters and the opening 6, which leaves 9 - 6 - 1 = 2
  // characters, "24". A tag too short to hold the opening and the ">" gives an empty value.
  if (tag.size() < opening.size() + 1) return {};
  return tag.substr(opening.size(), tag.size() - opening.size() - 1);
}

// A whole decimal integer, sign allowed; false for anything else.
bool readDecimal(const std::string& text, long long& value) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  value = std::strtoll(text.c_str(), &end, 10);
  // The reading must stop at the terminator, so "12a" is refused. Leading spaces are skipped by
  // strtoll, so a colour written as "(255, 0, 0)" may have them.
  return end && *end == '\0' && end != text.c_str();
}

// The C library's ascii-to-int reading, without its undefined overflow.
int asciiToInt(const std::string& text) {
  // Text without a leading number gives 0. strtol stops at the limits of long, and the clamp
  // brings the value into int where long is wider.
  const long value = std::strtol(text.c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

// Calls fn with the code points a label reads from these bytes: a whole sequence directly, anything
// else as the label's own decoding reads it. False for a broken or overlong sequence.
template <class Fn>
bool forEachCodepoint(const std::string& text, size_t pos, size_t length, Fn fn) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) {
    fn(static_cast<char32_t>(lead));
    return true;
  }
  // The length the lead byte promises; 0 for a byte that cannot start a sequence, which then
  // matches no length and goes to the decoding below.
  const size_t expected = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
  if (expected == length) {
    // The lead byte gives its low bits and each further byte six more: C3 A9 becomes (0x03 << 6) |
    // 0x29 = 0xE9.
    char32_t cp = lead & (expected == 2 ? 0x1F : expected == 3 ? 0x0F : 0x07);
    for (size_t i = 1; i < length; ++i) cp = (cp << 6) | (byte(i) & 0x3F);
    fn(cp);
    // The least value that needs this many bytes. C0 80 decodes to 0, below 0x80, so it counts as
    // overlong; fn has been called by then, and false tells parse() to measure the run again.
    const char32_t least = expected == 2 ? 0x80 : expected == 3 ? 0x800 : 0x10000;
    return cp >= least;
  }
  for (char32_t cp : engine::TextLayout::decodeUtf8(text.substr(pos, length))) fn(cp);
  return false;
}

// Splits a picture tag's value into its source and its tap data (empty without " data=").
void splitImageValue(const std::string& value, std::string& source, std::string& data) {
  // The first " data=" splits the value: "a.png data=x" gives "a.png" and "x". A second one would
  // stay inside the data.
  const size_t d = value.find(ScrollViewTextParser::ATTR_DATA);
  if (d == std::string::npos) {
    source = value;
    data.clear();
    return;
  }
  source = value.substr(0, d);
  data = value.substr(d + ScrollViewTextParser::ATTR_DATA.size());
}

}  // namespace

ScrollViewTextParser::ScrollViewTextParser(int size, Color3B color, engine::TextHAlignment alignment) {
  initializeFont(size, color, alignment);
}

ScrollViewTextParser::~ScrollViewTextParser() { clearImageDataMap(); }

void ScrollViewTextParser::initializeFont(int size, Color3B color, engine::TextHAlignment alignment) {
  // Sets the defaults and the current style together; tags then change the current values and can
  // fall back to the defaults.
  m_defaultFontSize = m_fontSize = size;
  m_defaultFontColor = m_fontColor = color;
  m_defaultHAlign = m_hAlign = static_cast<int>(alignment);
}

// parse() leaves the style of the last tags in force, so a further text starts with it unless this
// is called in between.
void ScrollViewTextParser::clearFont() {
  m_fontSize = m_defaultFontSize;
  m_fontColor = m_defaultFontColor;
  m_hAlign = m_defaultHAlign;
}

void ScrollViewTextParser::clearImageDataMap() {
  // Gives back the one reference registerImage() took for each node.
  for (auto& entry : m_imageDataMap) entry.first->release();
  m_imageDataMap.clear();
}

std::string ScrollViewTextParser::getFirstChar(const std::string& text) {
  return text.substr(0, firstCharLength(text, 0));
}

size_t ScrollViewTextParser::firstCharLength(const std::string& text, size_t pos) {
  if (pos >= text.size()) return 0;
  const unsigned char lead = static_cast<unsigned char>(text[pos]);
  // Taken from the lead byte alone, so a stray continuation byte asks for 2 here and may be cut to
  // 1 below.
  size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // A sequence cut off by the end of the text gives the bytes that are left. The result is at
  // least 1 for a position inside the text, so a loop stepping by it ends.
  length = std::min(length, text.size() - pos);
  // A broken sequence ends at the first byte that does not continue it, so a following "<" or "\n"
  // is never swallowed.
  for (size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return i;
  }
  return length;
}

bool ScrollViewTextParser::isTag(const std::string& tag, const std::string& text) {
  // A prefix test; a text shorter than the tag does not match.
  return text.compare(0, tag.size(), tag) == 0;
}

bool ScrollViewTextParser::isSafeImagePath(const std::string& path) { return engine::AssetPath::isSafeRelative(path); }

Label* ScrollViewTextParser::createNewLabel() {
  Label* label = Label::createWithSystemFont("", "", static_cast<float>(m_fontSize));
  label->setTextColor(engine::Color4B(m_fontColor, 255));
  label->setAnchorPoint(Vec2::ZERO);
  return label;
}

void ScrollViewTextParser::placeByAlignment(Node* node) const {
  // With a row width of 600 and a node 200 wide, 400 is free: centred it starts at 200,
  // right-aligned at 400. A node wider than the row gives a negative value and starts left of it.
  // The result is a left edge, which is why the pictures get a zero anchor before they are placed.
  const float free = m_width - node->getContentSize().width;
  switch (m_hAlign) {
    case kAlignLeft:
      node->setPosition(Vec2(0.0f, 0.0f));
      break;
    case kAlignCenter:
      node->setPosition(Vec2(free * 0.5f, 0.0f));
      break;
    case kAlignRight:
      node->setPosition(Vec2(free, 0.0f));
      break;
    default:
      break;
  }
}

Node* ScrollViewTextParser::createRowNode(std::string text, std::vector<engine::TextSpan> spans) {
  // emitRow() adds the result to the list unchecked, so it must be called with at least one run in
  // the row.
  if (spans.empty()) return nullptr;
  engine::SpanLabel* row = engine::SpanLabel::create();
  row->setSpans(std::move(text), std::move(spans));
  placeByAlignment(row);
  return row;
}

int ScrollViewTextParser::getSizeFromTag(std::string_view tag) const {
  const std::string_view value = tagValue(tag, TAG_SIZE);
  if (value == "default") return m_defaultFontSize;
  // Whatever number is read, the size stays between the two limits, so a tag cannot ask for an
  // extreme font.
  return std::clamp(CustomStringUtil::toInt(value), MIN_TAG_FONT_SIZE, MAX_TAG_FONT_SIZE);
}

Color3B ScrollViewTextParser::getColorFromTag(std::string_view tag) const {
  const std::string_view value = tagValue(tag, TAG_COLOR);
  for (const NamedColor& named : kColorNames) {
    if (value == named.name) return named.color;
  }
  if (value.size() >= 2 && value.front() == '(' && value.back() == ')') {
    const auto parts = CustomStringUtil::split(std::string(value.substr(1, value.size() - 2)), ",");
    long long rgb[3];
    if (parts.size() == 3 && readDecimal(parts[0], rgb[0]) && readDecimal(parts[1], rgb[1]) &&
        readDecimal(parts[2], rgb[2])) {
      // Out-of-range parts keep their low eight bits instead of being clamped: 300 becomes 44 and
      // -1 becomes 255.
      auto low8 = [](long long v) { return static_cast<engine::GLubyte>(static_cast<unsigned long long>(v) & 0xFF); };
      return Color3B(low8(rgb[0]), low8(rgb[1]), low8(rgb[2]));
    }
  }
  // An unknown name or a malformed triple returns to the default colour, not to the one in use
  // before the tag.
  return m_defaultFontColor;
}

int ScrollViewTextParser::getHAlignFromTag(std::string_view tag) const {
  const std::string_view value = tagValue(tag, TAG_H_ALIGN);
  if (value == "left") return kAlignLeft;
  if (value == "center") return kAlignCenter;
  if (value == "right") return kAlignRight;
  return m_defaultHAlign;
}

void ScrollViewTextParser::registerImage(Node* node, const std::string& data) {
  // Pictures without tap data stay out of the map and get no extra reference.
  if (data.empty()) return;
  auto it = m_imageDataMap.find(node);
  if (it != m_imageDataMap.end()) {
    // The node already holds its reference from the first call, so only the data changes; a second
    // retain would not be matched in clearImageDataMap().
    it->second = data;
    return;
  }
  node->retain();
  m_imageDataMap.emplace(node, data);
}

Node* ScrollViewTextParser::createImageNode(const std::string& tag) {
  std::string path;
  std::string data;
  splitImageValue(std::string(tagValue(tag, TAG_IMAGE)), path, data);
  // Texts come from the server; a picture must come from below the download root.
  if (!isSafeImagePath(path)) return nullptr;
  // A frame in a loaded sheet wins over a file of the same name and takes no part in the record of
  // missing files.
  const bool inSheet = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(path) != nullptr;
  // A picture file found missing is not looked for again until the files change; its view stays empty
  // as a failed load leaves it.
  static std::unordered_set<std::string> missing;
  // The record is static, so parsers share it: a picture one text failed to load is not tried
  // again for the next. A changed file count empties it, since the file may have arrived.
  static unsigned long missingAtChange = 0;
  const unsigned long change = engine::FileUtils::getChangeCount();
  if (change != missingAtChange) {
    missing.clear();
    missingAtChange = change;
  }
  const bool knownMissing = !inSheet && missing.count(path) != 0;
  engine::ui::ImageView* image =
      knownMissing ? engine::ui::ImageView::create()
                   : engine::ui::ImageView::create(path, inSheet ? engine::ui::Widget::TextureResType::PLIST
                                                                 : engine::ui::Widget::TextureResType::LOCAL);
  if (!image) return nullptr;
  // An empty texture file name after create() is taken as the sign that the load failed.
  if (!inSheet && !knownMissing && image->getTextureFile().empty()) missing.insert(path);
  image->setAnchorPoint(Vec2::ZERO);
  placeByAlignment(image);
  registerImage(image, data);
  return image;
}

Node* ScrollViewTextParser::createDownloadImageNode(const std::string& tag) {
  std::string source;
  std::string data;
  splitImageValue(std::string(tagValue(tag, TAG_DIMAGE)), source, data);
  const auto pieces = CustomStringUtil::split(source, "|");
  // The source must be name, width and height: "a|200|100" gives a view of 200 by 100. With more
  // or fewer pieces there is no picture.
  if (pieces.size() != 3) return nullptr;
  // A piece that is not a number reads as 0, and a huge one is cut to the limit.
  const float width = static_cast<float>(std::clamp(asciiToInt(pieces[1]), 0, MAX_TAG_IMAGE_SIZE));
  const float height = static_cast<float>(std::clamp(asciiToInt(pieces[2]), 0, MAX_TAG_IMAGE_SIZE));
  DownloadImageView* image = DownloadImageView::create(pieces[0], Size(width, height));
  if (!image) return nullptr;
  image->setAnchorPoint(Vec2::ZERO);
  placeByAlignment(image);
  registerImage(image, data);
  return image;
}

// Each turn of the loop handles one tag, one line break or one character. Characters join the open
// run; closeLabel() ends that run, emitRow() turns the finished runs into a node, and startLabel()
// opens the next run, so they are called in that order.
std::vector<Node*> ScrollViewTextParser::parse(std::string text) {
  std::vector<Node*> result;
  // The row's text and its runs; the open run is the text from spanBegin on.
  std::string rowText;
  std::vector<engine::TextSpan> spans;
  size_t spanBegin = 0;
  bool spanBroken = false;
  // Widths kept as they grow, summed in the order a label sums its glyphs, so no row is measured twice.
  const std::shared_ptr<const engine::FontMetrics> metrics = Label::getSystemFontMetrics();
  float bufferWidth = 0.0f;
  float usedWidth = 0.0f;
  auto bufferEmpty = [&] { return rowText.size() == spanBegin; };

  // Stamps the run with the current size and colour, so it has to come before either of them is
  // changed. An empty run is recorded too, which gives emitRow() a run to work with.
  auto closeLabel = [&] {
    const size_t length = rowText.size() - spanBegin;
    float width = length == 0 ? 0.0f : bufferWidth;
    // A broken sequence is measured as the replacement characters it is drawn as.
    if (spanBroken) {
      width = 0.0f;
      for (const auto& line :
           engine::TextLayout::wrap(rowText.substr(spanBegin), *metrics, static_cast<float>(m_fontSize), 0.0f))
        width = std::max(width, line.width);
    }
    width = std::max(width, 0.0f);
    spans.push_back(engine::TextSpan{spanBegin, length, engine::Color4B(m_fontColor, 255),
                                     static_cast<float>(m_fontSize), usedWidth, width});
    // The sum so far is the next run's left edge: runs 60 and 30 wide start at 0 and 60, and a
    // third would start at 90.
    usedWidth += width;
  };
  // Empties the row text, so startLabel() must follow; otherwise spanBegin would still point into
  // the old row.
  auto emitRow = [&] {
    // Copied out at their size; the scratch keeps its room for the next row.
    result.push_back(createRowNode(rowText, std::vector<engine::TextSpan>(spans.begin(), spans.end())));
    rowText.clear();
    spans.clear();
    usedWidth = 0.0f;
  };
  auto startLabel = [&] {
    spanBegin = rowText.size();
    spanBroken = false;
    bufferWidth = 0.0f;
  };

  // The next ">" at or after a position; one search serves every tag opening before it.
  size_t closeSearchedFrom = std::string::npos;
  size_t closeFound = std::string::npos;
  auto findClose = [&](size_t from) {
    // If a search from 10 found a ">" at 50, any start from 10 to 50 has the same answer. If it
    // found none, no later start can find one, so many unclosed tags do not each scan the rest of
    // the text.
    const bool known = closeSearchedFrom != std::string::npos && from >= closeSearchedFrom &&
                       (closeFound == std::string::npos || from <= closeFound);
    if (!known) {
      closeSearchedFrom = from;
      closeFound = text.find('>', from);
    }
    return closeFound;
  };

  size_t pos = 0;
  while (pos < text.size()) {
    const char lead = text[pos];
    // Dropped wherever it stands, so "\r\n" counts as one line break.
    if (lead == '\r') {
      ++pos;
      continue;
    }
    if (lead == '\n') {
      if (bufferEmpty()) {
        rowText += ' ';  // an empty line keeps its height
        bufferWidth = metrics->advance(U' ', static_cast<float>(m_fontSize));
      }
      closeLabel();
      emitRow();
      startLabel();
      ++pos;
      continue;
    }
    if (lead == '<') {
      const std::string* opening = nullptr;
      for (const std::string* candidate : {&TAG_SIZE, &TAG_COLOR, &TAG_H_ALIGN, &TAG_IMAGE, &TAG_DIMAGE}) {
        // The second byte first: most openings are ruled out without a comparison.
        if (pos + 1 < text.size() && text[pos + 1] == (*candidate)[1] &&
            text.compare(pos, candidate->size(), *candidate) == 0) {
          opening = candidate;
          break;
        }
      }
      const size_t close = opening ? findClose(pos + opening->size()) : std::string::npos;
      // A tag that is never closed is shown as text.
      if (close != std::string::npos) {
        const std::string_view tag = std::string_view(text).substr(pos, close - pos + 1);
        // Moved past the tag before it is acted on, so a tag with a bad value is used up and not
        // shown as text.
        pos = close + 1;
        if (opening == &TAG_SIZE) {
          const int size = getSizeFromTag(tag);
          // A tag that changes nothing does not split the run, which keeps the number of runs
          // down.
          if (size != m_fontSize) {
            closeLabel();
            m_fontSize = size;
            startLabel();
          }
        } else if (opening == &TAG_COLOR) {
          const Color3B color = getColorFromTag(tag);
          if (color != m_fontColor) {
            closeLabel();
            m_fontColor = color;
            startLabel();
          }
        } else if (opening == &TAG_H_ALIGN) {
          const int align = getHAlignFromTag(tag);
          if (align != m_hAlign) {
            // The finished row is placed with m_hAlign, so it must go out before the new alignment
            // is stored.
            closeLabel();
            emitRow();
            startLabel();
            m_hAlign = align;
          }
        } else {
          // A picture stands between rows: the text before it ends its row here, even when that
          // row is empty.
          closeLabel();
          emitRow();
          startLabel();
          const std::string whole(tag);
          Node* image = opening == &TAG_IMAGE ? createImageNode(whole) : createDownloadImageNode(whole);
          // A refused picture adds no node, but the row break made for it stays.
          if (image) result.push_back(image);
        }
        continue;
      }
    }

    const size_t length = firstCharLength(text, pos);
    // The new width is tried in a copy and stored once the character is known to fit.
    float width = bufferWidth;
    const bool whole = forEachCodepoint(
        text, pos, length, [&](char32_t c) { width += metrics->advance(c, static_cast<float>(m_fontSize)); });
    // A character wider than the whole row still goes on a row of its own, so parsing ends.
    const bool rowIsEmpty = bufferEmpty() && usedWidth <= 0.0f;
    // With a row of 100, 60 used by closed runs and 30 by the open one, a character of 12 makes
    // 102 and breaks the row. The position is not advanced, so the same character is tried again
    // on the new row.
    if (m_width < usedWidth + width && !rowIsEmpty) {
      closeLabel();
      emitRow();
      startLabel();
      continue;
    }
    rowText.append(text, pos, length);
    // One broken character marks the whole run, and closeLabel() then measures it afresh instead
    // of trusting the running sum.
    spanBroken = spanBroken || !whole;
    bufferWidth = width;
    pos += length;
  }

  // The last row has no break after it. Text that ends in a newline adds nothing here: "a\n" gives
  // one row, "a\n\n" gives two, the second holding a space.
  if (!bufferEmpty()) closeLabel();
  if (!spans.empty()) emitRow();
  return result;
}

// Tags are not read here but shown as written. The text is split into several labels so that a
// long one does not end up in a single label.
std::vector<Node*> ScrollViewTextParser::parseSimple(std::string text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', nl + 1)) {
    // Cuts fall after a newline, so a line stays whole and a piece may be longer than the limit
    // when its last line is.
    if (nl - start + 1 > kSimplePieceBytes) {
      pieces.push_back(text.substr(start, nl - start + 1));
      start = nl + 1;
    }
  }
  pieces.push_back(text.substr(start));

  std::vector<Node*> result;
  for (std::string& piece : pieces) {
    // Empty text, or a last piece left empty by a cut right at the end, still gives a label with a
    // line's height.
    if (piece.empty()) piece = " ";
    Label* label = createNewLabel();
    // m_hAlign is a plain int, so it is brought into the known range before it becomes the enum.
    label->setHorizontalAlignment(static_cast<engine::TextHAlignment>(std::clamp(m_hAlign, kAlignLeft, kAlignRight)));
    label->setDimensions(m_width, 0.0f);
    label->setString(piece);
    result.push_back(label);
  }
  return result;
}

std::vector<std::string> ScrollViewTextParser::parseToImageFilePathList(const std::string& text) {
  std::vector<std::string> paths;
  size_t pos = 0;
  while (true) {
    // The search cannot hit a download tag, as "<dimage=" has no "<" directly before "image=".
    // Paths come out in text order, and one used twice is listed twice.
    const size_t open = text.find(TAG_IMAGE, pos);
    if (open == std::string::npos) break;
    const size_t valueStart = open + TAG_IMAGE.size();
    const size_t close = text.find('>', valueStart);
    // An unclosed tag ends the search, since no later tag could find a ">" either.
    if (close == std::string::npos) break;
    // Only this tag's own text counts, so a path never runs on into the next tag.
    std::string path;
    std::string data;
    splitImageValue(text.substr(valueStart, close - valueStart), path, data);
    if (isSafeImagePath(path)) paths.push_back(path);
    pos = close + 1;
  }
  return paths;
}
