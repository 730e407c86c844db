// Words of the laid move that no list knows are marked beside their points; the points stay.

#include <gtest/gtest.h>

#include "engine/scoring.h"
#include "engine/word_breakdown.h"
#include "finder/unknown_words.h"
#include "position.h"

namespace kw {
namespace {

using finder::Wortgraph;

// HAUS fixed on H7..H10; "Es" laid on I10..I11 (a blank for the s): main word ES, cross word SE down from H10.
Spielstand mit_es() {
  Spielstand st;
  test::fixiere(st, "H7", 'w', "HAUS");
  test::lege(st, "I10", 'w', "Es");
  test::saeckchen_leeren_bis(st, 60);
  rechnen(st);
  return st;
}

TEST(UnbekannteWoerter, MarkiertNurWasKeineListeKennt) {
  const Spielstand st = mit_es();
  ASSERT_EQ(st.punkte, 3);
  const auto ohne_pruefung = wortpunkte_zeilen(st);
  ASSERT_EQ(ohne_pruefung.size(), 3u);  // ES, SE, Summe

  struct Fall {
    std::vector<std::string> liste;
    std::vector<std::string> unbekannt;
    std::vector<bool> markiert;
  };
  const Fall faelle[] = {
      {{"ES", "SE"}, {}, {false, false, false}},
      {{"ES", "HAUS"}, {"SE"}, {false, true, false}},
      {{"AB"}, {"ES", "SE"}, {true, true, false}},
  };
  for (const auto& f : faelle) {
    const auto g = *Wortgraph::bauen(f.liste);
    EXPECT_EQ(finder::unbekannte_woerter(st, g), f.unbekannt);
    const auto zeilen = finder::wortpunkte_zeilen_geprueft(st, &g);
    ASSERT_EQ(zeilen.size(), ohne_pruefung.size());
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      EXPECT_EQ(zeilen[i].unbekannt, f.markiert[i]) << i;
      // The points are never touched: a marked line is the same line with the mark after it.
      EXPECT_EQ(zeilen[i].text, ohne_pruefung[i] + (f.markiert[i] ? "  (nicht in den Wortlisten)" : "")) << i;
    }
  }
}

TEST(UnbekannteWoerter, OhneListenUndBeiAbgelehntemZugKeineMarke) {
  Spielstand st = mit_es();
  const Wortgraph leer;
  EXPECT_TRUE(finder::unbekannte_woerter(st, leer).empty());
  for (const Wortgraph* g : {static_cast<const Wortgraph*>(nullptr), &leer}) {
    for (const auto& z : finder::wortpunkte_zeilen_geprueft(st, g)) EXPECT_FALSE(z.unbekannt) << z.text;
  }
  // A gap: the reason is the only line.
  Spielstand luecke;
  test::fixiere(luecke, "H7", 'w', "HAUS");
  test::lege(luecke, "I7", 'w', "E");
  test::lege(luecke, "I9", 'w', "N");
  test::saeckchen_leeren_bis(luecke, 60);
  rechnen(luecke);
  const auto g = *Wortgraph::bauen({"AB"});
  const auto zeilen = finder::wortpunkte_zeilen_geprueft(luecke, &g);
  ASSERT_EQ(zeilen.size(), 1u);
  EXPECT_EQ(zeilen[0].text, kGrundLuecke);
  EXPECT_FALSE(zeilen[0].unbekannt);
}

}  // namespace
}  // namespace kw
