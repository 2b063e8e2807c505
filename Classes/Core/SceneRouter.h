#pragma once

#include <any>
#include <functional>

// Every scene of the game, by the name it is opened under.
enum class SceneId {
  Title,
  UserPolicyCheck,
  UserRegister,
  InformationStart,
  Information,
  Main,  // home
  DuelModeSelect,
  DeckSelect,
  PreDuelLoading,
  Duel,
  Lwf,
  DeckEdit,
  DeckEditCardPicker,
  Gacha,
  PackOpen,
  CardMenu,
  CardHolder,
  CardCollection,
  AllCard,
  CardGrowth,
  CardExchange,
  Shop,
  Other,
  Help,
  Rule,
  PresentBox,
  Friend,
  FriendSearch,
  Ranking,
  Mission,
  Debug,
  CsdTest,
  DuelEffectTest,
  NetworkTest,
  PackOpenTest,
  ResourceDownloadTest,
  Count
};

// What a scene is opened with. value carries the one number most scenes take (a mode, a category, a
// pack id; -1 for none); a scene that needs more reads its own struct from payload.
struct SceneArgs {
  int value = -1;
  std::any payload;
};

// Opens scenes by id, so that code below the scenes never names one. The app registers each built
// scene at start; opening one that is not registered is logged and does nothing.
class SceneRouter {
 public:
  // Makes the scene from the arguments and puts it on screen.
  using Opener = std::function<void(const SceneArgs&)>;

  // Replaces an earlier opener of the id; an empty opener takes the id out.
  static void registerScene(SceneId id, Opener opener);
  static bool isRegistered(SceneId id);
  // False (logged) when the id has no scene.
  static bool open(SceneId id, const SceneArgs& args = SceneArgs());
  // "Title", "Main", ... for the log.
  static const char* getName(SceneId id);
};
