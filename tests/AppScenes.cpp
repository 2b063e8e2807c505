// Every test process starts with the scenes and download windows registered, as the game does at start.
#include "App/AppRegistry.h"

namespace {
const bool kRegistered = (AppRegistry::registerScenes(), true);
}  // namespace
