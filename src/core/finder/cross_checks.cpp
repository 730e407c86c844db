#include "finder/cross_checks.h"

#include <algorithm>

namespace kw::finder {
namespace {

// The letter number of the fixed tile on square n, 0 when it is free.
int fest(const Stellung& s, int n) { return buchstaben_code(s.felder[static_cast<std::size_t>(n)].buchstabe); }

// Follows n letters from node `knoten` (the letters at p, p + schritt, ...); the last arc taken, 0 when the path
// breaks off.
std::uint32_t entlang(const Wortgraph& g, std::uint32_t knoten, const int* p, int n, int schritt) {
  std::uint32_t bogen = 0;
  for (int i = 0; i < n; ++i, p += schritt) {
    bogen = g.folge(knoten, *p);
    if (!bogen) return 0;
    knoten = Wortgraph::ziel(g.bogen(bogen));
  }
  return bogen;
}

// The letters x for which vorher·x·nachher is a word; both are letter numbers in reading order.
Buchstabenmenge passende(const Wortgraph& g, const int* vorher, int nv, const int* nachher, int nn) {
  // A blank fixed without a letter makes a word no list holds.
  if (std::find(vorher, vorher + nv, 0) != vorher + nv || std::find(nachher, nachher + nn, 0) != nachher + nn) return 0;
  Buchstabenmenge m = 0;
  auto jeder_bogen = [&](std::uint32_t knoten, auto&& pruefen) {
    for (std::uint32_t i = knoten; knoten; ++i) {
      const auto b = g.bogen(i);
      if (pruefen(b)) m |= Buchstabenmenge{1} << Wortgraph::buchstabe(b);
      if (Wortgraph::letzter(b)) break;
    }
  };
  if (nv == 0) {
    // reverse(x·nachher) = reverse(nachher)·x, a path without the separator.
    const auto b = entlang(g, g.wurzel(), nachher + nn - 1, nn, -1);
    if (b) jeder_bogen(Wortgraph::ziel(g.bogen(b)), [](Wortgraph::Bogen x) { return Wortgraph::endet(x); });
    return m;
  }
  // Split after the last letter before the square: reverse(vorher) ◇ x·nachher.
  const auto b = entlang(g, g.wurzel(), vorher + nv - 1, nv, -1);
  const auto trenner = b ? g.folge(Wortgraph::ziel(g.bogen(b)), Wortgraph::kTrenner) : 0;
  if (!trenner) return 0;
  jeder_bogen(Wortgraph::ziel(g.bogen(trenner)), [&](Wortgraph::Bogen x) {
    if (nn == 0) return Wortgraph::endet(x);
    const auto ende = entlang(g, Wortgraph::ziel(x), nachher, nn, 1);
    return ende != 0 && Wortgraph::endet(g.bogen(ende));
  });
  return m;
}

}  // namespace

std::array<Querfeld, kFelder + 1> querfelder(const Wortgraph& g, const Stellung& s, bool waagrecht) {
  std::array<Querfeld, kFelder + 1> q{};
  // The cross words run across the move's line: down the column for a move across.
  const int schritt = waagrecht ? 15 : 1;
  for (int n = 1; n <= kFelder; ++n) {
    if (!s.feld_frei(n)) continue;
    const int erstes = waagrecht ? spaltenkopf(n) : reihenanfang(n);
    const int letztes = erstes + 14 * schritt;
    int a = n;
    while (a != erstes && !s.feld_frei(a - schritt)) a -= schritt;
    int e = n;
    while (e != letztes && !s.feld_frei(e + schritt)) e += schritt;
    if (a == n && e == n) continue;
    auto& f = q[static_cast<std::size_t>(n)];
    f.hat_kreuz = true;
    const auto& hier = s.felder[static_cast<std::size_t>(n)];
    f.kreuz_faktor = hier.wfaktor;
    int vorher[15], nachher[15];
    int nv = 0, nn = 0;
    for (int p = a; p <= e; p += schritt) {
      if (p == n) continue;
      const auto& t = s.felder[static_cast<std::size_t>(p)];
      f.kreuz_summe += t.wert * t.bfaktor;
      f.kreuz_faktor *= t.wfaktor;
      (p < n ? vorher[nv++] : nachher[nn++]) = fest(s, p);
    }
    f.erlaubt = passende(g, vorher, nv, nachher, nn);
  }
  return q;
}

std::array<bool, kFelder + 1> anker(const Stellung& s) {
  std::array<bool, kFelder + 1> a{};
  if (s.feld_frei(kMitte)) {
    a[kMitte] = true;
    return a;
  }
  const bool erster_zug = s.als_erster_zug();
  for (int n = 1; n <= kFelder; ++n) {
    if (!s.feld_frei(n)) continue;
    const int sp = spalte(n);
    const bool neben_festem = (sp > 1 && !s.feld_frei(n - 1)) || (sp < 15 && !s.feld_frei(n + 1)) ||
                              (n > 15 && !s.feld_frei(n - 15)) || (n <= kFelder - 15 && !s.feld_frei(n + 15));
    a[static_cast<std::size_t>(n)] = erster_zug || neben_festem;
  }
  return a;
}

bool anschluss_pruefen(const Stellung& s) {
  return s.feld_frei(kMitte) && !s.als_erster_zug();
}

}  // namespace kw::finder
