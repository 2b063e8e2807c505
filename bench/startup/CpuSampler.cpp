/*
 * Records raw call stacks on a CPU-time timer and later turns them into shares by symbol name. The
 * signal handler stores addresses only; the costly name lookup waits for the first share() and is
 * kept until the next start(). The sample buffers are global, so instances share them, and share()
 * belongs after stop().
 */
#include "CpuSampler.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <signal.h>
#include <sys/time.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

namespace {

// Written by the signal handler only; a sample slot is taken before its frames are written.
void* g_stacks[CpuSampler::MAX_SAMPLES][CpuSampler::MAX_DEPTH];
int g_depth[CpuSampler::MAX_SAMPLES];
std::atomic<int> g_count{0};

void onProfSignal(int) {
  const int saved = errno;
  // The counter runs on past MAX_SAMPLES when the buffer is full; later stacks are dropped and
  // getSampleCount() clamps the number.
  const int i = g_count.fetch_add(1, std::memory_order_relaxed);
  if (i < CpuSampler::MAX_SAMPLES) g_depth[i] = backtrace(g_stacks[i], CpuSampler::MAX_DEPTH);
  errno = saved;
}

std::string symbolOf(void* address) {
  Dl_info info;
  if (!dladdr(address, &info)) return "";
  if (info.dli_sname) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status),
                                                    std::free);
    // Plain C names such as sqlite3_step do not demangle, so the raw symbol is returned for them.
    return status == 0 && demangled ? demangled.get() : info.dli_sname;
  }
  return info.dli_fname ? info.dli_fname : "";
}

}  // namespace

CpuSampler::CpuSampler() {
  void* warm[4];
  backtrace(warm, 4);  // loads the unwinder outside the signal handler
}

CpuSampler::~CpuSampler() { stop(); }

void CpuSampler::start() {
  g_count = 0;
  symbols_.clear();
  struct sigaction action {};
  action.sa_handler = onProfSignal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(SIGPROF, &action, nullptr);
  // Seconds, then microseconds: 1000 is a first tick and a repeat of 1 ms.
  itimerval timer{{0, 1000}, {0, 1000}};
  setitimer(ITIMER_PROF, &timer, nullptr);
}

void CpuSampler::stop() {
  itimerval off{};
  setitimer(ITIMER_PROF, &off, nullptr);
  // The default action of SIGPROF ends the process, so a tick still pending must find it ignored.
  signal(SIGPROF, SIG_IGN);
}

int CpuSampler::getSampleCount() const { return std::min(g_count.load(), MAX_SAMPLES); }

void CpuSampler::symbolize() const {
  if (!symbols_.empty()) return;
  std::map<void*, std::string> cache;
  const int n = getSampleCount();
  symbols_.resize(n);
  for (int i = 0; i < n; ++i) {
    for (int f = 0; f < g_depth[i]; ++f) {
      void* address = g_stacks[i][f];
      auto found = cache.find(address);
      if (found == cache.end()) found = cache.emplace(address, symbolOf(address)).first;
      symbols_[i].push_back(found->second);
    }
  }
}

double CpuSampler::share(const std::function<bool(const std::string&)>& inFrame) const {
  symbolize();
  if (symbols_.empty()) return 0;
  int hits = 0;
  for (const auto& stack : symbols_) {
    for (const auto& symbol : stack) {
      if (inFrame(symbol)) {
        ++hits;
        // A stack counts once however many frames match: 3 matching stacks of 4 give 0.75.
        break;
      }
    }
  }
  return static_cast<double>(hits) / static_cast<double>(symbols_.size());
}
