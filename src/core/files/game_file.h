#pragma once
// The game file: records of the 225 squares, 102 bag places and 8 rack slots, the points, the move log and the
// result list, one value per line.

#include <filesystem>
#include <optional>
#include <string>

#include "state/game_state.h"
#include "files/text_file.h"

namespace kw {

// Writes the game to the file (replacing it). Entries of the result list shorter than ten characters are dropped
// from the lists first. std::nullopt on success, else the German message; a failed write leaves the file as it was.
// The program's own files (its options, word lists, cache) are refused: a game never replaces them.
std::optional<Dateifehler> spielstand_schreiben(Spielstand& st, const std::filesystem::path& datei);

struct Laden {
  enum class Art { geladen, uebergangen, fehler };
  Art art = Art::geladen;
  std::string meldung;  // German reason when art is fehler
};

// Loads the game file into st the way "&laden" does and names the game `name` in the caption. Paths that are not
// game files (empty, ending in "readme.txt" or "optionen.txt") are passed over. A file that cannot be read, whose
// records before the log are not those of a game, whose log is cut short or names tiles that are not on their
// squares, or that does not fit into memory, changes nothing and comes back as fehler. After the log the file may
// end early.
Laden laden_Click(Spielstand& st, const std::filesystem::path& datei, const std::string& name);

// The caption after a save or load: the title's first 41 characters, "      Spiel: " and the game name.
void titel_mit_spiel(Spielstand& st, const std::string& name);

}  // namespace kw
