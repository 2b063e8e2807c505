#include "Core/CustomStringUtil.h"

#include <sstream>

int CustomStringUtil::toInt(std::string text) {
  std::istringstream stream(text);
  int value = 0;
  stream >> value;
  return value;
}

std::vector<std::string> CustomStringUtil::split(const std::string& text, const std::string& delimiter) {
  std::vector<std::string> pieces;
  if (delimiter.empty()) {
    pieces.push_back(text);
    return pieces;
  }
  std::string::size_type pos = 0;
  for (auto found = text.find(delimiter, pos); found != std::string::npos; found = text.find(delimiter, pos)) {
    pieces.push_back(text.substr(pos, found - pos));
    pos = found + delimiter.size();
  }
  pieces.push_back(text.substr(pos));
  return pieces;
}
