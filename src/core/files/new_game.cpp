/*
 * Starts a new game, first offering to save an unsaved board. The save question lets the command
 * go on, stops it, or hands it to the save panel, which resumes it through nach_dem_sichern.
 */
#include "files/new_game.h"

#include "files/file_panels.h"

namespace kw {

Weiter speichern_nachfragen(Spielstand& st, Dialoge& dialoge, Danach wofuer) {
  if (st.brett_gesichert) return Weiter::ja;
  const Antwort antwort = dialoge.frage_mit_abbruch(kACHTUNG, kSichernFrage, Symbol::frage);
  if (antwort == Antwort::abbrechen) return Weiter::halt;
  // This is set before the No/Yes split so that both answers count the board as saved. Abbrechen
  // has already returned and left the flag false.
  st.brett_gesichert = true;
  if (antwort == Antwort::nein) return Weiter::ja;
  speichern_vorbereiten(st.dateien);
  // Records which command to resume once the save panel has written the game.
  st.dateien.nach_dem_sichern = wofuer;
  return Weiter::halt;
}

Weiter neu_Click(Spielstand& st, Dialoge& dialoge) {
  if (speichern_nachfragen(st, dialoge, Danach::neues_spiel) == Weiter::halt) return Weiter::halt;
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
  // Cuts the window title back to its first kTitelKern characters, dropping whatever was appended
  // after them.
  st.titel = st.titel.substr(0, kTitelKern);
  st.Top_5.clear();
  st.Top_10.clear();
  st.Top_20.clear();
}

}  // namespace kw
