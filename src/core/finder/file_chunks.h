#pragma once
// Reading a file of any size piece by piece, in bounded memory: word lists are hashed for the cache key and split
// into lines without ever being held whole.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "files/text_file.h"

namespace kw::finder {

// Passes the bytes of the file in pieces of at most 256 KB to `stueck`, which returns false to stop early; reading
// also stops once `abbrechen` is set. Only regular files are read (a pipe or device would never end); the message
// names the file.
std::optional<Dateifehler> stueckweise_lesen(const std::filesystem::path& datei,
                                             const std::function<bool(std::string_view)>& stueck,
                                             const std::atomic<bool>* abbrechen = nullptr);

// Has the caller asked to stop?
inline bool abgebrochen(const std::atomic<bool>* abbrechen) {
  return abbrechen != nullptr && abbrechen->load(std::memory_order_relaxed);
}

// Size of a regular file in bytes, 0 when it is none or cannot be asked.
std::uintmax_t dateigroesse(const std::filesystem::path& datei);

// "312.480": a count with dots between the thousands, as the window shows counts.
std::string mit_tausenderpunkten(std::uintmax_t n);

}  // namespace kw::finder
