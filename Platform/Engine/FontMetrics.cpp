/*
 * Gives every character the same width, except that a newline takes none.
 */
#include "Engine/FontMetrics.h"

namespace engine {

float FixedAdvanceFontMetrics::advance(char32_t codepoint, float fontSize) const {
  if (codepoint == U'\n') return 0.0f;
  return fontSize * _advanceRatio;
}

}  // namespace engine
