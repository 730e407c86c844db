#pragma once
// kachelwort-rechner --gcg PARTIE.gcg: checks the scores of a recorded game.

#include <iosfwd>

namespace kw::cli {

// One line per move, then the totals per player. Returns the exit status: 0 when every score agrees, 1 when one
// differs, 2 when the file cannot be read or its moves cannot be laid.
int gcg_pruefen(const char* datei, std::ostream& aus, std::ostream& fehler);

// The arguments after "--gcg": exactly one file, else the usage and status 2.
int gcg_befehl(int anzahl, char** argumente);

}  // namespace kw::cli
