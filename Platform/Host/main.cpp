// Desktop host: launches the application headless and runs its frame loop for a number of frames.
//   tarvo [--frames N] [--width W --height H] [--pictures DIR]
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Core/AppDelegate.h"  // the executable entry is the one place outside Classes/ that starts the game
#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "Engine/TransitionScene.h"
#include "Host/Host.h"

int main(int argc, char** argv) {
  int frames = 600;
  float width = 640, height = 1136;
  const char* pictures = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::atoi(argv[++i]);
    if (std::strcmp(argv[i], "--width") == 0 && i + 1 < argc) width = static_cast<float>(std::atof(argv[++i]));
    if (std::strcmp(argv[i], "--height") == 0 && i + 1 < argc) height = static_cast<float>(std::atof(argv[++i]));
    if (std::strcmp(argv[i], "--pictures") == 0 && i + 1 < argc) pictures = argv[++i];
  }

  engine::Director* director = engine::Director::getInstance();
  director->setSceneChangeCallback([director](engine::Scene* scene) {
    if (dynamic_cast<engine::TransitionScene*>(scene)) return;  // only the scenes the player lands on
    std::printf("frame %lu: scene %s\n", director->getTotalFrames(), engine::Host::describeScene(scene).c_str());
    std::fflush(stdout);
  });

  AppDelegate app;
  engine::Host host(&app, engine::Size(width, height));
  if (pictures && !host.enablePictures(pictures)) {
    std::fprintf(stderr, "cannot save pictures in %s\n", pictures);
    return 1;
  }
  if (!host.launch()) {
    std::fprintf(stderr, "launch failed\n");
    return 1;
  }
  int run = host.stepFrames(frames);
  host.takeLastPicture();
  std::printf("frames run: %d, running scene: %s\n", run,
              engine::Host::describeScene(director->getRunningScene()).c_str());
  director->reset();
  return 0;
}
