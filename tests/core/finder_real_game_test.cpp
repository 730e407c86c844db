// A real game replayed: with a list of the game's own words the finder proposes every recorded move with its
// recorded points.

#include <gtest/gtest.h>

#include <set>

#include "engine/cp1252.h"
#include "finder/generator.h"
#include "gcg/gcg_record.h"
#include "gcg/gcg_replay.h"
#include "finder_support.h"

namespace kw {
namespace {

// Every run of two or more letters across and down, in capitals.
void woerter_des_bretts(const Spielstand& st, std::set<std::string>& woerter) {
  for (const int schritt : {1, 15}) {
    for (int linie = 0; linie < 15; ++linie) {
      std::string lauf;
      for (int i = 0; i <= 15; ++i) {
        const int n = schritt == 1 ? linie * 15 + i + 1 : i * 15 + linie + 1;
        const bool belegt = i < 15 && st.a[static_cast<std::size_t>(n)].satz.hat_stein();
        if (belegt) {
          lauf += test::gross(st.a[static_cast<std::size_t>(n)].satz.buchstabe());
        } else {
          if (lauf.size() >= 2) woerter.insert(lauf);
          lauf.clear();
        }
      }
    }
  }
}

TEST(ZugfinderEchtePartie, SchlaegtJedenGespieltenZugMitSeinenPunktenVor) {
  const auto gelesen = gcg::gcg_datei_lesen(std::string(KW_TESTDATEN) + "/vereinsabend.gcg");
  ASSERT_TRUE(std::holds_alternative<gcg::Partie>(gelesen));
  const auto& partie = std::get<gcg::Partie>(gelesen);

  std::set<std::string> woerter;
  gcg::Nachspiel nachspiel(partie, Spielstand{});
  while (nachspiel.naechster() < static_cast<int>(partie.zuege.size())) {
    ASSERT_TRUE(std::holds_alternative<gcg::Zugergebnis>(nachspiel.zug()));
    woerter_des_bretts(nachspiel.stand(), woerter);
  }
  const auto g = *finder::Wortgraph::bauen({woerter.begin(), woerter.end()});

  int geprueft = 0;
  for (int k = 0; k < static_cast<int>(partie.zuege.size()); ++k) {
    const auto& zug = partie.zuege[static_cast<std::size_t>(k)];
    if (zug.art != gcg::Zugart::legen) continue;
    Spielstand st;
    ASSERT_FALSE(gcg::gcg_nachspielen(st, partie, k, "Vereinsabend"));
    test::Zugschluessel gelegt;
    for (const auto& w : zug.wort) {
      if (!st.a[static_cast<std::size_t>(w.feld)].satz.hat_stein()) gelegt.emplace_back(w.feld, w.buchstabe);
    }
    const auto vorschlaege = test::als_schluessel(finder::vorschlaege(g, finder::stellung_aus(st), 0));
    const auto gefunden = vorschlaege.find(gelegt);
    const bool zurueckgenommen = k + 1 < static_cast<int>(partie.zuege.size()) &&
                                 partie.zuege[static_cast<std::size_t>(k) + 1].art == gcg::Zugart::zurueckgenommen;
    if (zurueckgenommen) {
      // The word was challenged off the board, so it is not in the game's words.
      EXPECT_EQ(gefunden, vorschlaege.end()) << gcg::zug_zeile(partie, k);
      continue;
    }
    ASSERT_NE(gefunden, vorschlaege.end()) << gcg::zug_zeile(partie, k);
    EXPECT_EQ(gefunden->second, zug.punkte) << gcg::zug_zeile(partie, k);
    ++geprueft;
  }
  EXPECT_GE(geprueft, 20);
}

}  // namespace
}  // namespace kw
