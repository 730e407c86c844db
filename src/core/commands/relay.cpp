#include "commands/relay.h"

#include <algorithm>
#include <array>

#include "board/fixing.h"
#include "engine/cp1252.h"
#include "engine/move_log.h"
#include "engine/scoring.h"
#include "lists/result_list.h"
#include "commands/take_over.h"

namespace kw {
namespace {

bool zeile_gewaehlt(const Spielstand& st) {
  return st.auswahl >= 0 && st.auswahl < static_cast<int>(st.ergebnis_sortiert.size());
}

// Tidies the board and lays the entry's word from the rack, one letter per square of its stretch.
void legen(Spielstand& st, const Ergebnis& e) {
  aufraeumen(st);

  // The rack blanks take the word's lower-case letters in order.
  std::array<bool, 8> benannt{};
  for (char c : e.wort) {
    if (!ist_blanko_buchstabe(c)) continue;
    for (std::size_t k = 0; k < st.bb.size(); ++k) {
      if (st.bb[k].satz.stein() == "_00") {
        st.bb[k].satz.setze(5, c);
        benannt[k] = true;
        break;
      }
    }
  }

  const int schritt = reihe(e.erstes_feld) == reihe(e.letztes_feld) ? 1 : 15;
  std::size_t j = 0;
  for (int q = e.erstes_feld; q <= e.letztes_feld; q += schritt, ++j) {
    auto& feld = st.a[static_cast<std::size_t>(q)];
    if (feld.satz.hat_stein() || feld.satz.fest() || j >= e.wort.size()) continue;
    const char c = e.wort[j];
    const auto slot = std::find_if(st.bb.begin(), st.bb.end(), [c](const Platz& p) {
      return p.satz.hat_stein() && p.satz.buchstabe() == c;
    });
    if (slot == st.bb.end()) continue;
    feld.bild = ist_blanko_buchstabe(c) ? Bild::blanko(blanko_position(c)) : slot->bild;
    feld.satz.uebernimm(slot->satz, 5, 7);
    feld.satz.uebernimm(slot->satz, 15, 17);
    *slot = Platz{leerer_tag, Bild::leer()};
    protokollieren(st, '+', feld.satz);
  }

  // A blank named for a square that was already taken stays a plain blank on the rack.
  for (std::size_t k = 0; k < st.bb.size(); ++k) {
    if (benannt[k] && st.bb[k].satz.hat_stein()) st.bb[k].satz.setze(5, '_');
  }
}

// The letters of the word the engine found for the move on the board, chosen as a take-over chooses them.
std::string gelegtes_wort(const Spielstand& st) {
  std::string wort;
  for (const Eintrag& e : wort_des_zuges(st)) wort += e.buchstabe();
  return wort;
}

}  // namespace

void wort_legen(Spielstand& st) {
  if (!zeile_gewaehlt(st)) return;
  const auto e = eintrag_lesen(st.ergebnis_sortiert[static_cast<std::size_t>(st.auswahl)]);
  if (!e) return;
  legen(st, *e);
  if (!st.spielsituation_sichtbar) rechnen(st);
  bb_summe(st);
}

void wort_loeschen(Spielstand& st, Dialoge& dialoge) {
  if (!zeile_gewaehlt(st)) return;
  const std::string zeile = st.ergebnis_sortiert[static_cast<std::size_t>(st.auswahl)];
  if (st.ohne_nachfrage ||
      dialoge.frage(kAchtung, "Soll \"" + cp1252::nach_utf8(zeile) + "\" gelöscht werden?", Symbol::stopp)) {
    std::erase(st.Ergebnisliste, zeile);
  }
  liste_aktualisieren(st);
}

void liste_loeschen(Spielstand& st) {
  st.Ergebnisliste.clear();
  st.ergebnis_sortiert.clear();
  st.Top_5.clear();
  st.Top_10.clear();
  st.Top_20.clear();
}

void liste_bereinigen(Spielstand& st, Dialoge& dialoge) {
  st.ohne_nachfrage = true;
  // From the bottom up: deleting a line moves only the lines below it. Deleting an entry listed twice removes two
  // lines, so an index can fall off the end.
  for (int i = static_cast<int>(st.ergebnis_sortiert.size()) - 1; i >= 0; --i) {
    if (i >= static_cast<int>(st.ergebnis_sortiert.size())) continue;
    st.auswahl = i;
    const std::string& zeile = st.ergebnis_sortiert[static_cast<std::size_t>(i)];
    if (zeile == kTrennlinie) continue;
    const auto e = eintrag_lesen(zeile);
    if (e) {
      legen(st, *e);
      rechnen(st);  // also while a game situation is laid: the check needs the points
    }
    if (!e || e->punkte != st.punkte || e->wort != gelegtes_wort(st)) wort_loeschen(st, dialoge);
  }
  st.ohne_nachfrage = false;
  st.auswahl = -1;
  liste_aktualisieren(st);
  aufraeumen(st);
  bb_summe(st);
}

}  // namespace kw
