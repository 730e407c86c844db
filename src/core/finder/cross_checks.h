#pragma once
// What the squares of a position allow along one direction: for every free square the letters that complete the
// word across it (the cross-check, a letter mask), the points that word already holds and whether the square may
// start a move (an anchor). Worked out once per position and direction before the moves are generated.

#include <array>
#include <cstdint>

#include "engine/board_geometry.h"
#include "finder/gaddag.h"
#include "finder/letters.h"
#include "finder/snapshot.h"

namespace kw::finder {

struct Querfeld {
  Buchstabenmenge erlaubt = kAlleBuchstaben;  // letters that may lie here; all when no word runs across
  bool hat_kreuz = false;                     // a tile here forms a word across the move's line
  int kreuz_summe = 0;                        // that word's fixed tiles: value times letter premium, summed
  int kreuz_faktor = 1;                       // the square's word premium times the fixed tiles' ones
};

// The squares seen from moves in direction `waagrecht` (the cross words then run down, and vice versa).
std::array<Querfeld, kFelder + 1> querfelder(const Wortgraph& g, const Stellung& s, bool waagrecht);

// The free squares a move may be generated from: every move covers at least one. With the centre free only the
// centre; else, unless the position counts as the first move, the free squares next to a fixed tile; else every
// free square.
std::array<bool, kFelder + 1> anker(const Stellung& s);

// Moves must touch a fixed tile (the connection rule of `rechnen`) and anchors alone do not see to it.
bool anschluss_pruefen(const Stellung& s);

}  // namespace kw::finder
