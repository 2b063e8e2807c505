// Long lists in the menu list view, in a running scene: setting 6,400 news rows (and a 4-column grid of
// as many cells) next to ten lists of 640, and freeing them the same way (list_free_6400: the time to free
// one list of 6,400 rows against the time to free ten lists of 640, all ten built before the first is
// freed). Linear growth gives 1.
#include <cstdio>
#include <string>
#include <vector>

#include "App/AppRegistry.h"
#include "Base/Log.h"
#include "BenchRatio.h"
#include "Core/GameCSLoader.h"
#include "Engine/AutoreleasePool.h"
#include "Engine/Director.h"
#include "Engine/GLView.h"
#include "Engine/Scene.h"
#include "Widget/List/InformationListItemButtonNode.h"
#include "Widget/List/ScrollViewNode.h"

namespace {

const char* const LIST_LAYOUT = "layer/bg/LayerBgCommonList.csb";
const char* const ROW_LAYOUT = "node/button/NodeButtonListItemInformation.csb";
const int ROWS = 6400;

engine::Scene* g_scene = nullptr;

ScrollViewNode* newList() {
  auto* list = GameCSLoader::createNode<ScrollViewNode*>(LIST_LAYOUT);
  if (list) g_scene->addChild(list);
  return list;
}

// What a list scene does: a row from its layout per entry, set into its cell; then the frame that
// shows it places the cells.
void fill(ScrollViewNode* list, int cells, int columns) {
  list->setCellSize(columns == 1 ? 550.0f : 140.0f, 100.0f);
  list->setColumnNum(columns);
  for (int i = 0; i < cells; ++i) {
    auto* row = GameCSLoader::createNode<InformationListItemButtonNode*>(ROW_LAYOUT);
    row->setSubject("お知らせ " + std::to_string(i));
    list->setContent(i / columns, i % columns, row);
  }
  list->getContentList().front()->getPosition();
  engine::AutoreleasePool::getInstance()->drain();
}

void drop(ScrollViewNode* list) {
  list->removeFromParent();
  engine::AutoreleasePool::getInstance()->drain();
}

// Setting: one list of all the cells against ten lists of a tenth, each freed untimed.
bench::Ratio setting(int columns, int rounds) {
  auto large = [&] {
    ScrollViewNode* list = newList();
    const double ms = bench::timeMs([&] { fill(list, ROWS, columns); });
    drop(list);
    return ms;
  };
  auto small = [&] {
    double ms = 0.0;
    for (int i = 0; i < 10; ++i) {
      ScrollViewNode* list = newList();
      ms += bench::timeMs([&] { fill(list, ROWS / 10, columns); });
      drop(list);
    }
    return ms;
  };
  return bench::measureTimed(large, small, rounds);
}

// Freeing: the filled lists leave the scene and go, filled untimed. The ten small lists are all filled
// before any is freed, as the one large list is: freeing one just filled would find its rows still in the
// processor's cache, which the large list's rows no longer are.
bench::Ratio freeing(int rounds) {
  auto large = [] {
    ScrollViewNode* list = newList();
    fill(list, ROWS, 1);
    return bench::timeMs([&] { drop(list); });
  };
  auto small = [] {
    std::vector<ScrollViewNode*> lists;
    for (int i = 0; i < 10; ++i) {
      lists.push_back(newList());
      fill(lists.back(), ROWS / 10, 1);
    }
    double ms = 0.0;
    for (ScrollViewNode* list : lists) ms += bench::timeMs([&] { drop(list); });
    return ms;
  };
  return bench::measureTimed(large, small, rounds);
}

}  // namespace

int main() {
  engine::setLogSink([](const std::string&) {});
  auto* director = engine::Director::getInstance();
  director->setOpenGLView(engine::GLView::createWithRect("bench", engine::Rect(0, 0, 640, 1136)));
  g_scene = engine::Scene::create();
  director->runWithScene(g_scene);
  director->mainLoop(1.0f / 60.0f);
  GameCSLoader::initialize();
  AppRegistry::registerReaders();
  ScrollViewNode* probe = newList();
  if (!probe) {
    bench::printFigure("list", "no list layout");
    return 0;
  }
  drop(probe);
  bench::printGoal("list_rows_6400", setting(1, 5), 1.2);
  bench::printGoal("grid_cells_6400", setting(4, 5), 1.2);
  bench::printGoal("list_free_6400", freeing(5), 1.2);
  GameCSLoader::finalize();
  director->reset();
  return 0;
}
