#pragma once
// Choosing an option takes effect at once; the buttons whose presence depends on the options ask here.

#include "state/game_state.h"

namespace kw {

// The player chose member k (0..11) of the options window.
void option_waehlen(Spielstand& st, int k);

// "Buchstaben ziehen" is offered in random play.
bool ziehen_sichtbar(const Spielstand& st);
// "Säckchen zeigen" is offered without random play; an open bag can always be closed again.
bool saeckchen_knopf_sichtbar(const Spielstand& st);
// "Spiel speichern" saves without asking only when the options allow it.
bool spiel_speichern_aktiv(const Spielstand& st);

}  // namespace kw
