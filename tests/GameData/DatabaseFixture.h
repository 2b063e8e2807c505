#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameData/Database/ClientDatabaseManager.h"

namespace fixtures {

// Dates the fixture rows carry.
extern const char* const DATE;

// Fills the database with a small world:
// - title 5 "XY" with pack 13 (seq 3) and title 6 "ZZ" with pack 14 (seq 1); character 1 "Chara";
// - character cards of pack 13: 1/0 held (count 2, growth level 5 of max 20, skill level 2),
//   2/0 owned once (count 0, growth row), 3/0 never owned; 1/1 a variant, never owned;
// - Varke card 50/0 of pack 13, held once; Varke card 51/0 never owned;
// - skill set 100: level 1 skill 12500; level 2 skills 12500 and 12700;
// - items 7 (held 3) and 8 (not held), both type 1; set 1 mixing every entry type, valid or not;
// - deck 1 "Main": slot 0 card 1/0 order 2, slot 4 card 2/0 order 1, slot 8 card 3/0, Varke 50/0.
void fillWorld(ClientDatabaseManager* db);

// Empties the database of the process and fills it with the world above.
class DatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override;
  ClientDatabaseManager* db() { return ClientDatabaseManager::getInstance(); }
};

// Takes over the objects a query hands out for the caller to delete.
template <typename T>
std::vector<std::unique_ptr<T>> own(std::vector<T*> list) {
  std::vector<std::unique_ptr<T>> owned;
  for (T* p : list) owned.emplace_back(p);
  return owned;
}

}  // namespace fixtures
