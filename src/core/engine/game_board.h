#pragma once
// The places with their records and pictures, the premium tables, the move log and what the last scoring left:
// everything the scoring engine reads and writes.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/board_geometry.h"
#include "engine/picture.h"
#include "engine/tile_record.h"
#include "engine/tile_set.h"
#include "engine/word_list.h"

namespace kw {

struct Platz {
  TileRecord satz;
  Bild bild;
  bool hat_bild() const { return !bild.ist_leer(); }
};

enum class Lage { ungueltig, eins, senkrecht, waagrecht };

// Points of a move or a word. A record from a file may carry a value of 99 and premiums of 3 on every square: a
// move of eight words of fifteen such letters then scores below 8 × 15 × 99 × 3 × 3^15 + 50 ≈ 5.2 · 10^11, far
// beyond an int and far within this type.
using Punkte = std::int64_t;

// The text shown for a `lage` (UTF-8): "ungültig", "eins", "senkrecht", "waagrecht".
const char* lage_text(Lage lage);

struct Spielbrett {
  std::array<Platz, kFelder + 1> a{};   // board squares 1..225; a[0] lies outside the board
  std::array<Platz, 8> bb{};            // rack slots 0..7
  std::array<Platz, kSteine + 1> s{};   // bag places 1..102; s[0] unused
  std::array<Platz, kSteine + 1> o{};   // template tiles 1..102; o[0] carries the tile pointer only
  std::array<int, kFelder + 1> buchstabenfaktor{};
  std::array<int, kFelder + 1> wortfaktor{};

  std::vector<Eintrag> gelegt;  // the move log, kept sorted
  std::array<Wortliste, 8> protokoll{};
  std::array<Punkte, 8> wortpunkte{};
  Lage lage = Lage::ungueltig;  // shown in Text3
  bool anschluss = false;
  Punkte punkte = 0;
  int Text1 = 0;  // value of the tiles on the rack

  // Plain squares, template records "___ A01 M _ _", `originalwerte`, then the records of a new game.
  Spielbrett();
};

// Sets the premium tables and colours' kinds and completes the template records; idempotent.
void originalwerte(Spielbrett& b);

// The empty record of square n with its printed premiums, e.g. "001 ___ M 1 3 ___".
TileRecord leeres_feld(const Spielbrett& b, int n);

// Empty board and rack, full bag (steps of a new game that touch the places only).
void plaetze_zuruecksetzen(Spielbrett& b);

// Number of bag places that still hold a tile.
int steine_im_saeckchen(const Spielbrett& b);

}  // namespace kw
