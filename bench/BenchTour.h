#pragma once

// The default scripted player on the host, as ./run.sh plays it, for the benchmarks that time its frames.
#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "App/AppDelegate.h"
#include "Engine/Director.h"
#include "Files/FileUtils.h"
#include "Host/HostOptions.h"
#include "Host/HostRun.h"
#include "Host/PlayerScript.h"

namespace bench {

inline std::string trimmed(const std::string& line) {
  const size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// The default player's script: the whole tour, or (duelOnly) cut after the first home that follows the
// duel: launch, home, the duel and home again. False with the reason.
inline bool loadDefaultScript(bool duelOnly, engine::PlayerScript& out, std::string& error) {
  const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(engine::HostOptions::DEFAULT_SCRIPT);
  const std::string text = engine::FileUtils::getInstance()->getStringFromFile(path);
  if (text.empty()) {
    error = "no default player script";
    return false;
  }
  if (!duelOnly) return engine::PlayerScript::parse(text, out, error);
  std::istringstream in(text);
  std::string kept, line;
  bool inDuel = false, cut = false;
  while (!cut && std::getline(in, line)) {
    kept += line + "\n";
    const std::string step = trimmed(line);
    if (step == "wait scene DuelScene") inDuel = true;
    if (inDuel && step == "wait scene MainScene") cut = true;
  }
  if (!cut) {
    error = "the default player has no duel followed by home";
    return false;
  }
  return engine::PlayerScript::parse(kept, out, error);
}

// Launches the game, plays the script to its end and shuts the engine down; `observe` gets the main
// thread's CPU time of each frame and the scene shown after it. False with the reason.
inline bool playScript(engine::PlayerScript script, const std::function<void(double cpuMs)>& observe,
                       std::string& error) {
  bool ended = false;
  {
    AppDelegate app;
    engine::HostOptions options;
    engine::HostRun run(&app, options, std::move(script));
    run.setPrinter([](unsigned long, const std::string&) {});
    run.setFrameObserver(observe);
    ended = run.run() == engine::HostRun::EXIT_REACHED;
    if (!ended) error = run.getFailure();
  }
  engine::Director::getInstance()->reset();
  engine::FileUtils::destroyInstance();
  return ended;
}

}  // namespace bench
