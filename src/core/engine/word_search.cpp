#include "engine/word_search.h"

namespace kw {
namespace {

enum class Richtung { links, rechts, hoch, runter };

// Walks from p (not examined itself) to the end of its line: fixed tiles go into the list, tiles of this move are
// stepped over, an empty square ends the scan.
void scannen(Spielbrett& b, int p, Richtung r, Wortliste& ziel) {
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
    const TileRecord& satz = b.a[static_cast<std::size_t>(q)].satz;
    if (!satz.hat_stein()) return;
    if (satz.fest()) {
      ziel.aufnehmen(Eintrag('+', satz));
      b.anschluss = true;
    }
  }
}

int startfeld_von(const Spielbrett& b, int i) { return b.gelegt[static_cast<std::size_t>(i)].feld(); }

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

void w_suchen(Spielbrett& b, int i) {
  const int p = startfeld_von(b, i);
  auto& liste = b.protokoll[static_cast<std::size_t>(i)];
  scannen(b, p, Richtung::links, liste);
  scannen(b, p, Richtung::rechts, liste);
}

void s_suchen(Spielbrett& b, int i) {
  const int p = startfeld_von(b, i);
  auto& liste = b.protokoll[static_cast<std::size_t>(i)];
  scannen(b, p, Richtung::hoch, liste);
  scannen(b, p, Richtung::runter, liste);
}

void waagrecht_suchen(Spielbrett& b, int i) {
  const int p = startfeld_von(b, i);
  auto& quer = b.protokoll[static_cast<std::size_t>(i + 1)];
  scannen(b, p, Richtung::links, quer);
  scannen(b, p, Richtung::rechts, quer);
  scannen(b, p, Richtung::runter, b.protokoll[0]);
  scannen(b, p, Richtung::hoch, b.protokoll[0]);
}

void senkrecht_suchen(Spielbrett& b, int i) {
  const int p = startfeld_von(b, i);
  auto& quer = b.protokoll[static_cast<std::size_t>(i + 1)];
  scannen(b, p, Richtung::hoch, quer);
  scannen(b, p, Richtung::runter, quer);
  scannen(b, p, Richtung::rechts, b.protokoll[0]);
  scannen(b, p, Richtung::links, b.protokoll[0]);
}

void woerter_sammeln(Spielbrett& b) {
  for (auto& liste : b.protokoll) liste.leeren();
  const int n = static_cast<int>(b.gelegt.size());
  switch (b.lage) {
    case Lage::eins:
      b.protokoll[0].aufnehmen(b.gelegt[0]);
      b.protokoll[1].aufnehmen(b.gelegt[0]);
      waagrecht_suchen(b, 0);
      break;
    case Lage::waagrecht:
    case Lage::senkrecht:
      for (int i = 0; i < n; ++i) {
        b.protokoll[0].aufnehmen(b.gelegt[static_cast<std::size_t>(i)]);
        b.protokoll[static_cast<std::size_t>(i + 1)].aufnehmen(b.gelegt[static_cast<std::size_t>(i)]);
      }
      for (int i = 0; i < n; ++i) {
        if (b.lage == Lage::waagrecht) {
          senkrecht_suchen(b, i);
        } else {
          waagrecht_suchen(b, i);
        }
      }
      if (b.lage == Lage::waagrecht) {
        w_suchen(b, 0);
      } else {
        s_suchen(b, 0);
      }
      break;
    case Lage::ungueltig: break;
  }
}

}  // namespace kw
