#pragma once
// Reading a source file line by line in bounded memory, plain or gzip-compressed (a dictd dictionary is gzip with
// an index in the header, which reading it as one stream ignores). What goes wrong comes back as a German message
// naming the file, and the line where there is one.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sources/entry.h"

namespace kw::sources {

// No entry of a dictionary comes near this; a longer line is passed over and reported as damage.
inline constexpr std::size_t kLaengsteZeile = 1024 * 1024;

struct Zeile {
  std::string_view text;   // without the line end (LF or CR LF)
  std::size_t nummer = 0;  // 1, 2, ...
  std::uint64_t anfang = 0;  // offset of its first byte in the (uncompressed) text
};

// Hands every line to `zeile`; stops early once `abbrechen` is set. nullopt when the whole file was read (or
// reading was cancelled); otherwise the message of the first damage. A line beyond kLaengsteZeile is reported
// and passed over, and reading goes on; a read or decompression error ends the reading.
std::optional<std::string> zeilen_lesen(const std::filesystem::path& datei,
                                        const std::function<void(const Zeile&)>& zeile,
                                        const std::atomic<bool>* abbrechen = nullptr);

// A source file of a Debian package read line by line: a missing file is the missing package `paket`; every entry
// that `zeile` hands on (to the target it is given) is counted in the report, but one whose word is no UTF-8 is
// passed over and reported as damage.
Quellbericht paketdatei_lesen(const std::filesystem::path& datei, std::string_view paket, const Eintragsziel& ziel,
                              const std::function<void(const Zeile&, const Eintragsziel&)>& zeile,
                              const std::atomic<bool>* abbrechen);

// The files of one package that are there, read one after another into one report (its messages one a line); a
// package with none of them is missing.
Quellbericht dateien_lesen(const std::vector<std::filesystem::path>& dateien, std::string_view paket,
                           const std::function<Quellbericht(const std::filesystem::path&)>& lesen,
                           const std::atomic<bool>* abbrechen);

// Is the text valid UTF-8? Every word a reader hands on is; a source file of other bytes is damaged.
bool gueltiges_utf8(std::string_view text);

// The message for a word of line `zeile` that is no UTF-8: "„…/de-en“, Zeile 7: kein gültiges UTF-8."
std::string kein_utf8(const std::filesystem::path& datei, std::size_t zeile);

// „/usr/share/trans/de-en“ as messages name a file.
std::string genannt(const std::filesystem::path& datei);

// The message for a source whose package is not installed: "Paket trans-de-en nicht installiert".
std::string nicht_installiert(std::string_view paket);

// Has the caller asked to stop?
inline bool abgebrochen(const std::atomic<bool>* abbrechen) {
  return abbrechen != nullptr && abbrechen->load(std::memory_order_relaxed);
}

}  // namespace kw::sources
