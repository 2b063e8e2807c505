// One 640 x 1136 screen picture of a busy scene built from the shipped layouts (list background, text
// view with a long news text, page view, buttons and an open message window over them), drawn as the
// picture option draws every screen. Prints one line:
//   render_home figure <ms per picture> ms per picture ...
// An optional argument saves the last picture as a PNG at that path.
#include <chrono>
#include <cstdio>
#include <string>

#include "Base/Log.h"
#include "Core/GameCSLoader.h"
#include "Engine/AutoreleasePool.h"
#include "Engine/Director.h"
#include "Engine/GLView.h"
#include "Engine/Scene.h"
#include "Render/Renderer.h"
#include "Widget/MessageWindowLayer.h"
#include "Widget/TextScrollViewNode.h"

namespace {

std::string newsText() {
  std::string text;
  for (int i = 1; i <= 12; ++i) {
    text += "<halign=center><size=28><color=orange>■ お知らせ " + std::to_string(i) + "<size=default>\n";
    text += "<halign=left><color=default>本日より期間限定イベント「星降る夜の決闘」を開催いたします。"
            "Event period: 12/26 15:00 - 01/09 14:59 (JST).\n\n";
  }
  return text;
}

engine::Node* add(engine::Scene* scene, const std::string& path, const engine::Vec2& position, int z) {
  engine::Node* node = GameCSLoader::createNode<engine::Node*>(path);
  if (!node) return nullptr;
  node->setPosition(position);
  scene->addChild(node, z);
  return node;
}

}  // namespace

int main(int argc, char** argv) {
  engine::setLogSink([](const std::string&) {});  // no pictures ship: every missing file would be logged
  auto* director = engine::Director::getInstance();
  director->setOpenGLView(engine::GLView::createWithRect("bench", engine::Rect(0, 0, 640, 1136)));
  GameCSLoader::initialize();
  engine::Scene* scene = engine::Scene::create();
  director->runWithScene(scene);
  director->mainLoop(1.0f / 60);

  add(scene, "layer/bg/LayerBgCommonList.csb", engine::Vec2::ZERO, 0);
  if (auto* view = dynamic_cast<TextScrollViewNode*>(add(scene, "node/widget/NodeWidgetTextScrollView.csb",
                                                         engine::Vec2(20, 300), 10))) {
    view->resize(engine::Size(600, 700));
    view->addTextToFront(newsText(), false);
    view->head();
  }
  add(scene, "node/widget/NodeWidgetPageView.csb", engine::Vec2(20, 40), 10);
  for (int i = 0; i < 3; ++i) add(scene, "node/button/NodeButtonMission.csb", engine::Vec2(120 + 200 * i, 1060), 10);
  auto* window = GameCSLoader::createNode<MessageWindowLayer*>(MessageWindowLayer::CSB_FILE_PATH);
  if (window) {
    scene->addChild(window, 1210);
    window->setText("デッキを保存しました。\nThe deck has been saved.");
    window->open();
  }
  for (int i = 0; i < 20; ++i) director->mainLoop(1.0f / 60);

  engine::Renderer renderer(640, 1136);
  renderer.drawScene(scene);  // the first picture also decodes and loads the fonts
  const int pictures = 30;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < pictures; ++i) renderer.drawScene(director->getRunningScene());
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / pictures;
  std::printf("render_home figure %.2f ms per picture (640 x 1136, busy scene from shipped layouts, %d pictures)\n", ms,
              pictures);
  if (argc > 1) {
    std::string error;
    if (!renderer.writePng(argv[1], error)) std::fprintf(stderr, "cannot save %s: %s\n", argv[1], error.c_str());
  }
  director->reset();
  engine::AutoreleasePool::getInstance()->drain();
  GameCSLoader::finalize();
  return 0;
}
