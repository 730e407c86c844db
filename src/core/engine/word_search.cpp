#include "engine/word_search.h"

#include <bitset>

namespace kw {
namespace {

enum class Richtung { links, rechts, hoch, runter };

using Felder = std::bitset<kFelder + 1>;

// What one collection of the words remembers while the board stays unchanged. Scans only ever add the fixed tiles
// of an occupied run, so two things found again would only repeat entries already listed:
// - a square whose fixed tile a list has already received;
// - the whole run along the main line around a laid tile that an earlier scan along that line has walked over
//   (only valid while every laid square holds a movable tile, which no scan adds).
struct Gedaechtnis {
  std::array<Felder, 8> gesehen;
  Felder bedeckt;
  bool laeufe_merken = false;
};

// Walks from p (not examined itself) to the end of its line: fixed tiles go into list k, tiles of this move are
// stepped over, an empty square ends the scan.
void scannen(Spielbrett& b, int p, Richtung r, std::size_t k, Gedaechtnis* g, bool hauptlinie = false) {
  int schritt = 0;
  int letztes = 0;
  switch (r) {
    case Richtung::links: schritt = -1; letztes = reihenanfang(p); break;
    case Richtung::rechts: schritt = 1; letztes = reihenanfang(p) + 14; break;
    case Richtung::hoch: schritt = -15; letztes = spaltenkopf(p); break;
    case Richtung::runter: schritt = 15; letztes = spaltenkopf(p) + 210; break;
  }
  for (int q = p; q != letztes;) {
    q += schritt;
    const auto qi = static_cast<std::size_t>(q);
    const TileRecord& satz = b.a[qi].satz;
    if (!satz.hat_stein()) return;
    if (g && hauptlinie) g->bedeckt.set(qi);
    if (!satz.fest()) continue;
    b.anschluss = true;
    if (g) {
      if (g->gesehen[k].test(qi)) continue;
      g->gesehen[k].set(qi);
    }
    b.protokoll[k].aufnehmen(Eintrag('+', satz));
  }
}

int startfeld_von(const Spielbrett& b, int i) { return b.gelegt[static_cast<std::size_t>(i)].feld(); }

// Both directions of one line from laid tile i into list k.
void linie(Spielbrett& b, int i, bool waagrecht, std::size_t k, Gedaechtnis* g, bool hauptlinie) {
  const int p = startfeld_von(b, i);
  if (g && hauptlinie && g->laeufe_merken && g->bedeckt.test(static_cast<std::size_t>(p))) {
    return;
  }
  scannen(b, p, waagrecht ? Richtung::links : Richtung::hoch, k, g, hauptlinie);
  scannen(b, p, waagrecht ? Richtung::rechts : Richtung::runter, k, g, hauptlinie);
}

// waagrecht_suchen (cross word across, main word down) or senkrecht_suchen (cross word down, main word across).
void kreuz(Spielbrett& b, int i, bool querwort_waagrecht, Gedaechtnis* g) {
  linie(b, i, querwort_waagrecht, static_cast<std::size_t>(i + 1), g, false);
  linie(b, i, !querwort_waagrecht, 0, g, true);
}

bool alle_gelegten_beweglich(const Spielbrett& b) {
  for (const auto& e : b.gelegt) {
    const TileRecord& satz = b.a[static_cast<std::size_t>(e.feld())].satz;
    if (!satz.hat_stein() || satz.fest()) return false;
  }
  return true;
}

}  // namespace

Lage lage_bestimmen(const Spielbrett& b) {
  const std::size_t n = b.gelegt.size();
  if (n == 1) return Lage::eins;
  Lage lage = Lage::ungueltig;
  if (n > 1) {
    const int p0 = b.gelegt[0].feld();
    const int p1 = b.gelegt[1].feld();
    if ((p1 - p0) % 15 == 0) lage = Lage::senkrecht;
    const int r0 = reihenanfang(p0);
    if (p1 >= r0 && p1 <= r0 + 14) lage = Lage::waagrecht;
  }
  return lage;
}

void w_suchen(Spielbrett& b, int i) { linie(b, i, true, static_cast<std::size_t>(i), nullptr, false); }
void s_suchen(Spielbrett& b, int i) { linie(b, i, false, static_cast<std::size_t>(i), nullptr, false); }
void waagrecht_suchen(Spielbrett& b, int i) { kreuz(b, i, true, nullptr); }
void senkrecht_suchen(Spielbrett& b, int i) { kreuz(b, i, false, nullptr); }

void woerter_sammeln(Spielbrett& b) {
  for (auto& liste : b.protokoll) liste.leeren();
  Gedaechtnis g;
  const int n = static_cast<int>(b.gelegt.size());
  switch (b.lage) {
    case Lage::eins:
      b.protokoll[0].aufnehmen(b.gelegt[0]);
      b.protokoll[1].aufnehmen(b.gelegt[0]);
      kreuz(b, 0, true, &g);
      break;
    case Lage::waagrecht:
    case Lage::senkrecht: {
      const bool waagrecht = b.lage == Lage::waagrecht;
      g.laeufe_merken = alle_gelegten_beweglich(b);
      for (int i = 0; i < n; ++i) {
        b.protokoll[0].aufnehmen(b.gelegt[static_cast<std::size_t>(i)]);
        b.protokoll[static_cast<std::size_t>(i + 1)].aufnehmen(b.gelegt[static_cast<std::size_t>(i)]);
      }
      // A horizontal move takes its cross words down the columns and vice versa; the last search (w_suchen or
      // s_suchen of tile 0) extends the main word along its own line.
      for (int i = 0; i < n; ++i) kreuz(b, i, !waagrecht, &g);
      linie(b, 0, waagrecht, 0, &g, true);
      break;
    }
    case Lage::ungueltig: break;
  }
}

}  // namespace kw
