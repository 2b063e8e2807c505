// A long news text with mark-up parsed into rows and laid out in the scrolling text view with the system
// font, next to FreeType alone with an advance cache (as the view keeps one, each glyph is loaded once per
// process) under a plain hand-written reading of the same mark-up: tags read, characters decoded and
// measured, rows broken at the view's width and kept with their coloured runs, no nodes; the same for a
// row of many tags; then inputs that used to
// grow with the square of a row's length, and the cost of appending one row to a full view and of
// clearing it.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "App/AppRegistry.h"
#include "Base/Log.h"
#include "BenchRatio.h"
#include "Core/GameCSLoader.h"
#include "Engine/AutoreleasePool.h"
#include "Engine/FreeTypeFontMetrics.h"
#include "Engine/TextLayout.h"
#include "UI/ScrollView.h"
#include "Widget/Text/ScrollViewTextParser.h"
#include "Widget/Text/TextScrollViewNode.h"

namespace {

// About `chars` characters of Japanese news with colours, sizes, centred headings, pictures and blank lines.
std::string makeNewsText(size_t chars) {
  const std::string sentence = "本日より期間限定イベント「星降る夜の決闘」を開催いたします。報酬カードを手に入れよう！";
  const std::string latin = "Event period: 12/26 15:00 - 01/09 14:59 (JST). ";
  std::string text;
  int block = 0;
  while (engine::TextLayout::utf8Length(text) < chars) {
    text += "<halign=center><size=28><color=orange>■ お知らせ " + std::to_string(++block) + "<size=default>\n";
    text += "<halign=left><color=default>";
    for (int i = 0; i < 4; ++i) text += sentence + (i % 2 ? latin : "") + "\n";
    text += "<color=(255,80,80)>※詳しくはこちら<color=default>\n";
    text += "<image=images/news/banner_" + std::to_string(block % 5) + ".png data=scene|pack|" + std::to_string(block) +
            ">\n\n";
  }
  return text;
}

// FreeType by itself: each character's glyph from the first font of the system chain that has it, its
// advance kept after the first load.
class RawFreeType {
 public:
  RawFreeType() {
    FT_Init_FreeType(&library_);
    for (const char* path :
         {engine::FreeTypeFontMetrics::LATIN_FONT_PATH, engine::FreeTypeFontMetrics::DEFAULT_FONT_PATH}) {
      FT_Face face = nullptr;
      if (FT_New_Face(library_, path, 0, &face) == 0) {
        FT_Select_Charmap(face, FT_ENCODING_UNICODE);
        FT_Set_Char_Size(face, 0, 22 * 64, 72, 72);
        faces_.push_back(face);
      }
    }
  }
  ~RawFreeType() {
    for (FT_Face face : faces_) FT_Done_Face(face);
    FT_Done_FreeType(library_);
  }
  bool ready() const { return !faces_.empty(); }

  // A row of mark-up laid out by hand: its bytes, and its runs of one colour and size with their place.
  struct Run {
    size_t begin = 0;
    size_t length = 0;
    uint32_t color = 0;
    float size = 0.0f;
    float x = 0.0f;
    float width = 0.0f;
  };
  struct Row {
    std::string text;
    std::vector<Run> runs;
  };

