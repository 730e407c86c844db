#include "finder/snapshot.h"

#include "engine/scoring.h"

namespace kw::finder {

bool Stellung::brett_leer() const {
  for (int n = 1; n <= kFelder; ++n) {
    if (!feld_frei(n)) return false;
  }
  return true;
}

Stellung stellung_aus(const Spielbrett& b) {
  Stellung s;
  for (const auto& slot : b.bb) {
    if (slot.hat_bild() && slot.satz.hat_stein()) s.bank.push_back({slot.satz.buchstabe(), slot.satz.wert()});
  }
  for (int n = 1; n <= kFelder; ++n) {
    const TileRecord& satz = b.a[static_cast<std::size_t>(n)].satz;
    auto& f = s.felder[static_cast<std::size_t>(n)];
    // The premiums come from the record as `rechnen` reads them, so odd records from a file score alike.
    f.bfaktor = zahl_aus(satz.teil(11, 11));
    f.wfaktor = zahl_aus(satz.teil(13, 13));
    if (!satz.hat_stein()) continue;
    if (satz.fest()) {
      f.buchstabe = satz.buchstabe();
      f.wert = satz.wert();
    } else {
      // A trial tile goes back to the rack as "Aufräumen" puts it there: a tile worth nothing is a plain blank.
      s.bank.push_back({satz.wert_text() == "00" ? '_' : satz.buchstabe(), satz.wert()});
    }
  }
  s.im_saeckchen = steine_im_saeckchen(b);
  for (const auto& platz : b.s) {
    if (platz.satz.hat_stein()) s.saeckchen_wert += platz.satz.wert();
  }
  return s;
}

std::optional<std::string> hinweis_ohne_zuege(const Stellung& s) {
  if (s.bank.size() > kMaxGelegt) {
    return "Es sind " + std::to_string(s.bank.size()) +
           " Steine im Spiel (auf dem Bänkchen und probeweise gelegt), mehr als die sieben, mit denen ein Zug gelegt "
           "werden kann; erst wenn Steine zurück ins Säckchen gehen, gibt es Vorschläge.";
  }
  return erstzug_hinweis(s);
}

std::optional<std::string> erstzug_hinweis(const Stellung& s) {
  if (s.als_erster_zug() || !s.brett_leer()) return std::nullopt;
  return "Der erste Zug zählt erst, wenn genau sieben Steine aus dem Säckchen gezogen sind (gezogen: " +
         std::to_string(kSteine - s.im_saeckchen) + "); bis dahin bringt jeder Zug 0 Punkte.";
}

}  // namespace kw::finder
