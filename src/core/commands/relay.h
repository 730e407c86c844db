#pragma once
// Laying a listed word again, deleting entries and cleaning the list against the board and rack as they are now.

#include "state/dialogs.h"
#include "state/game_state.h"

namespace kw {

// "Wort legen": tidies the board and lays the selected entry's word from the rack along its squares; tiles already
// on those squares are part of the word, letters missing on the rack leave their squares empty. The move is scored
// unless a game situation is being laid. No selection, a separator or an unreadable line: nothing happens.
void wort_legen(Spielstand& st);

// "Wort löschen": after the player's Yes (no question while the list is being cleaned) the selected entry leaves the
// result list. Without a selection nothing happens.
void wort_loeschen(Spielstand& st, Dialoge& dialoge);

// "Liste löschen": both result lists and the top totals are emptied, without a question.
void liste_loeschen(Spielstand& st);

// "Liste bereinigen": every entry is laid again and deleted unless it yields the same word and points; then the
// board is tidied.
void liste_bereinigen(Spielstand& st, Dialoge& dialoge);

}  // namespace kw
