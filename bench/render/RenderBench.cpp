// One 640 x 1136 screen picture of home (its background, contents, header and footer from the shipped
// layouts), drawn as the picture option draws every screen. Prints one line:
//   render_home figure <ms per picture> ms per picture ...
// An optional argument saves the picture as a PNG at that path.
#include <cstdio>
#include <string>

#include "App/AppRegistry.h"
#include "Base/Log.h"
#include "BenchRatio.h"
#include "Core/GameCSLoader.h"
#include "Engine/AutoreleasePool.h"
#include "Engine/Director.h"
#include "Engine/GLView.h"
#include "Render/Renderer.h"
#include "Scene/Home/MainScene.h"

int main(int argc, char** argv) {
  engine::setLogSink([](const std::string&) {});  // no pictures ship: every missing file would be logged
  auto* director = engine::Director::getInstance();
  director->setOpenGLView(engine::GLView::createWithRect("bench", engine::Rect(0, 0, 640, 1136)));
  AppRegistry::registerReaders();
  // Built but not run: a running home would call the API server at once.
  MainScene* home = MainScene::create();
  if (!home) {
    std::printf("render_home figure -1 ms per picture (home could not be built)\n");
    return 1;
  }
  home->retain();

  engine::Renderer renderer(640, 1136);
  renderer.drawScene(home);  // the first picture also loads the fonts
  const int pictures = 50;
  auto drawAll = [&] {
    for (int i = 0; i < pictures; ++i) renderer.drawScene(home);
  };
  const double ms = bench::timeMs(drawAll) / pictures;
  std::printf("render_home figure %.2f ms per picture (640 x 1136, home from the shipped layouts, mean of %d)\n", ms,
              pictures);
  if (argc > 1) {
    std::string error;
    if (!renderer.writePng(argv[1], error)) std::fprintf(stderr, "cannot save %s: %s\n", argv[1], error.c_str());
  }
  home->release();
  director->reset();
  engine::AutoreleasePool::getInstance()->drain();
  GameCSLoader::finalize();
  return 0;
}
