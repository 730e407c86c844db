#pragma once
// The resident memory of this process, for the window benchmarks' counters.

#include <cstdlib>
#include <fstream>
#include <string>

namespace kw::bench {

// Resident memory of this process in kB (0 where /proc is not there).
inline long rss_kb() {
  std::ifstream status("/proc/self/status");
  std::string zeile;
  while (std::getline(status, zeile)) {
    if (zeile.rfind("VmRSS:", 0) == 0) return std::atol(zeile.c_str() + 6);
  }
  return 0;
}

}  // namespace kw::bench
