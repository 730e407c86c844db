#include "board/fixing.h"

#include "board/places.h"
#include "engine/cp1252.h"
#include "lists/result_list.h"

namespace kw {

void fixieren(Spielstand& st) {
  for (int n = 1; n <= kFelder; ++n) {
    auto& feld = st.a[static_cast<std::size_t>(n)];
    if (feld.hat_bild()) feld.satz.setze(9, "F 1 1");
  }
  st.gelegt.clear();
  if (st.optionen.liste_beim_fixieren_loeschen()) listen_loeschen(st);
}

void sos_umschalten(Spielstand& st) { st.sos_markiert = !st.sos_markiert; }

void loesen(Spielstand& st, Dialoge& dialoge, int n) {
  auto& satz = st.a[static_cast<std::size_t>(n)].satz;
  const std::string buchstabe = cp1252::nach_utf8(std::string(1, satz.buchstabe()));
  if (dialoge.frage(kAchtung, "Sollen der Buchstabe " + buchstabe + " wieder gelöst werden?", Symbol::keins)) {
    const auto i = static_cast<std::size_t>(n);
    satz.setze(9, "M " + std::to_string(st.buchstabenfaktor[i]) + " " + std::to_string(st.wortfaktor[i]));
    st.saeckchen_offen = true;
    st.spielsituation_sichtbar = true;
    st.zugmodus = false;
    st.situationsmodus = true;
  }
  st.sos_markiert = false;
}

void aufraeumen(Spielstand& st) {
  // A board without a movable tile and without a logged move has nothing to tidy: it stays as saved as it was, so
  // the next "Neues Spiel" asks no question for nothing.
  bool beweglich = !st.gelegt.empty();
  for (int n = 1; n <= kFelder; ++n) {
    const auto& satz = st.a[static_cast<std::size_t>(n)].satz;
    if (!satz.hat_stein() || satz.status() != 'M') continue;
    beweglich = true;
    const int slot = freier_bankplatz(st);
    if (slot >= 0) zurueck_auf_die_bank(st, n, slot);
  }
  for (auto& liste : st.protokoll) liste.leeren();
  st.punkte = 0;
  st.gelegt.clear();
  if (beweglich) st.brett_gesichert = false;
}

void spielsituation_legen(Spielstand& st) {
  st.zugmodus = false;
  st.situationsmodus = true;
  st.spielsituation_sichtbar = true;
}

}  // namespace kw
