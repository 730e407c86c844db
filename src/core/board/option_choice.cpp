/*
 * Applies an option choice and tells which buttons the options show.
 */
#include "board/option_choice.h"

#include "lists/result_list.h"

namespace kw {

void option_waehlen(Spielstand& st, int k) {
  st.optionen.waehlen(k);
  // Members up to 3 refresh the result list at once.
  if (k <= 3) liste_aktualisieren(st);
}

bool ziehen_sichtbar(const Spielstand& st) { return st.optionen.zufallsgenerator(); }

bool saeckchen_knopf_sichtbar(const Spielstand& st) { return !st.optionen.zufallsgenerator() || st.saeckchen_offen; }

bool spiel_speichern_aktiv(const Spielstand& st) { return st.optionen.speichern_ohne_nachfrage(); }

}  // namespace kw
