#pragma once

// Side-by-side timing for the benchmark programs: ours and the reference run alternately in the same
// process, and the median of the per-round ratios is what a goal is judged on.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

struct Ratio {
  double ratio = 0.0;    // median of ours / reference over the rounds
  double oursMs = 0.0;   // median time of one run of ours
  double referenceMs = 0.0;
};

inline double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

// Milliseconds one call of work takes.
template <class Work>
double timeMs(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One warm-up call of each (unless the caller has just run them), then `rounds` alternating timed calls.
template <class Ours, class Reference>
Ratio measure(Ours&& ours, Reference&& reference, int rounds = 15, bool warmUp = true) {
  if (warmUp) {
    ours();
    reference();
  }
  std::vector<double> ratios, oursTimes, referenceTimes;
  for (int i = 0; i < rounds; ++i) {
    const double a = timeMs(ours);
    const double b = timeMs(reference);
    oursTimes.push_back(a);
    referenceTimes.push_back(b);
    ratios.push_back(b > 0.0 ? a / b : 0.0);
  }
  return {median(ratios), median(oursTimes), median(referenceTimes)};
}

// As measure(), for work that times itself (its setting up left out): each call returns its milliseconds.
template <class Ours, class Reference>
Ratio measureTimed(Ours&& ours, Reference&& reference, int rounds) {
  ours();
  reference();
  std::vector<double> ratios, oursTimes, referenceTimes;
  for (int i = 0; i < rounds; ++i) {
    const double a = ours();
    const double b = reference();
    oursTimes.push_back(a);
    referenceTimes.push_back(b);
    ratios.push_back(b > 0.0 ? a / b : 0.0);
  }
  return {median(ratios), median(oursTimes), median(referenceTimes)};
}

inline void printGoal(const std::string& name, const Ratio& r, double bound) {
  std::printf("%s ratio %.2f bound %.1f\n", name.c_str(), r.ratio, bound);
  std::printf("%s figure ours %.3f ms reference %.3f ms\n", name.c_str(), r.oursMs, r.referenceMs);
  std::fflush(stdout);
}

// The same goal at ten times the work: the ratio, and how much each side grew against the first run.
inline void printTenfold(const std::string& name, const Ratio& once, const Ratio& tenfold) {
  std::printf("%s_x10 figure ratio %.2f ours %.3f ms (x%.1f) reference %.3f ms (x%.1f)\n", name.c_str(),
              tenfold.ratio, tenfold.oursMs, once.oursMs > 0 ? tenfold.oursMs / once.oursMs : 0.0,
              tenfold.referenceMs, once.referenceMs > 0 ? tenfold.referenceMs / once.referenceMs : 0.0);
  std::fflush(stdout);
}

inline void printFigure(const std::string& name, const std::string& text) {
  std::printf("%s figure %s\n", name.c_str(), text.c_str());
  std::fflush(stdout);
}

}  // namespace bench
