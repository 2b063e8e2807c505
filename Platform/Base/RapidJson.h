#pragma once

// RapidJSON for every file of the game. Its internal stack adds an offset to its still-null buffer before
// the first allocation (stack.h, Reserve): harmless, but undefined behaviour that clang's sanitizer stops
// at. Only RapidJSON's own functions are compiled without that one check; the standard headers it uses
// come first, so that they keep every check.
#include <inttypes.h>
#include <limits.h>
#include <stdint.h>
#include <wchar.h>

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iosfwd>
#include <iterator>
#include <limits>
#include <new>
#include <string>
#include <type_traits>
#include <utility>

#if defined(__clang__)
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#endif
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#if defined(__clang__)
#pragma clang attribute pop
#endif
