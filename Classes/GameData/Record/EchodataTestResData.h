/*
 * Gathers text, integers, a float, a string map, a nested record and a list of such records in one
 * codec record.
 */
#pragma once

#include <string>
#include <vector>

#include "GameData/Record/EchodataTestData.h"
#include "GameData/Record/RecordCodec.h"

// What the echo endpoint sends back of the test request.
#define TARVO_ECHODATA_TEST_RES_DATA_FIELDS(F) \
  F(std::string, session_id)                   \
  F(std::string, platform)                     \
  F(int, number_1)                             \
  F(int, number_2)                             \
  F(int, number_3)                             \
  F(float, real_number)                        \
  F(EchodataStringMap, string_map)             \
  F(EchodataTestData, test_data)               \
  F(std::vector<EchodataTestData>, test_data_list)

struct EchodataTestResData {
  // Packs as nine map entries; real_number goes out as float32 even for a whole value such as 2.0.
  TARVO_RECORD(EchodataTestResData, TARVO_ECHODATA_TEST_RES_DATA_FIELDS)
};
