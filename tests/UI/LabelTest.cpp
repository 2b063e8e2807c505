#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/BMFontMetrics.h"
#include "Engine/EngineTest.h"
#include "Engine/FreeTypeFontMetrics.h"
#include "Engine/Label.h"
#include "Engine/TextLayout.h"

using engine::FixedAdvanceFontMetrics;
using engine::Label;
using engine::TextLayout;

namespace {

std::vector<std::string> lineTexts(const std::vector<engine::TextLine>& lines) {
  std::vector<std::string> out;
  for (const auto& line : lines) out.push_back(line.text);
  return out;
}

}  // namespace

TEST(FreeTypeFontMetricsTest, MeasuresLatinAndJapaneseGlyphsOfTheSystemFont) {
  auto metrics = engine::FreeTypeFontMetrics::createSystemFont();
  ASSERT_NE(metrics, nullptr);
  EXPECT_TRUE(metrics->hasGlyph(U'i'));
  EXPECT_TRUE(metrics->hasGlyph(U'あ'));
  EXPECT_TRUE(metrics->hasGlyph(U'漢'));
  const float latin = metrics->advance(U'i', 20.0f);
  const float wide = metrics->advance(U'あ', 20.0f);
  EXPECT_GT(latin, 0.0f);
  // Kana are full width: about one em.
  EXPECT_NEAR(wide, 20.0f, 2.0f);
  EXPECT_LT(latin, wide);
  // Advances scale with the size.
  EXPECT_NEAR(metrics->advance(U'あ', 40.0f), 2.0f * wide, 1.0f);
  EXPECT_GT(metrics->lineHeight(20.0f), 20.0f * 0.9f);
}

TEST(FreeTypeFontMetricsTest, MissingFontFileGivesNull) {
  EXPECT_EQ(engine::FreeTypeFontMetrics::create("/nonexistent/font.ttf"), nullptr);
}

TEST(TextLayoutTest, WrapsAtBlanksBetweenCjkCharactersAndKeepsClosingMarksOffLineStarts) {
  const FixedAdvanceFontMetrics metrics;  // every glyph 10 wide at size 10
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"hello world", 0.0f, {"hello world"}},
      {"hello world", 50.0f, {"hello", "world"}},
      {"hello big world", 90.0f, {"hello big", "world"}},
      {"abcdefgh", 30.0f, {"abc", "def", "gh"}},
      {"a\nb", 100.0f, {"a", "b"}},
      {"a\n\nb", 100.0f, {"a", "", "b"}},
      {"あいうえおかきく", 50.0f, {"あいうえお", "かきく"}},
      {"あいうえ。お", 40.0f, {"あいう", "え。お"}},
      {"カードを「引く」", 50.0f, {"カードを", "「引く」"}},
      {"", 50.0f, {""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lineTexts(TextLayout::wrap(c.text, metrics, 10.0f, c.width)), c.lines) << c.text << " @" << c.width;
  }
}

TEST(TextLayoutTest, Utf8HelpersCountAndCutWholeCharacters) {
  EXPECT_EQ(TextLayout::utf8Length("aあ漢b"), 4u);
  EXPECT_EQ(TextLayout::utf8Prefix("aあ漢b", 2), "aあ");
  EXPECT_EQ(TextLayout::utf8Prefix("ab", 5), "ab");
  EXPECT_EQ(TextLayout::encodeUtf8(TextLayout::decodeUtf8("カード😀")), "カード😀");
  // A cut byte sequence decodes to the replacement character instead of reading past the end.
  EXPECT_EQ(TextLayout::decodeUtf8(std::string("a\xE3\x81", 3)), (std::u32string{U'a', 0xFFFD, 0xFFFD}));
}

class LabelTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Label::setSystemFontMetrics(std::make_shared<FixedAdvanceFontMetrics>(0.5f, 1.25f));
  }
  void TearDown() override {
    Label::setSystemFontMetrics(nullptr);
    EngineTest::TearDown();
  }
};

TEST_F(LabelTest, SizeFollowsTheTextOrTheFixedDimensions) {
  Label* label = Label::createWithSystemFont("abcd", "", 20.0f);
  EXPECT_EQ(label->getContentSize(), engine::Size(40.0f, 25.0f));
  label->setString("ab\nabcdef");
  EXPECT_EQ(label->getStringNumLines(), 2);
  EXPECT_EQ(label->getContentSize(), engine::Size(60.0f, 50.0f));
  label->setDimensions(35.0f, 0.0f);  // three glyphs per line
  EXPECT_EQ(label->getStringNumLines(), 3);
  EXPECT_EQ(label->getContentSize(), engine::Size(35.0f, 75.0f));
  label->setDimensions(35.0f, 100.0f);
  EXPECT_EQ(label->getContentSize(), engine::Size(35.0f, 100.0f));
  label->setString("");
  label->setDimensions(0.0f, 0.0f);
  EXPECT_EQ(label->getContentSize(), engine::Size::ZERO);
}

