#pragma once
// The settings of the move finder's window, kept in vorschlaege.ini in the Spiele directory rather than in
// optionen.ini, whose twelve lines keep their layout. The first line is the number of proposals shown; each further
// line is "name=wert"; names this version does not know are ignored.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/text_file.h"

namespace kw {

inline constexpr int kVorschlaegeStandard = 20;
inline constexpr int kVorschlaegeHoechstens = 500;

// vorschlaege.ini in the Spiele directory.
std::filesystem::path vorschlagseinstellung_datei(const std::filesystem::path& spiele);

struct Vorschlagseinstellung {
  int anzahl = kVorschlaegeStandard;
  bool jedes_wort_einmal = true;  // "jedes Wort nur einmal": a word at its best place only
  bool nach_punkten = false;      // ordered by points; by equity otherwise
  std::vector<std::string> hinweise;  // German, naming the file (and line), for what could not be used
};

// A missing file gives the standard settings without a note; an unreadable file gives them with a note, and a value
// that cannot be used gives its standard and a note. The file is never changed by reading.
Vorschlagseinstellung vorschlagseinstellung_lesen(const std::filesystem::path& datei);

// Writes the settings, replacing the file only once the new one is on disk.
std::optional<Dateifehler> vorschlagseinstellung_schreiben(const std::filesystem::path& datei,
                                                           const Vorschlagseinstellung& e);

}  // namespace kw
