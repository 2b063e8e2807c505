#pragma once

#include <algorithm>
#include <string>

// Shared by the effects' parameter makers and type-name tables.
inline int clampSlot(int rowOrColumn) { return std::clamp(rowOrColumn, 0, 2); }

template <size_t N>
std::string effectTypeName(const char* const (&names)[N], int ordinal) {
  return ordinal >= 0 && static_cast<size_t>(ordinal) < N ? names[ordinal] : "";
}
