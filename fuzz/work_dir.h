#pragma once
// The files a harness reads and writes live in one directory per process, in memory where the system offers it,
// because every save flushes to the disk.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kw::fuzz {

class Arbeitsordner {
 public:
  Arbeitsordner() {
    std::error_code ec;
    const std::filesystem::path basis = std::filesystem::is_directory("/dev/shm", ec)
                                            ? std::filesystem::path("/dev/shm")
                                            : std::filesystem::temp_directory_path();
    dir_ = basis / ("kw_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  ~Arbeitsordner() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::filesystem::path pfad(const std::string& name) const { return dir_ / name; }

  static void schreiben(const std::filesystem::path& p, const std::uint8_t* daten, std::size_t groesse) {
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(daten),
                                                               static_cast<std::streamsize>(groesse));
  }
  static std::string inhalt(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path dir_;
};

// A broken promise of the readers: reported like a crash, so that libFuzzer keeps the input.
[[noreturn]] inline void verletzt(const std::string& was) {
  std::fprintf(stderr, "Verletzt: %s\n", was.c_str());
  std::abort();
}

}  // namespace kw::fuzz
