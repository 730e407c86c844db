#pragma once
// How many bytes this process has read from files so far (Linux: "rchar" of /proc/self/io): a bound on how much a
// reader reads that does not depend on the machine's speed.

#include <cstdint>
#include <fstream>
#include <string>

namespace kw::test {

inline std::uint64_t gelesene_bytes() {
  std::ifstream io("/proc/self/io");
  std::string name;
  std::uint64_t wert = 0;
  while (io >> name >> wert) {
    if (name == "rchar:") return wert;
  }
  return 0;
}

}  // namespace kw::test
