#pragma once

#include <string>
#include <vector>

#include "Duel/DuelController.h"

// The card numbers of both players' favourite cards, in map order, without empty ones or repeats:
// what must be downloaded before the versus screen shows them.
std::vector<std::string> collectFavoriteCardNos(const DuelController::UserMap& users);
