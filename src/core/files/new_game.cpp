#include "files/new_game.h"

#include "files/file_panels.h"

namespace kw {

Weiter speichern_nachfragen(Spielstand& st, Dialoge& dialoge) {
  if (st.brett_gesichert) return Weiter::ja;
  const bool sichern = dialoge.frage(kACHTUNG, kSichernFrage, Symbol::frage);
  st.brett_gesichert = true;
  if (!sichern) return Weiter::ja;
  speichern_vorbereiten(st.dateien);
  return Weiter::halt;
}

Weiter neu_Click(Spielstand& st, Dialoge& dialoge) {
  if (speichern_nachfragen(st, dialoge) == Weiter::halt) return Weiter::halt;
  neues_spiel_aufbauen(st);
  return Weiter::ja;
}

void neues_spiel_aufbauen(Spielstand& st) {
  st.punkte = 0;
  st.Text1 = 0;
  originalwerte(st);
  plaetze_zuruecksetzen(st);
  for (auto& liste : st.protokoll) liste.leeren();
  st.gelegt.clear();
  st.Ergebnisliste.clear();
  st.ergebnis_sortiert.clear();
  st.titel = st.titel.substr(0, kTitelKern);
  st.Top_5.clear();
  st.Top_10.clear();
  st.Top_20.clear();
}

}  // namespace kw
