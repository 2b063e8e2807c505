#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// One fuzz target per executable: libFuzzer calls it in the fuzz build, FuzzCorpusTest in the test builds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

// A file of the process's temporary directory holding the input, for readers that take a path.
std::string writeInput(const std::string& name, const uint8_t* data, size_t size);

// Stops the process so the fuzzer keeps the input: for broken invariants that do not crash by themselves.
[[noreturn]] void fail(const char* what);

}  // namespace fuzz
