#include "GameData/DatetimeData.h"

#include <cstdio>

std::string DatetimeData::getDatetime() const {
  char buf[64];
  std::snprintf(buf, sizeof(buf), "%04d-%02d-%02d %02d:%02d:%02d", year_, month_, day_, hour_, minutes_, second_);
  return buf;
}
