/*
 * Maps scene ids to opener functions through a table indexed by the id's number. Registration
 * fills a slot, and opening checks the slot, then calls what it holds with the arguments. The
 * names serve the log and are indexed in the same way.
 */
#include "Core/SceneRouter.h"

#include <array>
#include <cstddef>
#include <iterator>

#include "Base/Log.h"

namespace {

constexpr std::size_t kSceneCount = static_cast<std::size_t>(SceneId::Count);

// Must follow the order of SceneId: Main has the value 5, so its name is the sixth here. The
// assertion below catches a missing or extra name, but not two that are swapped.
const char* const kNames[] = {"Title",
                              "UserPolicyCheck",
                              "UserRegister",
                              "InformationStart",
                              "Information",
                              "Main",
                              "DuelModeSelect",
                              "DeckSelect",
                              "PreDuelLoading",
                              "Duel",
                              "Lwf",
                              "DeckEdit",
                              "DeckEditCardPicker",
                              "Gacha",
                              "PackOpen",
                              "CardMenu",
                              "CardHolder",
                              "CardCollection",
                              "AllCard",
                              "CardGrowth",
                              "CardExchange",
                              "Shop",
                              "Other",
                              "Help",
                              "Rule",
                              "PresentBox",
                              "Friend",
                              "FriendSearch",
                              "Ranking",
                              "Mission",
                              "Debug",
                              "CsdTest",
                              "DuelEffectTest",
                              "NetworkTest",
                              "PackOpenTest",
                              "ResourceDownloadTest"};
static_assert(std::size(kNames) == kSceneCount, "one name per scene id");

// Built on the first call, so a registration made during static initialisation still finds the
// table ready.
std::array<SceneRouter::Opener, kSceneCount>& openers() {
  static std::array<SceneRouter::Opener, kSceneCount> list;
  return list;
}

// The unsigned cast turns a negative value into a huge one, so this single comparison rejects both
// ends, Count included.
bool isValid(SceneId id) { return static_cast<std::size_t>(id) < kSceneCount; }

}  // namespace

void SceneRouter::registerScene(SceneId id, Opener opener) {
  if (!isValid(id)) {
    TARVO_CHECK_LOG();
    return;
  }
  openers()[static_cast<std::size_t>(id)] = std::move(opener);
}

bool SceneRouter::isRegistered(SceneId id) {
  // The range test comes first because it guards the index; an empty opener counts as not
  // registered.
  return isValid(id) && static_cast<bool>(openers()[static_cast<std::size_t>(id)]);
}

bool SceneRouter::open(SceneId id, const SceneArgs& args) {
  if (!isRegistered(id)) {
    engine::log("SceneRouter: no %s scene to open", getName(id));
    return false;
  }
  // A copy: the opener may register scenes again while it runs.
  const Opener opener = openers()[static_cast<std::size_t>(id)];
  opener(args);
  return true;
}

const char* SceneRouter::getName(SceneId id) { return isValid(id) ? kNames[static_cast<std::size_t>(id)] : "unknown"; }
