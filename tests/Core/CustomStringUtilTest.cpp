#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/CustomStringUtil.h"

TEST(CustomStringUtilTest, ToInt) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"42", 42}, {" -7x", -7}, {"+12|3", 12}, {"007", 7}, {"", 0}, {"abc", 0},
               // Out of range reads as the nearest end, as a stream read does.
               {"2147483648", 2147483647}, {"-2147483648", -2147483647 - 1}, {"-99999999999999999999", -2147483647 - 1},
               {"+-5", 0}, {"- 5", 0}, {"+", 0}, {"\t\n 12", 12}, {"0x10", 0}};
  for (const Case& c : cases) EXPECT_EQ(CustomStringUtil::toInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(CustomStringUtilTest, Split) {
  using Pieces = std::vector<std::string>;
  struct Case {
    std::string text, delimiter;
    Pieces pieces;
  } cases[] = {
      {"a|b||c", "|", {"a", "b", "", "c"}},
      {"abc|", "|", {"abc", ""}},
      {"|abc", "|", {"", "abc"}},
      {"1-2", "-", {"1", "2"}},
      {"", ",", {""}},
      {"a::b:c", "::", {"a", "b:c"}},
      {"no delimiter", "|", {"no delimiter"}},
      // An empty delimiter would match everywhere; the text comes back whole.
      {"a|b", "", {"a|b"}},
      {"", "", {""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CustomStringUtil::split(c.text, c.delimiter), c.pieces)
        << '"' << c.text << "\" at \"" << c.delimiter << '"';
    const std::vector<std::string_view> views = CustomStringUtil::splitView(c.text, c.delimiter);
    EXPECT_EQ(Pieces(views.begin(), views.end()), c.pieces) << '"' << c.text << '"';
  }
}

TEST(CustomStringUtilTest, FillFirstPutsEachValueInOnceInOnePass) {
  using Fields = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    std::string format;
    Fields fields;
    std::string filled;
  } cases[] = {
      {"%s × %d", {{"%s", "Pack"}, {"%d", "3"}}, "Pack × 3"},
      // A value that holds a later placeholder stays as it is.
      {"%s × %d", {{"%s", "Pack %d off"}, {"%d", "3"}}, "Pack %d off × 3"},
      {"%s × %d", {{"%s", "%s"}, {"%d", "%s"}}, "%s × %s"},
      // Placeholders in any order of the format; only the first of each is filled.
      {"%d of %s, %s", {{"%s", "a"}, {"%d", "2"}}, "2 of a, %s"},
      {"no placeholder", {{"%s", "x"}}, "no placeholder"},
      {"%code%: %message%", {{"%code%", "-5"}, {"%message%", "%code%"}}, "-5: %code%"},
      {"", {{"%s", "x"}}, ""},
      {"%s", {{"", "x"}, {"%s", "y"}}, "y"},
  };
  for (const Case& c : cases) EXPECT_EQ(CustomStringUtil::fillFirst(c.format, c.fields), c.filled) << c.format;
}
