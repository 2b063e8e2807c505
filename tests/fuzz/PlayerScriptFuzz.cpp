// A scripted-player file: it parses, or it is refused with the line at fault.
#include <string>

#include "Host/PlayerScript.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::PlayerScript script;
  std::string error;
  if (!engine::PlayerScript::parse(text, script, error)) {
    if (error.rfind("line ", 0) != 0) fuzz::fail("a refused script names no line");
    return 0;
  }
  for (const auto& step : script.getSteps()) {
    if (step.line < 1) fuzz::fail("a step without its line");
    // NaN is not below zero, so the first test lets it through; it is caught because NaN never
    // equals itself.
    if (step.seconds < 0 || step.seconds != step.seconds) fuzz::fail("a wait of no time");
  }
  for (const auto& block : script.getBlocks()) {
    if (block.line < 1 || block.name.empty()) fuzz::fail("a block without its line or name");
  }
  return 0;
}
