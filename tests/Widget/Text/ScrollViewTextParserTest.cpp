/*
 * Feeds mark-up texts to the parser and compares the returned rows by text, position, colour and
 * size. The table tests turn each row, whatever its node type, into a short string first, so that
 * expected rows can be written as plain text. The parser is a fixture member and carries its style
 * and its picture map from one parse to the next, so tests that loop over cases reset it each
 * time. The last test swaps in font metrics that count their calls, to bound the work done for
 * long rows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Label.h"
#include "Engine/SpanLabel.h"
#include "Files/FileUtils.h"
#include "TempDir.h"
#include "UI/ImageView.h"
#include "Widget/Card/DownloadImageView.h"
#include "Widget/Text/ScrollViewTextParser.h"
#include "Widget/WidgetTextFixture.h"

using engine::Color3B;
using engine::Label;
using engine::Node;
using engine::TextHAlignment;

namespace {

// Differs from the colours that the tags below name, so falling back to the default can be told
// from applying a tag.
const Color3B kDefaultColor(10, 20, 30);

// Label text, "[picture]" or "[url WxH]" with ":tap data" when mapped, and "a|b" for a row of runs.
std::string describe(Node* node, const ScrollViewTextParser::ImageDataMap& map) {
  std::string text;
  // Span rows are tried before labels, and downloaded pictures before plain ones, so a node that
  // is both gets the first form: its runs, or its URL with the size.
  if (auto* row = dynamic_cast<engine::SpanLabel*>(node)) {
    const auto& spans = row->getSpans();
    // The bar goes before each run but the first, so an empty first run shows as a leading bar:
    // "|a|b" is an empty run, then "a", then "b".
    for (size_t i = 0; i < spans.size(); ++i) text += (i ? "|" : "") + std::string(row->getSpanText(spans[i]));
    return text;
  }
  if (auto* label = dynamic_cast<Label*>(node)) return label->getString();
  if (auto* download = dynamic_cast<DownloadImageView*>(node)) {
    text = "[" + download->getUrl() + " " + std::to_string(static_cast<int>(download->getContentSize().width)) + "x" +
           std::to_string(static_cast<int>(download->getContentSize().height)) + "]";
  } else if (auto* image = dynamic_cast<engine::ui::ImageView*>(node)) {
    text = "[" + image->getTextureFile() + "]";
  } else {
    // Any other node is described by its children, recursively; one without children gives an
    // empty string.
    const auto& children = node->getChildren();
    for (size_t i = 0; i < children.size(); ++i) text += (i ? "|" : "") + describe(children[i], map);
    return text;
  }
  // Just pictures get this far, since labels, span rows and plain nodes have returned above.
  auto it = map.find(node);
  if (it != map.end()) text += ":" + it->second;
  return text;
}

std::vector<std::string> describeRows(const std::vector<Node*>& rows, const ScrollViewTextParser::ImageDataMap& map) {
  std::vector<std::string> out;
  for (Node* row : rows) out.push_back(describe(row, map));
  return out;
}

// The first label of a row that shows something.
Label* firstShownLabel(Node* row) {
  // An empty label counts as nothing shown, and the search goes on with its siblings in the
  // caller's loop. That skips the empty piece that a tag at the start of a text can leave.
  if (auto* label = dynamic_cast<Label*>(row)) return label->getString().empty() ? nullptr : label;
  for (Node* child : row->getChildren()) {
    if (Label* label = firstShownLabel(child)) return label;
  }
  return nullptr;
}

}  // namespace

class ScrollViewTextParserTest : public WidgetTextFixture {
 protected:
  // Characters are as wide as their font size in these tests, so at 20 points a row of 200 holds
  // ten of them.
  ScrollViewTextParser parser{20, kDefaultColor, TextHAlignment::LEFT};
};

// One text with the rows it should give. Leaving the last list empty skips the position check.
struct RowCase {
  const char* name;
  std::string text;
  float width;
  std::vector<std::string> rows;
  std::vector<float> rowX;  // checked when given
};

TEST_F(ScrollViewTextParserTest, RowsOfMarkUpTexts) {
  cacheUrl("http://img/a.png");
  // A picture or a change of alignment ends the current row even when that row is empty, hence the
  // "" rows. A rejected picture does so too: "a", then two bad paths, gives "a" and "". Centred
  // rows start at (200 - width) / 2: 80 for the 40-wide "cd", 100 for an empty row, 70 for the
  // 60-wide picture. Wrapping lets a row fill the width exactly, so 100 holds five characters, and
  // a character that is too wide still gets a row of its own.
  const std::vector<RowCase> cases = {
      {"empty line keeps a blank", "ab\n\nc", 200, {"ab", " ", "c"}, {}},
      {"trailing newline adds no row", "ab\n", 200, {"ab"}, {}},
      {"carriage returns dropped", "a\r\nb\r", 200, {"a", "b"}, {}},
      {"a lone < is text", "a<b", 200, {"a<b"}, {}},
      {"unclosed tag is text", "a<size=30", 200, {"a<size=30"}, {}},
      {"colour change splits labels, not rows", "<color=red>a<color=default>b", 200, {"|a|b"}, {}},
      {"same size changes nothing", "a<size=20>b", 200, {"ab"}, {}},
      {"alignment change breaks the row", "ab<halign=center>cd", 200, {"ab", "cd"}, {0, 80}},
      {"same alignment changes nothing", "ab<halign=left>cd", 200, {"abcd"}, {0}},
      {"picture with tap data",
       "ab<image=pic.png data=scene|pack|3>cd",
       200,
       {"ab", "[pic.png]:scene|pack|3", "cd"},
       {0, 0, 0}},
      {"picture without tap data", "<image=pic.png data=>", 200, {"", "[pic.png]"}, {}},
      {"picture tag without data", "<image=pic.png>x", 200, {"", "[pic.png]", "x"}, {}},
      {"centred picture", "<halign=center><image=pic.png data=>", 200, {"", "", "[pic.png]"}, {0, 100, 70}},
      {"downloaded picture", "a<dimage=http://img/a.png|100|50 data=>", 200, {"a", "[http://img/a.png 100x50]"}, {}},
      {"downloaded picture with two pieces", "a<dimage=http://img/a.png|100 data=x>b", 200, {"a", "b"}, {}},
      {"picture leaving the download root",
       "a<image=../secret.png data=x><image=/etc/p.png data=y>",
       200,
       {"a", ""},
       {}},
      {"wrap at any character", "abcdef", 100, {"abcde", "f"}, {}},
      {"three-byte character moves whole",
       "abcd\xE3\x81\x82"
       "f",
       90,
       {"abcd",
        "\xE3\x81\x82"
        "f"},
       {}},
      {"wrap width 0: a character per row", "abc", 0, {"a", "b", "c"}, {}},
      {"character wider than the row", "ab", 10, {"a", "b"}, {}},
      {"truncated sequence at the end", "a\xE3\x81", 200, {"a\xE3\x81"}, {}},
      {"broken lead byte keeps the next tag", "\xF0<size=30>b\n", 200, {"\xF0|b"}, {}},
      {"stray continuation byte",
       "\x80"
       "a",
       200,
       {"\x80"
        "a"},
       {}},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Style and tap data outlive a parse, so without these two calls a case would start with the
    // colour, size or alignment left by the one before.
    parser.clearFont();
    parser.clearImageDataMap();
    parser.setWidth(c.width);
    const std::vector<Node*> rows = parser.parse(c.text);
    EXPECT_EQ(describeRows(rows, parser.getImageDataMap()), c.rows);
    // Stops at the shorter of the two lists; a wrong number of rows has already been reported by
    // the comparison above.
    for (size_t i = 0; i < c.rowX.size() && i < rows.size(); ++i) EXPECT_FLOAT_EQ(rows[i]->getPositionX(), c.rowX[i]);
  }
}

TEST_F(ScrollViewTextParserTest, LabelsAndRowsAreSizedAndPlacedInTheRow) {
  parser.setWidth(200);
  const auto rows = parser.parse("ab<size=30>cd<halign=right>e");
  ASSERT_EQ(rows.size(), 2u);
  // "ab" at 20 points, "cd" at 30 beside it, both runs of one node; the row is as high as its highest run.
  auto* row = dynamic_cast<engine::SpanLabel*>(rows[0]);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->getChildrenCount(), 0);
  ASSERT_EQ(row->getSpans().size(), 2u);
  // Two characters at 20 points end at 40, where the second run starts; two at 30 points add 60,
  // which makes the row 100 wide.
  EXPECT_FLOAT_EQ(row->getSpans()[1].x, 40.0f);
  EXPECT_FLOAT_EQ(row->getSpans()[1].width, 60.0f);
  EXPECT_FLOAT_EQ(row->getSpans()[1].fontSize, 30.0f);
  EXPECT_FLOAT_EQ(rows[0]->getContentSize().width, 100.0f);
  EXPECT_FLOAT_EQ(rows[0]->getContentSize().height, 30.0f);
  // With the anchor at zero, a row's position is that of its lower left corner, which the x checks
  // rely on.
  EXPECT_EQ(rows[0]->getAnchorPoint(), engine::Vec2::ZERO);
  // Right aligned: the right edge on the wrap width.
  EXPECT_FLOAT_EQ(rows[1]->getPositionX(), 200.0f - 30.0f);
}

TEST_F(ScrollViewTextParserTest, RowIsOneNodeWhoseRunsKeepTheirColourSizeAndPlace) {
  parser.setWidth(200);
  // Three runs of text: 2 x 20, 2 x 30 and 1 x 30, together 130 wide.
  const auto rows = parser.parse("<color=red>ab<color=(1,2,3)><size=30>cd<color=default>e\n<color=blue>f");
  ASSERT_EQ(rows.size(), 2u);
  auto* row = dynamic_cast<engine::SpanLabel*>(rows[0]);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->getChildrenCount(), 0);
  EXPECT_EQ(row->getString(), "abcde");
  struct Run {
    std::string text;
    Color3B color;
    float size;
    float x;
    float width;
  };
  const std::vector<Run> expected = {
      {"ab", Color3B(255, 0, 0), 20, 0, 40},
      {"cd", Color3B(1, 2, 3), 30, 40, 60},
      {"e", kDefaultColor, 30, 100, 30},
  };
  std::vector<const engine::TextSpan*> shown;
  for (const engine::TextSpan& span : row->getSpans()) {
    // The colour tag that opens the text can leave an empty run in front of it, so runs without
    // text are left out of the comparison.
    if (span.length > 0) shown.push_back(&span);
  }
  ASSERT_EQ(shown.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].text);
    EXPECT_EQ(row->getSpanText(*shown[i]), expected[i].text);
    EXPECT_EQ(Color3B(shown[i]->color), expected[i].color);
    // Converting to Color3B drops the alpha, so it is checked on its own.
    EXPECT_EQ(shown[i]->color.a, 255);
    EXPECT_FLOAT_EQ(shown[i]->fontSize, expected[i].size);
    EXPECT_FLOAT_EQ(shown[i]->x, expected[i].x);
    EXPECT_FLOAT_EQ(shown[i]->width, expected[i].width);
  }
  EXPECT_FLOAT_EQ(row->getContentSize().width, 130.0f);
  EXPECT_FLOAT_EQ(row->getContentSize().height, 30.0f);
  // The colour and size carry over the line break into the next row's first run.
  auto* next = dynamic_cast<engine::SpanLabel*>(rows[1]);
  ASSERT_NE(next, nullptr);
  ASSERT_FALSE(next->getSpans().empty());
  // The blue tag comes after the line break, so "f" is in the last run, behind whatever the row
  // started with. Its size of 30 was set in the row above.
  EXPECT_EQ(Color3B(next->getSpans().back().color), Color3B(0, 0, 255));
  EXPECT_FLOAT_EQ(next->getSpans().back().fontSize, 30.0f);
  EXPECT_FLOAT_EQ(next->getContentSize().height, 30.0f);
}

// A picture file found missing is looked for again only once the files have changed.
TEST_F(ScrollViewTextParserTest, MissingPictureIsRememberedUntilTheFilesChange) {
  testenv::TempDir dir("textpic");
  engine::FileUtils::getInstance()->addSearchPath(dir.path(), true);
  parser.setWidth(200);
  // Parses afresh on each call, so a result can change only through what the file layer reports.
  // An empty string means there is a picture row without a texture, which the marker text keeps
  // apart from having no picture row at all.
  auto shownFile = [&] {
    const auto rows = parser.parse("<image=news/late.png data=x>");
    auto* image = rows.empty() ? nullptr : dynamic_cast<engine::ui::ImageView*>(rows.back());
    return image ? image->getTextureFile() : std::string("no picture row");
  };
  // This first look finds no file, and it is the miss that has to be remembered.
  EXPECT_EQ(shownFile(), "");
  std::filesystem::create_directories(dir / "news");
  std::filesystem::copy_file(std::string(TARVO_WIDGET_TEST_DATA) + "/tiny.png", dir / "news/late.png");
  // Put there behind the file layer's back: still taken as missing.
  EXPECT_EQ(shownFile(), "");
  // Tells the file layer that files have changed, which makes the next parse look for the picture
  // again.
  engine::FileUtils::noteChange();
  EXPECT_EQ(shownFile(), "news/late.png");
}

TEST_F(ScrollViewTextParserTest, ColourAndSizeTagValues) {
  struct ColorCase {
    const char* tag;
    Color3B color;
  };
  // Components are cut to a byte, not clamped: 300 becomes 300 - 256 = 44, -1 becomes 255 and 256
  // becomes 0. An unknown name, a wrong number of components or one that is no number gives the
  // default colour.
  const std::vector<ColorCase> colors = {
      {"<color=red>", Color3B(255, 0, 0)},        {"<color=orange>", Color3B(255, 127, 0)},
      {"<color=gray>", Color3B(166, 166, 166)},   {"<color=(300,0,0)>", Color3B(44, 0, 0)},
      {"<color=(-1,0,256)>", Color3B(255, 0, 0)}, {"<color=(1,2,3)>", Color3B(1, 2, 3)},
      {"<color=default>", kDefaultColor},         {"<color=(1,2)>", kDefaultColor},
      {"<color=(1,2,x)>", kDefaultColor},         {"<color=(1,2,3,4)>", kDefaultColor},
      {"<color=purple>", kDefaultColor},          {"<color=()>", kDefaultColor},
  };
  parser.setWidth(200);
  for (const ColorCase& c : colors) {
    SCOPED_TRACE(c.tag);
    parser.clearFont();
    const auto rows = parser.parse(std::string(c.tag) + "a");
    ASSERT_EQ(rows.size(), 1u);
    Label* label = firstShownLabel(rows[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(Color3B(label->getTextColor()), c.color);
  }

  struct SizeCase {
    const char* tag;
    float size;
  };
  // Sizes are held between 4 and 200, and a value that is no number ends at the lower limit.
  const std::vector<SizeCase> sizes = {
      {"<size=32>", 32}, {"<size=default>", 20}, {"<size=100000>", 200}, {"<size=-5>", 4}, {"<size=abc>", 4},
  };
  for (const SizeCase& c : sizes) {
    SCOPED_TRACE(c.tag);
    parser.clearFont();
    // Moves the current size away from the 20 given to the constructor. "default" must then bring
    // back 20, which shows that it does more than leave the size alone.
    parser.setFontSize(24);
    Label* label = firstShownLabel(parser.parse(std::string(c.tag) + "a")[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), c.size);
  }
}

TEST_F(ScrollViewTextParserTest, StyleCarriesOverUntilClearFont) {
  parser.setWidth(200);
  // The rows are of no interest here; the call is made for the style it leaves behind in the
  // parser.
  parser.parse("<color=red><size=30><halign=center>a");
  Label* carried = firstShownLabel(parser.parse("b")[0]);
  EXPECT_EQ(Color3B(carried->getTextColor()), Color3B(255, 0, 0));
  EXPECT_FLOAT_EQ(carried->getSystemFontSize(), 30.0f);
  // 1 stands for centred here, and 0 further down for left.
  EXPECT_EQ(parser.getHorizontalAlign(), 1);
  parser.clearFont();
  Label* fresh = firstShownLabel(parser.parse("c")[0]);
  EXPECT_EQ(Color3B(fresh->getTextColor()), kDefaultColor);
  EXPECT_FLOAT_EQ(fresh->getSystemFontSize(), 20.0f);
  EXPECT_EQ(parser.getHorizontalAlign(), 0);
}

TEST_F(ScrollViewTextParserTest, ImageDataMapCollectsTappablePicturesUntilCleared) {
  cacheUrl("http://img/b.png");
  parser.setWidth(200);
  // Text before a picture forms a row of its own even when empty, so the picture is at index 1 of
  // the rows.
  const auto first = parser.parse("<image=pic.png data=web|http://x/>");
  const auto second = parser.parse("<dimage=http://img/b.png|10|20 data=scene|shop><image=pic.png data=>");
  auto map = parser.getImageDataMap();
  // Three pictures were parsed, but the one with empty tap data is not entered. The size is
  // checked before the lookups below, as the index operator would add an entry for a missing key.
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(map[first[1]], "web|http://x/");
  EXPECT_EQ(map[second[1]], "scene|shop");
  // The map keeps its pictures alive after the rows' frame is over.
  step();
  EXPECT_EQ(describe(first[1], map), "[pic.png]:web|http://x/");
  parser.clearImageDataMap();
  EXPECT_TRUE(parser.getImageDataMap().empty());
}

TEST_F(ScrollViewTextParserTest, ParseSimpleCutsLongTextsAfterWholeLines) {
  parser.setWidth(300);
  std::string text;
  // 99 characters and a newline make 100 bytes a line and 10000 in all. A label takes 40 whole
  // lines, 4000 bytes, which leaves 2000 for the third.
  for (int i = 0; i < 100; ++i) text += std::string(99, 'x') + "\n";
  const auto rows = parser.parseSimple(text);
  ASSERT_EQ(rows.size(), 3u);
  const std::vector<size_t> lengths = {4000, 4000, 2000};
  for (size_t i = 0; i < rows.size(); ++i) {
    auto* label = static_cast<Label*>(rows[i]);
    EXPECT_EQ(label->getString().size(), lengths[i]);
    EXPECT_EQ(label->getString().back(), '\n');
    // The label gets the wrap width as its own dimension, so it holds many lines where parse would
    // return a row for each.
    EXPECT_FLOAT_EQ(label->getDimensions().width, 300.0f);
  }
  // Tags are text here; an empty text is one blank.
  EXPECT_EQ(static_cast<Label*>(parser.parseSimple("<size=40>a")[0])->getString(), "<size=40>a");
  EXPECT_EQ(static_cast<Label*>(parser.parseSimple("")[0])->getString(), " ");
}

TEST_F(ScrollViewTextParserTest, ImagePathListStaysInsideEachTag) {
  struct PathCase {
    const char* name;
    std::string text;
    std::vector<std::string> paths;
  };
  // A path has to end within its own tag: in "tag without data" the first path must not run on to
  // the data of the second tag. A path that climbs above its root, such as a/../../b.png, is left
  // out, and the good one after it is still found.
  const std::vector<PathCase> cases = {
      {"two tags in order", "x<image=news/a.png data=1>y<image=news/b.png data=>z", {"news/a.png", "news/b.png"}},
      {"tag without data", "<image=a.png> and <image=b.png data=x>", {"a.png", "b.png"}},
      {"unclosed tag", "<image=a.png data=", {}},
      {"downloaded pictures are not files", "<dimage=http://a|1|1 data=>", {}},
      {"paths leaving the root",
       "<image=../a.png data=><image=/a.png data=><image=a/../../b.png data=><image=ok.png data=>",
       {"ok.png"}},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(parser.parseToImageFilePathList(c.text), c.paths);
  }
}

namespace {

// Fixed advances, zero for a zero-width space, counting every glyph measured.
class CountingMetrics : public engine::FontMetrics {
 public:
  // Counts each request for a glyph's width, which is the work that the limit in the test below is
  // set on. U+200B is the zero-width space, written there as the bytes E2 80 8B.
  float advance(char32_t codepoint, float fontSize) const override {
    ++calls;
    return codepoint == 0x200B ? 0.0f : fixed_.advance(codepoint, fontSize);
  }
  float lineHeight(float fontSize) const override { return fixed_.lineHeight(fontSize); }
  // Mutable because advance is const in the base class.
  mutable long calls = 0;

 private:
  engine::FixedAdvanceFontMetrics fixed_;
};

std::string repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

}  // namespace

// A long row is measured glyph by glyph once, not again for every character added to it.
TEST_F(ScrollViewTextParserTest, LongRowsAreMeasuredInLinearTime) {
  // The number of visible or zero-width characters in each case; the one with tags has n / 2 pairs
  // of two.
  const int n = 3000;
  struct Case {
    const char* name;
    std::string text;
    size_t rows;
  } cases[] = {
      {"zero-width characters", repeated("\xE2\x80\x8B", n), 1},
      {"a row wider than the view", repeated("a", n), 1},
      {"wrapped rows", repeated("a", n), static_cast<size_t>(n / 10)},
      {"tags between characters", repeated("<color=red>a<color=blue>b", n / 2), 1},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new counter for each case, installed before the parse so that it sees all the measuring.
    auto metrics = std::make_shared<CountingMetrics>();
    engine::Label::setSystemFontMetrics(metrics);
    parser.clearFont();
    // Cases that expect one row get a width they can't fill. The other wraps at 200 / 20 = 10
    // characters, which gives 300 rows.
    parser.setWidth(c.rows == 1 ? 1e9f : 200.0f);
    EXPECT_EQ(parser.parse(c.text).size(), c.rows);
    // Allows four measurements a character, 12000 in all. Measuring the row again for each added
    // character would take about n x n / 2, or 4.5 million.
    EXPECT_LE(metrics->calls, 4L * n);
  }
}