  // The work the view's parser does, written plainly: decode the UTF-8, read the tags (colours, sizes,
  // alignments, pictures), measure each character at its size from the advance cache (advances are
  // unhinted, so they scale with the size), break rows at the width or a line break, and keep each row's
  // text with its runs.
  size_t layout(const std::string& text, float width, std::vector<Row>& rows) const {
    rows.clear();
    Row row;
    Run run;
    uint32_t color = 0xFFFFFF;
    float size = 22.0f;
    float x = 0.0f;
    auto closeRun = [&] {
      run.length = row.text.size() - run.begin;
      row.runs.push_back(run);
      x += run.width;
      run = Run{row.text.size(), 0, color, size, x, 0.0f};
    };
    auto closeRow = [&] {
      closeRun();
      rows.push_back(std::move(row));
      row = Row{};
      x = 0.0f;
      run = Run{0, 0, color, size, 0.0f, 0.0f};
    };
    run = Run{0, 0, color, size, 0.0f, 0.0f};
    size_t nextClose = text.find('>');
    for (size_t i = 0; i < text.size();) {
      const unsigned char lead = static_cast<unsigned char>(text[i]);
      if (lead == '\n') {
        if (row.text.size() == run.begin) row.text += ' ';
        closeRow();
        ++i;
        continue;
      }
      if (lead == '<') {
        // One search serves every "<" before the next ">".
        if (nextClose != std::string::npos && nextClose < i) nextClose = text.find('>', i);
        const size_t close = nextClose;
        if (close != std::string::npos) {
          const std::string_view tag(text.data() + i + 1, close - i - 1);
          const size_t eq = tag.find('=');
          const std::string_view name = tag.substr(0, eq);
          const std::string_view value = eq == std::string_view::npos ? std::string_view() : tag.substr(eq + 1);
          i = close + 1;
          if (name == "color") {
            uint32_t next = 0xFFFFFF;
            if (value == "red")
              next = 0xFF0000;
            else if (value == "blue")
              next = 0x0000FF;
            else if (value == "orange")
              next = 0xFF7F00;
            else if (!value.empty() && value.front() == '(')
              next = static_cast<uint32_t>(std::atoi(value.data() + 1));
            if (next != color) {
              closeRun();
              color = next;
              run.color = color;
            }
          } else if (name == "size") {
            const float next = value == "default" ? 22.0f : static_cast<float>(std::atoi(std::string(value).c_str()));
            if (next != size) {
              closeRun();
              size = next;
              run.size = size;
            }
          } else if (name == "halign" || name == "image") {
            closeRow();
          }
          continue;
        }
      }
      size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      length = std::min(length, text.size() - i);
      char32_t c = length == 1 ? lead : lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
      for (size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
      const float advance = this->advance(c) * size / 22.0f;
      if (x + run.width + advance > width && !(row.text.empty() && x == 0.0f)) {
        closeRow();
        continue;
      }
      row.text.append(text, i, length);
      run.width += advance;
      i += length;
    }
    if (row.text.size() > run.begin) closeRun();
    if (!row.runs.empty()) rows.push_back(std::move(row));
    return rows.size();
  }

  float advance(char32_t c) const {
    auto known = advances_.find(c);
    if (known != advances_.end()) return known->second;
    FT_Face pick = faces_.back();
    FT_UInt index = 0;
    for (FT_Face face : faces_) {
      index = FT_Get_Char_Index(face, c);
      if (index != 0) {
        pick = face;
        break;
      }
    }
    float advance = 0.0f;
    if (FT_Load_Glyph(pick, index, FT_LOAD_DEFAULT | FT_LOAD_NO_HINTING) == 0)
      advance = static_cast<float>(pick->glyph->advance.x) / 64.0f;
    advances_.emplace(c, advance);
    return advance;
  }

 private:
  mutable std::unordered_map<char32_t, float> advances_;
  FT_Library library_ = nullptr;
  std::vector<FT_Face> faces_;
};

TextScrollViewNode* makeView() {
  auto* view = GameCSLoader::createNode<TextScrollViewNode*>("node/widget/NodeWidgetTextScrollView.csb");
  if (!view) return nullptr;
  view->retain();
  view->resize(engine::Size(600, 800));
  return view;
}

// What the news window does with one article: clear, add at the front, show the head.
void showArticle(TextScrollViewNode* view, const std::string& text) {
  view->clear();
  view->addTextToFront(text, false);
  view->head();
  engine::AutoreleasePool::getInstance()->drain();
}

void textGoal(TextScrollViewNode* view, const RawFreeType& raw, const std::string& name, const std::string& once,
              const std::string& tenfold, double bound) {
  size_t sink = 0;
  std::vector<RawFreeType::Row> rows;
  const float width = view->getScrollArea()->getContentSize().width;
  const bench::Ratio r1 =
      bench::measure([&] { showArticle(view, once); }, [&] { sink += raw.layout(once, width, rows); }, 9);
  const bench::Ratio r10 =
      bench::measure([&] { showArticle(view, tenfold); }, [&] { sink += raw.layout(tenfold, width, rows); }, 3);
  if (bound > 0) {
    bench::printGoal(name, r1, bound);
    bench::printTenfold(name, r1, r10);
  } else {
    // Few shown characters: only the growth tells.
    std::printf("%s figure ours %.3f ms, at 10 times the text %.3f ms (x%.1f)\n", name.c_str(), r1.oursMs, r10.oursMs,
                r1.oursMs > 0 ? r10.oursMs / r1.oursMs : 0.0);
  }
  if (sink == 1) std::puts("");
}

std::string repeat(const std::string& piece, size_t times) {
  std::string text;
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// A view holding `rows` rows of a duel log.
TextScrollViewNode* makeLog(int rows) {
  TextScrollViewNode* view = makeView();
  if (!view) return nullptr;
  view->addTextToBack(repeat("ログの行です。\n", static_cast<size_t>(rows - 1)) + "ログの行です。", false);
  engine::AutoreleasePool::getInstance()->drain();
  return view;
}

// One row appended at the back of a log of 10,000 rows next to one of 1,000 rows, alternately.
void appendGoal() {
  TextScrollViewNode* small = makeLog(1000);
  TextScrollViewNode* large = makeLog(10000);
  if (!small || !large) return;
  const bench::Ratio r = bench::measure([&] { large->addTextToBack("新しい行", false); },
                                        [&] { small->addTextToBack("新しい行", false); }, 301);
  engine::AutoreleasePool::getInstance()->drain();
  std::printf("textview_append_row ratio %.2f bound 1.5\n", r.ratio);
  std::printf("textview_append_row figure %.4f ms with 1000 rows, %.4f ms with 10000 rows\n", r.referenceMs, r.oursMs);
  small->release();
  large->release();
}

// Clearing a log of `rows` rows, the median of a few.
double clearMs(int rows) {
  std::vector<double> times;
  for (int i = 0; i < 3; ++i) {
    TextScrollViewNode* view = makeLog(rows);
    if (!view) return 0.0;
    times.push_back(bench::timeMs([&] { view->clear(); }));
    view->release();
  }
  return bench::median(times);
}

}  // namespace

int main() {
  engine::setLogSink([](const std::string&) {});  // the banners are not on this machine
  AppRegistry::registerReaders();
  TextScrollViewNode* view = makeView();
  RawFreeType raw;
  if (!view || !raw.ready()) {
    bench::printFigure("textview", "no text view layout or no system font");
    return 0;
  }
  textGoal(view, raw, "textview_news_20000", makeNewsText(20000), makeNewsText(200000), 5.0);
  // Inputs that used to re-measure a whole row per character or per tag.
  textGoal(view, raw, "textview_zero_width_row", repeat("\u200b", 2000), repeat("\u200b", 20000), 0);
  textGoal(view, raw, "textview_tag_row", repeat("<color=red>赤<color=blue>青", 1000),
           repeat("<color=red>赤<color=blue>青", 10000), 5.0);
  textGoal(view, raw, "textview_tags_in_row", repeat("<color=red><color=blue>", 1000),
           repeat("<color=red><color=blue>", 10000), 0);
  textGoal(view, raw, "textview_unclosed_tags", repeat("<size=", 2000) + "a", repeat("<size=", 20000) + "a", 0);
  appendGoal();
  const double small = clearMs(1000);
  const double large = clearMs(10000);
  std::printf("textview_clear figure %.3f ms with 1000 rows, %.3f ms with 10000 rows (x%.1f)\n", small, large,
              small > 0 ? large / small : 0.0);
  view->release();
  GameCSLoader::finalize();
  return 0;
}
