#pragma once
// kachelwort-rechner --zuege DATEI [--liste WORTLISTE]... [--anzahl N] [--alle-lagen] [--nach gleichwert|punkte]:
// the best moves for a game file's fixed tiles and rack, chosen as the window chooses them.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "equity/ranking.h"

namespace kw::cli {

struct Zugsuche {
  std::string datei;                          // the game file
  std::vector<std::filesystem::path> listen;  // --liste; empty: the lists the window uses
  std::size_t anzahl = 20;                    // --anzahl; 0: all moves
  std::optional<bool> jedes_wort_einmal;      // false: --alle-lagen; nullopt: as vorschlaege.ini says
  std::filesystem::path spiele;               // where the window's lists and cache live; empty: none found
  std::optional<equity::Ordnung> nach;         // --nach; nullopt: as vorschlaege.ini says
};

// Prints one move a line, best first: position, word (blanks in small letters), points; ordered by equity, the
// equity (one decimal) follows as the last field, and the best exchanges come as "Tausch N TILES 0 EQUITY". Without
// the program's leave values the moves are ordered by points, with a message.
// Messages about lists go to `fehler`. Returns the exit status: 0, or 1 when the game file or a word list could
// not be read or gave no word.
int zuege_zeigen(const Zugsuche& suche, std::ostream& aus, std::ostream& fehler);

// The window's Spiele directory, as it chooses it, but only when it is there: a query creates nothing.
std::filesystem::path vorhandenes_spiele_verzeichnis();

// The whole command line of a call that holds "--zuege"; the usage and status 2 when it is wrong.
int zuege_befehl(int argc, char** argv);

}  // namespace kw::cli
