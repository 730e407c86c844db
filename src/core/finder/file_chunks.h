#pragma once
// Reading a file of any size piece by piece, in bounded memory: a word source is read once, its bytes summed for
// the cache key and split into lines in the same pass, so the key always describes the bytes that were parsed.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <variant>

#include "files/text_file.h"

namespace kw::finder {

// A regular file open for reading into places the caller chooses (a device or pipe would never end and is refused;
// messages name the file).
class Lesedatei {
 public:
  static std::variant<Lesedatei, Dateifehler> oeffnen(const std::filesystem::path& datei);
  Lesedatei(Lesedatei&& d) noexcept;
  Lesedatei& operator=(Lesedatei&&) = delete;
  ~Lesedatei();

  // The size when it was opened.
  std::uintmax_t groesse() const { return groesse_; }
  // Reads the next bytes into `ziel` until `n` are read or the file ends; how many were read, or the error.
  std::variant<std::size_t, Dateifehler> lesen(char* ziel, std::size_t n);

 private:
  Lesedatei(std::filesystem::path datei, int fd, std::uintmax_t groesse);
  std::filesystem::path datei_;
  int fd_;
  std::uintmax_t groesse_;
};

// Passes the bytes of the file in pieces of at most 256 KB to `stueck`, which returns false to stop early; reading
// also stops once `abbrechen` is set. Only regular files are read (a pipe or device would never end); the message
// names the file.
std::optional<Dateifehler> stueckweise_lesen(const std::filesystem::path& datei,
                                             const std::function<bool(std::string_view)>& stueck,
                                             const std::atomic<bool>* abbrechen = nullptr);

// One read of a source.
struct Quelllesung {
  std::uint64_t summe = 0;            // checksum of exactly the bytes read
  std::optional<Dateifehler> fehler;  // the file could not be read (what was handed on before does not count)
  bool binaer = false;                // a NUL byte ended the reading: the file is no text
};

// Reads the file once, summing every piece and then handing it to `stueck` (may be empty when only the sum is
// wanted). With `text`, the first piece holding a NUL byte is summed but not handed on, and reading ends there: a
// binary file is recognised without reading it to its end, and the sum still covers what decided it.
Quelllesung quelle_lesen(const std::filesystem::path& datei, bool text,
                         const std::function<void(std::string_view)>& stueck,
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
