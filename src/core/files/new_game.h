#pragma once
// "Neues Spiel" and the question that comes before discarding a changed board.

#include "state/dialogs.h"
#include "state/game_state.h"

namespace kw {

enum class Weiter { ja, halt };

inline constexpr const char* kSichernFrage = "Sollte das derzeitige Brett noch gesichert werden?";

// While the board is unsaved, asks whether to save it first. Yes opens the save panel with the current game and stops
// the calling command, which goes on (`wofuer`) once the panel has written the game; No lets it go on. Either
// counts the board as saved. "Abbrechen" stops the command and leaves everything as it was.
Weiter speichern_nachfragen(Spielstand& st, Dialoge& dialoge, Danach wofuer);

// "Neues Spiel": after the save question, an empty board and rack, a full bag and empty lists. Weiter::halt when the
// player chose to save first (the save panel is open instead and the game stays).
Weiter neu_Click(Spielstand& st, Dialoge& dialoge);

// The new game without the question, as start-up builds it.
void neues_spiel_aufbauen(Spielstand& st);

}  // namespace kw
