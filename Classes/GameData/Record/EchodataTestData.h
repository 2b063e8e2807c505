#pragma once

#include <map>
#include <string>
#include <vector>

#include "GameData/Record/RecordCodec.h"

// The text map of the developer echo test.
using EchodataStringMap = std::map<std::string, std::string>;

// A nested value of the developer echo test.
#define TARVO_ECHODATA_TEST_DATA_FIELDS(F) \
  F(int, hoge)                             \
  F(std::string, fuga)                     \
  F(float, foo)                            \
  F(std::vector<int>, var)

struct EchodataTestData {
  TARVO_RECORD(EchodataTestData, TARVO_ECHODATA_TEST_DATA_FIELDS)
};
