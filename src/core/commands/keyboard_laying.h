#pragma once
// Laying by keyboard: a cursor on the board with a direction, letters typed onto it from the rack, and letters
// typed into the open bag. Every key runs the operation the mouse runs for the same change (a drop from the rack, a
// double click on the board or the bag, "Wort in Top-Liste übernehmen", "Aufräumen"), so keyboard and mouse follow
// the same rules.

#include <string>
#include <string_view>
#include <vector>

#include "state/dialogs.h"
#include "state/game_state.h"
#include "engine/board_geometry.h"

namespace kw {

// The cursor lives beside the game state: it is neither saved nor undone.
struct Schreibmarke {
  int feld = kMitte;       // square 1..225 the next letter goes to (or from which the next empty square is sought)
  bool senkrecht = false;  // the word runs down instead of across
  bool sichtbar = false;

  // Tiles laid by typing, the latest last, as square and tile number: Backspace takes back exactly these.
  struct Getippt {
    int feld;
    int stein;
  };
  std::vector<Getippt> getippt;
};

enum class Pfeil { links, rechts, hoch, runter };

// Click on square n (call it before brett_klick; it ignores the click that releases a fixed tile): on an empty
// square the cursor appears there across; a click on the square it already stands on turns it.
void marke_klicken(const Spielstand& st, Schreibmarke& m, int n);

// Space: turns a shown cursor between across and down.
void marke_drehen(Schreibmarke& m);

// Arrow keys: a hidden cursor appears on its square (the centre at first), a shown one moves one square and stops
// at the edge of the board.
void marke_bewegen(Schreibmarke& m, Pfeil pfeil);

// A typed character: UTF-8 ("a", "Ä") or a single Windows-1252 byte. Letters in either case count as capitals.
// - Bag open: the first bag place holding that letter ("_" or "?" for a blank) goes to the rack as by a double
//   click; a beep when none is left or the rack is full.
// - Bag closed, cursor shown: the rack tile of that letter is dropped on the first empty square from the cursor in
//   its direction; without one a rack blank is laid standing for the letter (no dialog). The cursor then moves to
//   the next empty square after it, stepping over tiles. A beep and nothing laid when the rack has neither, the
//   line is full, or the drop is refused (the bag was never opened and closed, too many tiles in play).
// Returns false for a character that is no letter of the tile set (or with no cursor shown), which the shell may
// use otherwise; every letter is handled, a refused one with a beep.
bool buchstabe_tippen(Spielstand& st, Dialoge& dialoge, Schreibmarke& m, std::string_view zeichen);

// Backspace: the latest tile laid by typing that still lies where it was laid goes back to the rack (as by a double
// click) and the cursor returns to its square. False when there is none.
bool rueckschritt(Spielstand& st, Dialoge& dialoge, Schreibmarke& m);

// After undo or redo: when the latest typed tiles have left the board, the cursor goes to the earliest of them, so
// typing goes on where the tiles went; otherwise it stays. The list of typed tiles is kept, for a redo may bring
// them back.
void marke_abgleichen(const Spielstand& st, Schreibmarke& m);

// Enter: "Wort in Top-Liste übernehmen".
void eingabe(Spielstand& st, Dialoge& dialoge);

// Escape: "Aufräumen", and the cursor disappears.
void abbrechen(Spielstand& st, Schreibmarke& m);

// The keys for the help window (UTF-8): a heading, then one line per key.
std::vector<std::string> tastatur_hilfe();

}  // namespace kw
