// Desktop host: launches the game headless and plays it with a scripted player up to a target scene.
//   tarvo [--server URL] [--data URL] [--fresh] [--until SCENE] [--frames N] [--script FILE] [--pictures DIR]
//         [--width W --height H] [--debug-menu]
// Without --until the run ends with the script's main steps; with it, on the first visit to the target scene (as
// it is entered, or, when the main steps wait for it, once they have nothing left to do there). Exit 0 when that
// end is reached, 1 when not (with a one-line reason), 2 on a bad option.
#include <cstdio>
#include <string>
#include <vector>

#include "App/AppDelegate.h"  // the executable entry is the one place outside Classes/ that starts the game
#include "Core/SceneRouter.h"
#include "GameData/Download/ResourceManager.h"
#include "Net/HttpClient.h"
#include "Scene/Home/MainScene.h"
#include "Engine/Director.h"
#include "Files/FileUtils.h"
#include "Host/HostOptions.h"
#include "Host/HostRun.h"
#include "Host/PlayerScript.h"

namespace {

// The scenes a run can stop at, as the run names them.
// One a line, so that each new scene adds its own.
const std::vector<std::string> kKnownScenes = {
    "TitleScene",
    "UserPolicyCheckScene",
    "UserRegisterScene",
    "InformationStartScene",
    "InformationScene",
    "MainScene",
    "LwfScene",
    "ShopMenuScene",
    "EtcMenuScene",
    "HelpScene",
    "RuleScene",
    "GachaMenuScene",
    "PackOpenScene",
    "CardMenuScene",
    "CardHolderScene",
    "CollectionScene",
    "AllCardScene",
    "GrowCardScene",
    "ResolutionCardScene",
    "PreDuelLoadingScene",
    "DuelScene",
    "DuelModeSelectScene",
    "DeckSelectScene",
    "PresentBoxScene",
    "FriendScene",
    "FriendSearchScene",
    "RankingScene",
    "MissionScene",
    "DebugScene",
    "NetworkTestScene",
    "ResourceDownloadTestScene",
    "PackOpenTestScene",
    "CsdTestScene",
    "DuelEffectTestScene",
    "DeckEditScene",
    "DeckEditCardSelectScene",
};

}  // namespace

int main(int argc, char** argv) {
  engine::HostOptions options;
  std::string error;
  if (!engine::HostOptions::parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::fprintf(stderr, "tarvo: %s\n%s", error.c_str(), engine::HostOptions::usage().c_str());
    return 2;
  }
  if (options.help) {
    std::printf("%s", engine::HostOptions::usage().c_str());
    return 0;
  }
  if (!options.validate(kKnownScenes, error)) {
    std::fprintf(stderr, "tarvo: %s\n", error.c_str());
    return 2;
  }
  const std::string scriptPath =
      options.script.empty()
          ? engine::FileUtils::getInstance()->fullPathForFilename(options.debugMenu ? engine::HostOptions::DEBUG_MENU_SCRIPT
                                                                                    : engine::HostOptions::DEFAULT_SCRIPT)
          : options.script;
  engine::PlayerScript script;
  if (!engine::PlayerScript::load(scriptPath, script, error)) {
    std::fprintf(stderr, "tarvo: %s\n", error.c_str());
    return 2;
  }
  if (!options.apply(error)) {
    std::fprintf(stderr, "tarvo: %s\n", error.c_str());
    return 1;
  }

  int code = 0;
  {
    AppDelegate app;
    engine::HostRun run(&app, options, std::move(script));
    // --debug-menu: once the first home has settled (its calls and downloads done), the debug menu
    // opens over it, as the other menu's hidden entry would. Nothing in normal play opens it.
    bool debugMenuOpened = false;
    int settledFrames = 0;
    if (options.debugMenu) {
      run.setFrameObserver([&debugMenuOpened, &settledFrames](double) {
        engine::Director* director = engine::Director::getInstance();
        if (debugMenuOpened) return;
        const bool settled = !director->getNextScene() && dynamic_cast<MainScene*>(director->getRunningScene()) &&
                             engine::HttpClient::getInstance()->getPendingCount() == 0 &&
                             !ResourceManager::getInstance()->isDownloading();
        settledFrames = settled ? settledFrames + 1 : 0;
        // A second of quiet on home.
        if (settledFrames >= 60) debugMenuOpened = SceneRouter::open(SceneId::Debug);
      });
    }
    code = run.run();
    if (code != engine::HostRun::EXIT_REACHED) {
      std::fprintf(stderr, "tarvo: %s\n", run.getFailure().c_str());
      for (const std::string& line : run.getFailureDetails()) std::fprintf(stderr, "tarvo:   %s\n", line.c_str());
    }
  }
  engine::Director::getInstance()->reset();
  return code;
}
