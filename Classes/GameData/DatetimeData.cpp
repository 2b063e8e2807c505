#include "GameData/DatetimeData.h"

#include <cstdio>

#include "Core/NativeBridge.h"

std::string DatetimeData::getDatetime() const {
  char buf[64];
  std::snprintf(buf, sizeof(buf), "%04d-%02d-%02d %02d:%02d:%02d", year_, month_, day_, hour_, minutes_, second_);
  return buf;
}

void DatetimeData::setDatetime(const std::string& utcText) {
  NativeBridge::utcStrToLocalTime(utcText, year_, month_, day_, hour_, minutes_, second_);
}