TEST_F(LabelTest, LinesAreAlignedInsideTheLabel) {
  Label* label =
      Label::createWithSystemFont("ab\nabcdef", "", 20.0f, engine::Size::ZERO, engine::TextHAlignment::CENTER);
  EXPECT_FLOAT_EQ(label->getLineOffsetX(0), 20.0f);
  label->setHorizontalAlignment(engine::TextHAlignment::RIGHT);
  EXPECT_FLOAT_EQ(label->getLineOffsetX(0), 40.0f);
  EXPECT_FLOAT_EQ(label->getLineOffsetX(1), 0.0f);
}

TEST_F(LabelTest, SystemFontLabelsMeasureWithFreeTypeByDefault) {
  Label::setSystemFontMetrics(nullptr);
  Label* narrow = Label::createWithSystemFont("iiii", "", 20.0f);
  Label* wide = Label::createWithSystemFont("ああああ", "", 20.0f);
  EXPECT_GT(narrow->getContentSize().width, 0.0f);
  EXPECT_LT(narrow->getContentSize().width, wide->getContentSize().width);
}

// The text view measures its runs as it reads them: the label must come out as if it had measured them.
TEST_F(LabelTest, AMeasuredStringLaysOutAsSetStringDoes) {
  Label::setSystemFontMetrics(nullptr);
  const auto metrics = Label::getSystemFontMetrics();
  for (const std::string& text : {std::string(""), std::string(" "), std::string("News 12/26"),
                                 std::string("期間限定イベント「星降る夜」"), std::string("a\xE3\x81z\x80\x80"),
                                 std::string("\xC0\x80\xE0\x80\x80\xF0\x80\x80\x80"), std::string("\xF0\x9F\x83\x8F")}) {
    EXPECT_EQ(TextLayout::isCanonicalUtf8(text), TextLayout::encodeUtf8(TextLayout::decodeUtf8(text)) == text) << text;
    float width = 0.0f;
    for (char32_t c : TextLayout::decodeUtf8(text)) width += metrics->advance(c, 22.0f);
    Label* measured = Label::createWithSystemFont("", "", 22.0f);
    measured->setMeasuredString(text, width);
    Label* laidOut = Label::createWithSystemFont(text, "", 22.0f);
    EXPECT_EQ(measured->getContentSize(), laidOut->getContentSize()) << text;
    EXPECT_EQ(lineTexts(measured->getLines()), lineTexts(laidOut->getLines())) << text;
    ASSERT_EQ(measured->getLines().size(), laidOut->getLines().size()) << text;
    for (size_t i = 0; i < measured->getLines().size(); ++i)
      EXPECT_EQ(measured->getLines()[i].width, laidOut->getLines()[i].width) << text;
  }
  // A label that wraps measures for itself.
  Label* wrapping = Label::createWithSystemFont("", "", 22.0f, engine::Size(30.0f, 0.0f));
  wrapping->setMeasuredString("ああああ", 1.0f);
  EXPECT_GT(wrapping->getStringNumLines(), 1);
}

TEST_F(LabelTest, BitmapFontsUseTheirDescription) {
  auto metrics = engine::BMFontMetrics::parse(
      "info face=\"Loaded\" size=24\ncommon lineHeight=30 base=24\nchar id=48 x=0 y=0 width=12 xadvance=14\n"
      "char id=49 x=0 y=0 width=8 xadvance=9\n");
  ASSERT_NE(metrics, nullptr);
  EXPECT_FLOAT_EQ(metrics->advance(U'0', 0.0f), 14.0f);
  EXPECT_FLOAT_EQ(metrics->advance(U'1', 0.0f), 9.0f);
  EXPECT_FLOAT_EQ(metrics->getLineHeight(), 30.0f);
  EXPECT_EQ(engine::BMFontMetrics::parse("no glyphs here"), nullptr);

  // A missing description still gives a usable label.
  Label* label = Label::createWithBMFont("fonts/missing.fnt", "120");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "120");
  EXPECT_GT(label->getContentSize().width, 0.0f);
}
