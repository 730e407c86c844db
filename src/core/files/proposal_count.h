#pragma once
// How many proposals the move finder's window shows and in which order. Kept in vorschlaege.ini in the Spiele
// directory (the first line the number, then "ordnung=punkte" when they are ordered by points rather than by
// equity) rather than in optionen.ini, whose twelve lines keep their layout.

#include <filesystem>
#include <optional>
#include <string>

#include "files/text_file.h"

namespace kw {

inline constexpr int kVorschlaegeStandard = 20;
inline constexpr int kVorschlaegeHoechstens = 500;

// vorschlaege.ini in the Spiele directory.
std::filesystem::path vorschlagsanzahl_datei(const std::filesystem::path& spiele);

struct Vorschlagsanzahl {
  int anzahl = kVorschlaegeStandard;
  bool nach_punkten = false;           // ordered by points; by equity otherwise
  std::optional<std::string> hinweis;  // German, naming the file, when it could not be used
};

// A missing file gives the standard count without a note; an unreadable file or a value that is no count from 1 to
// kVorschlaegeHoechstens gives the standard count and a note. The file is never changed by reading.
Vorschlagsanzahl vorschlagsanzahl_lesen(const std::filesystem::path& datei);

// Writes the count and the order, replacing the file only once the new one is on disk.
std::optional<Dateifehler> vorschlagsanzahl_schreiben(const std::filesystem::path& datei, int anzahl,
                                                      bool nach_punkten = false);

}  // namespace kw
