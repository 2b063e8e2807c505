#pragma once

#include <functional>
#include <string>
#include <vector>

// A sampling profiler over process CPU time: SIGPROF every millisecond of CPU used by any thread, each
// sample a call stack. Afterwards, the share of samples whose stack holds a frame a predicate accepts.
class CpuSampler {
 public:
  static constexpr int MAX_SAMPLES = 20000;
  static constexpr int MAX_DEPTH = 48;

  CpuSampler();
  ~CpuSampler();
  CpuSampler(const CpuSampler&) = delete;
  CpuSampler& operator=(const CpuSampler&) = delete;

  void start();
  void stop();
  int getSampleCount() const;

  // Share (0..1) of the samples with a frame whose symbol (demangled function, else the library's file
  // name) satisfies the predicate.
  double share(const std::function<bool(const std::string& symbol)>& inFrame) const;

 private:
  void symbolize() const;
  mutable std::vector<std::vector<std::string>> symbols_;  // per sample, filled once
};
