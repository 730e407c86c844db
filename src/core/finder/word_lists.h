#pragma once
// Reading word lists: every line normalised the same way (upper case, ß -> SS, accents other than Ä Ö Ü folded,
// also when written as a letter and a combining mark, only words of 2..15 letters over A..Z, Ä, Ö, Ü kept), UTF-8
// or Windows-1252 detected per line, a UTF-8 byte-order mark passed over, lines ended by LF, CR LF or a lone CR,
// files of any size read once and in bounded memory. What was read, skipped and refused is told in a report for the
// player.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "finder/word_sources.h"

namespace kw::finder {

inline constexpr std::size_t kKuerzestesWort = 2;
inline constexpr std::size_t kLaengstesWort = 15;
// Different words taken from all lists together: well beyond the largest vocabulary the installed sources give
// (about 900,000 words of 2..15 letters), and it keeps huge files from exhausting the memory. Lines with further
// words are skipped, counted and told in the message of their list.
inline constexpr std::size_t kHoechstensWoerter = 2'000'000;

// One line in Windows-1252 or UTF-8 (`utf8`) as a word of the lists: Windows-1252 capitals, nullopt when the line
// is no usable word. Blanks and tabs around the word are ignored.
std::optional<std::string> wort_normalisieren(std::string_view zeile, bool utf8);
// The same, UTF-8 when the line is valid UTF-8 and Windows-1252 otherwise: lists may mix both.
std::optional<std::string> wort_normalisieren(std::string_view zeile);

struct Listenbericht {
  std::filesystem::path datei;
  Quellenart art = Quellenart::weitere;
  bool gelesen = false;         // the file was there and could be read
  std::size_t woerter = 0;      // usable words in it (a word repeated in the file counts once per line)
  std::size_t uebergangen = 0;  // lines that are no usable word
  std::string meldung;          // German, naming the file; empty when all went well
};

struct Ladebericht {
  std::vector<Listenbericht> listen;
  std::size_t woerter = 0;  // different words of all lists together

  std::size_t gelesene_listen() const;
  std::size_t uebergangen() const;
  // The messages of the lists that have one.
  std::vector<std::string> meldungen() const;
};

// "312.480 Wörter aus 2 Listen (14 Zeilen übergangen)"; the part in parentheses only when lines were skipped.
std::string zusammenfassung(const Ladebericht& bericht);

// Every word of the lists, sorted and each once, with the report. `fortschritt` (may be empty) hears 0..100 as the
// files are read; when `abbrechen` becomes true the reading stops and nullopt comes back. Once the lists together
// gave `hoechstens` different words, no further word is taken. Every list is read once: `schluessel` sums the
// bytes that were parsed, so a cache stored under it holds what these bytes give.
struct Wortsammlung {
  std::vector<std::string> woerter;  // Windows-1252 capitals, sorted by byte, each once
  Ladebericht bericht;
  std::uint64_t schluessel = 0;  // the lists' kinds, names and bytes, and `hoechstens`
};
std::optional<Wortsammlung> listen_lesen(const std::vector<Wortquelle>& quellen,
                                         const std::function<void(int)>& fortschritt = {},
                                         const std::atomic<bool>* abbrechen = nullptr,
                                         std::size_t hoechstens = kHoechstensWoerter);

// The same key from a read that only sums the bytes, for looking the cache up; nullopt when cancelled.
std::optional<std::uint64_t> listen_schluessel(const std::vector<Wortquelle>& quellen,
                                               const std::atomic<bool>* abbrechen = nullptr,
                                               std::size_t hoechstens = kHoechstensWoerter);

}  // namespace kw::finder
