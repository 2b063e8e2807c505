// Parsing a long news text with mark-up into rows and laying it out in the scrolling text view, measured
// with the system font as on a device.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Base/Log.h"
#include "Core/GameCSLoader.h"
#include "Engine/AutoreleasePool.h"
#include "Engine/Label.h"
#include "Engine/TextLayout.h"
#include "Widget/ScrollViewTextParser.h"
#include "Widget/TextScrollViewNode.h"

namespace {

// About 20,000 characters of Japanese news with colours, sizes, centred headings, pictures and blank lines.
std::string makeNewsText() {
  const std::string sentence = "本日より期間限定イベント「星降る夜の決闘」を開催いたします。報酬カードを手に入れよう！";
  const std::string latin = "Event period: 12/26 15:00 - 01/09 14:59 (JST). ";
  std::string text;
  int block = 0;
  while (engine::TextLayout::utf8Length(text) < 20000) {
    text += "<halign=center><size=28><color=orange>■ お知らせ " + std::to_string(++block) + "<size=default>\n";
    text += "<halign=left><color=default>";
    for (int i = 0; i < 4; ++i) text += sentence + (i % 2 ? latin : "") + "\n";
    text += "<color=(255,80,80)>※詳しくはこちら<color=default>\n";
    text += "<image=images/news/banner_" + std::to_string(block % 5) + ".png data=scene|pack|" + std::to_string(block) +
            ">\n\n";
  }
  return text;
}

const std::string& newsText() {
  static const std::string text = makeNewsText();
  return text;
}

void BM_ParseNewsText(benchmark::State& state) {
  engine::setLogSink([](const std::string&) {});  // the banners are not on this machine
  ScrollViewTextParser parser(22, engine::Color3B::WHITE, engine::TextHAlignment::LEFT);
  parser.setWidth(560.0f);
  size_t rows = 0;
  for (auto _ : state) {
    parser.clearFont();
    parser.clearImageDataMap();
    rows = parser.parse(newsText()).size();
    parser.clearImageDataMap();
    engine::AutoreleasePool::getInstance()->drain();
  }
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["chars"] = static_cast<double>(engine::TextLayout::utf8Length(newsText()));
}
BENCHMARK(BM_ParseNewsText)->Unit(benchmark::kMillisecond);

void BM_ParseSimpleNewsText(benchmark::State& state) {
  ScrollViewTextParser parser(22, engine::Color3B::WHITE, engine::TextHAlignment::LEFT);
  parser.setWidth(560.0f);
  for (auto _ : state) {
    benchmark::DoNotOptimize(parser.parseSimple(newsText()).size());
    engine::AutoreleasePool::getInstance()->drain();
  }
}
BENCHMARK(BM_ParseSimpleNewsText)->Unit(benchmark::kMillisecond);

// What the news window does with one article: clear, add at the front, show the head.
void BM_TextViewNewsText(benchmark::State& state) {
  engine::setLogSink([](const std::string&) {});
  GameCSLoader::initialize();
  auto* view = GameCSLoader::createNode<TextScrollViewNode*>("node/widget/NodeWidgetTextScrollView.csb");
  if (!view) {
    state.SkipWithError("text view layout missing");
    return;
  }
  view->retain();
  view->resize(engine::Size(600, 800));
  for (auto _ : state) {
    view->clear();
    view->addTextToFront(newsText(), false);
    view->head();
    engine::AutoreleasePool::getInstance()->drain();
  }
  state.counters["height"] = view->getContentHeight();
  view->release();
  GameCSLoader::finalize();
}
BENCHMARK(BM_TextViewNewsText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
