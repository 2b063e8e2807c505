#pragma once

#include <functional>
#include <string>

namespace engine {

// printf-style log line to stderr (one line per call, newline added).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Tests capture log lines; pass an empty function to restore stderr.
using LogSink = std::function<void(const std::string&)>;
void setLogSink(LogSink sink);

}  // namespace engine

// The shared failed-check line: "%s function:%s line:%d"; execution goes on.
#define TARVO_CHECK_LOG() ::engine::log("%s function:%s line:%d", __FILE__, __func__, __LINE__)
