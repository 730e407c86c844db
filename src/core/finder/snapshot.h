#pragma once
// The position the finder works on: a plain copy of what it needs from the board (the fixed tiles with the
// premiums their records carry, the premiums in force on the other squares, the tiles in play and the number and
// value of the tiles in the bag). Taken on the user-interface thread, used anywhere; the game itself is never touched.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/board_geometry.h"
#include "engine/game_board.h"

namespace kw::finder {

struct Stellungsfeld {
  char buchstabe = 0;  // letter of a fixed tile (Windows-1252; small: a blank standing for it); 0: free square
  int wert = 0;        // value of the fixed tile
  int bfaktor = 1;     // letter and word premium in force: of the free square, or the ones the fixed tile carries
  int wfaktor = 1;
};

struct Bankstein {
  char buchstabe = '_';  // Windows-1252 capital, '_' for a blank; anything else (a blank that kept its letter in a
                         // file) no move can lay
  int wert = 0;
  bool operator==(const Bankstein&) const = default;
};

struct Stellung {
  std::array<Stellungsfeld, kFelder + 1> felder{};  // squares 1..225
  std::vector<Bankstein> bank;                        // the tiles in play: the rack, then a trial move's tiles
  int im_saeckchen = 0;                               // tiles left in the bag
  int saeckchen_wert = 0;                             // what they are worth together

  bool feld_frei(int n) const { return felder[static_cast<std::size_t>(n)].buchstabe == 0; }
  bool brett_leer() const;
  // `rechnen` takes a move made with the bag less one full rack as the first move, which needs no fixed neighbour.
  bool als_erster_zug() const { return im_saeckchen == kSteine - 7; }
};

// The snapshot of a board. Tiles of a trial move still lying on the board count as tiles in play (a blank forgets
// its letter), their squares as free: proposals are meant for the board after "Aufräumen".
Stellung stellung_aus(const Spielbrett& b);

// The first move of a game counts only with exactly 95 tiles left in the bag (seven drawn). While the board holds
// no fixed tile and that is not the case, no move can score: this German text says why; nullopt otherwise.
std::optional<std::string> erstzug_hinweis(const Stellung& s);

// Why the position has no move to propose (German): more tiles in play than a move may hold (none of them could be
// laid), or the first move's rule above; nullopt when moves can be proposed.
std::optional<std::string> hinweis_ohne_zuege(const Stellung& s);

}  // namespace kw::finder
