#pragma once
// Fixing the laid tiles, releasing a fixed tile, tidying the board and the game-situation mode.

#include "state/dialogs.h"
#include "state/game_state.h"

namespace kw {

// "Buchstaben auf Brett fixieren", also the fixing when the bag is closed after a game situation: every tile on
// the board becomes fixed and loses its square's premium; the move log is cleared.
void fixieren(Spielstand& st);

// "Buchstabe vom Brett wieder lösen": arms or disarms the release.
void sos_umschalten(Spielstand& st);

// A click on square n while the release is armed: asks, and on Yes makes the tile movable with its square's
// premium and opens the bag in the game-situation mode.
void loesen(Spielstand& st, Dialoge& dialoge, int n);

// "Aufräumen": every movable tile on the board goes back to the rack while there are free slots. The board counts
// as unsaved afterwards unless there was nothing to tidy (no movable tile, no logged move).
void aufraeumen(Spielstand& st);

// "Spielsituation legen".
void spielsituation_legen(Spielstand& st);

}  // namespace kw
