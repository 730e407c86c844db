// Which proposals are shown: mirror images on the empty board once, and each word once at its best place.

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "finder/generator.h"
#include "finder/proposal_choice.h"
#include "finder_support.h"

namespace kw {
namespace {

using finder::Vorschlag;

// A square mirrored across the diagonal from A1 to O15.
int gespiegelt(int n) { return (spalte(n) - 1) * 15 + reihe(n); }

std::string schluessel(const Vorschlag& v) {
  std::string k = v.wort;
  for (char& c : k) c = cp1252::klein(c);
  return k;
}

// The same list as the choice should give it, made the slow way from every placement.
std::vector<Vorschlag> erwartet(std::vector<Vorschlag> alle, bool leer, const finder::Vorschlagswahl& wahl) {
  if (leer) std::erase_if(alle, [](const Vorschlag& v) { return !v.waagrecht; });
  std::vector<Vorschlag> v;
  std::set<std::string> gesehen;
  for (const auto& x : alle) {
    if (!wahl.jedes_wort_einmal || gesehen.insert(schluessel(x)).second) v.push_back(x);
  }
  if (wahl.anzahl > 0 && v.size() > wahl.anzahl) v.resize(wahl.anzahl);
  return v;
}

// Positions of a random game, the first on the empty board: the choice keeps the order of all placements, drops
// the mirror images on the empty board only, and with "jedes Wort nur einmal" keeps each word's first (best) row.
TEST(Vorschlagswahl, SpiegelbilderUndJedesWortEinmal) {
  auto w = test::kunstwoerter(8, 2500);
  std::sort(w.begin(), w.end());
  w.erase(std::unique(w.begin(), w.end()), w.end());
  const auto g = *finder::Wortgraph::bauen(w);
  std::mt19937 zufall(11);
  const auto stellungen = test::zufallsstellungen(g, zufall, 8);
  ASSERT_GT(stellungen.size(), 3u);
  for (std::size_t i = 0; i < stellungen.size(); ++i) {
    SCOPED_TRACE(i);
    const auto s = finder::stellung_aus(stellungen[i]);
    const auto alle = finder::vorschlaege(g, s, 0);
    ASSERT_FALSE(alle.empty());
    if (i == 0) {
      // Every move down on the empty board is a move across mirrored, with the same points.
      ASSERT_TRUE(s.brett_leer());
      std::map<std::vector<std::pair<int, char>>, int> quer;
      for (const auto& v : alle) {
        std::vector<std::pair<int, char>> k;
        for (const auto& t : v.steine) k.emplace_back(v.waagrecht ? t.feld : gespiegelt(t.feld), t.buchstabe);
        std::sort(k.begin(), k.end());
        const auto [it, neu] = quer.emplace(k, v.punkte);
        if (!neu) {
          EXPECT_EQ(it->second, v.punkte) << v.wort;
        }
      }
    }
    for (const finder::Vorschlagswahl wahl : {finder::Vorschlagswahl{0, false}, finder::Vorschlagswahl{0, true},
                                              finder::Vorschlagswahl{20, true}, finder::Vorschlagswahl{5, false}}) {
      const auto gezeigt = finder::gezeigte_vorschlaege(g, s, wahl);
      EXPECT_EQ(gezeigt, erwartet(alle, i == 0, wahl)) << wahl.anzahl << " " << wahl.jedes_wort_einmal;
    }
    EXPECT_LT(finder::gezeigte_vorschlaege(g, s, {0, true}).size(), alle.size());
  }
}

}  // namespace
}  // namespace kw
