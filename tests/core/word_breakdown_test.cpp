/*
 * Checks the text lines that wortpunkte_zeilen makes of a position after rechnen. A scored move
 * gives one line per word with its squares and its sum, a bonus line for seven tiles and a closing
 * "Summe" line. A refused move gives its reason as the only line, and a position with nothing laid
 * gives no lines. A table of built positions fixes the exact text of each case. A seeded random
 * run over two thousand positions checks that the numbers at the line ends add up to punkte and
 * that refused moves score 0.
 */
#include "engine/word_breakdown.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>

#include "engine/board_geometry.h"
#include "engine/scoring.h"
#include "position.h"

namespace kw {
namespace {

using test::auf_die_bank;
using test::fixiere;
using test::lege;
using test::mit_haus;
using Zeilen = std::vector<std::string>;

// One case: the name printed on failure, what builds the position from an empty Spielstand, and
// the lines expected.
struct Fall {
  const char* name;
  std::function<void(Spielstand&)> aufbau;
  Zeilen zeilen;
};

TEST(Wortpunkte, ZeilenFuerDieFaelleDerWertung) {
  const std::vector<Fall> faelle = {
      {"erster Zug über die Mitte",
       [](Spielstand& st) {
         lege(st, "H8", 'w', "HAUS");
         // HAUS and these three make seven tiles drawn; the case "erster Zug mit vier gezogenen
         // Steinen" below lays HAUS alone and is refused for it.
         auf_die_bank(st, "ERT");
       },
       {"HAUS  H8 - H11  (2 + 1 + 1 + 1) × 2 = 10", "Summe  10"}},
      {"ein Stein auf doppeltem Buchstabenfeld in zwei Wörtern",
       [](Spielstand& st) {
         st = mit_haus();
         fixiere(st, "D7", 'w', "A");
         fixiere(st, "E8", 'w', "B");
         // The H on D8 ends the across word HB and the down word AH, and its double-letter square
         // counts in both: HB is 2 × 2 + 3 = 7, AH is 1 + 2 × 2 = 5, together 12.
         lege(st, "D8", 'w', "H");
       },
       {"HB  D8 - E8  2 × 2 + 3 = 7", "AH  D7 - D8  1 + 2 × 2 = 5", "Summe  12"}},
      {"Blanko auf doppeltem Wortfeld",
       [](Spielstand& st) {
         // The small e is a blank and scores 0, so only the S counts, doubled by the word square.
         lege(st, "H8", 'w', "eS");
         auf_die_bank(st, "ABCDE");
       },
       {"eS  H8 - H9  (0 + 1) × 2 = 2", "Summe  2"}},
      {"sieben Steine mit Querwort",
       [](Spielstand& st) {
         st = mit_haus();
         // The N lands on H11 after the fixed HAUS and makes HAUSN, whose fixed letters count
         // plain: (1+1+1+1+4+1+1) × 2 = 20, plus 6 for HAUSN and 50 for seven tiles, gives 76.
         lege(st, "B11", 's', "TRINKEN");
       },
       {"TRINKEN  B11 - H11  (1 + 1 + 1 + 1 + 4 + 1 + 1) × 2 = 20", "HAUSN  H7 - H11  2 + 1 + 1 + 1 + 1 = 6",
        "Bonus für sieben Steine  50", "Summe  76"}},
      {"Umlaut, zwei dreifache Wortfelder und ein fester Stein",
       [](Spielstand& st) {
         fixiere(st, "H7", 'w', "HAUS");
         fixiere(st, "A4", 'w', "E");  // fixed on the double-letter square: counts plain
         // Eight letters but seven laid tiles, since A4 is fixed: 6+1+2+1+1+1+1+1 = 14, times 3
         // and 3 is 126, and the seven-tile bonus makes 176.
         lege(st, "A1", 'w', "ÄRGERTEN");
       },
       {"ÄRGERTEN  A1 - A8  (6 + 1 + 2 + 1 + 1 + 1 + 1 + 1) × 3 × 3 = 126", "Bonus für sieben Steine  50",
        "Summe  176"}},
      {"Lücke im Wort",
       [](Spielstand& st) {
         st = mit_haus();
         fixiere(st, "C8", 'w', "S");
         lege(st, "D7", 'w', "AL");
         lege(st, "D10", 'w', "E");
       },
       {"Lücke im Wort"}},
      {"ohne Anschluss",
       [](Spielstand& st) {
         st = mit_haus();
         lege(st, "B2", 'w', "ES");
       },
       {"keine Verbindung zu den festen Steinen"}},
      {"erster Zug mit vier gezogenen Steinen",
       [](Spielstand& st) { lege(st, "H8", 'w', "HAUS"); },
       {"erster Zug: erst sieben Steine ziehen (noch 98 im Säckchen)"}},
      {"erster Zug neben der Mitte",
       [](Spielstand& st) {
         lege(st, "G7", 'w', "HAUS");
         auf_die_bank(st, "ERT");
       },
       {"Mittelfeld H8 ist leer"}},
      {"schräg gelegt",
       [](Spielstand& st) {
         st = mit_haus();
         lege(st, "G11", 'w', "E");
         lege(st, "I12", 'w', "E");
       },
       {"Steine liegen nicht in einer Reihe"}},
      {"acht Steine",
       [](Spielstand& st) {
         st = mit_haus();
         lege(st, "G1", 'w', "EEEEEEEE");
       },
       {"mehr als sieben Steine"}},
      {"nichts gelegt", [](Spielstand&) {}, {}},
  };
  for (const auto& f : faelle) {
    Spielstand st;
    f.aufbau(st);
    rechnen(st);
    const Zeilen zeilen = wortpunkte_zeilen(st);
    EXPECT_EQ(zeilen, f.zeilen) << f.name;
  }
}

// Whatever the position, the lines tell the points shown: the words and the bonus add up to the total, and the
// total is `punkte`; a refused move scores 0.
TEST(Wortpunkte, SummeGleichPunkteAufZufaelligenStellungen) {
  // A fixed seed keeps the two thousand positions, and so any failing round number, the same from
  // run to run.
  std::mt19937 zufall(11);
  auto wuerfel = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
  auto vorraetig = [&](const Spielstand& st) {
    // A random letter still in the bag, sometimes a blank standing for it.
    const bool blanko_da = st.s[kSteine - 1].satz.hat_stein() || st.s[kSteine].satz.hat_stein();
    for (int versuch = 0; versuch < 200; ++versuch) {
      const char c = st.s[static_cast<std::size_t>(wuerfel(1, kSteine))].satz.buchstabe();
      if (c < 'A' || c > 'Z') continue;
      // Adding 32 turns the capital into its small form, in one of sixteen draws.
      return std::string(1, blanko_da && wuerfel(0, 15) == 0 ? static_cast<char>(c + 32) : c);
    }
    return std::string("E");
  };
  // Reads the number after a line's last space, e.g. 10 from "HAUS  H8 - H11  (2 + 1 + 1 + 1) × 2
  // = 10".
  auto zahl_am_ende = [](const std::string& zeile) { return std::stoi(zeile.substr(zeile.find_last_of(' ') + 1)); };
  int gewertet = 0;
  int abgelehnt = 0;
  std::map<std::string, int> gruende;
  for (int runde = 0; runde < 2000; ++runde) {
    // A first move through the centre, a move starting beside a fixed tile, or tiles anywhere.
    const int art = wuerfel(0, 2);
    Spielstand st;
    const int fest = art == 0 ? 0 : wuerfel(1, 40);
    int neben_festem = kMitte;
    if (art == 1) fixiere(st, "H8", 'w', vorraetig(st));
    for (int k = 0; k < fest; ++k) {
      const int n = wuerfel(1, kFelder);
      if (st.a[static_cast<std::size_t>(n)].satz.hat_stein()) continue;
      fixiere(st, feldname(n), 'w', vorraetig(st));
      // Remembers a start one or two squares left of, or one or two rows of 15 above, the last
      // fixed tile, kept at square 1 or beyond.
      neben_festem = std::max(1, n - wuerfel(1, 2) * (wuerfel(0, 1) ? 1 : 15));
    }
    const bool waagrecht = wuerfel(0, 1) == 1;
    // A first move starts 0 to 3 squares before the centre along its line, so enough tiles reach
    // it.
    int n = art == 0 ? kMitte - wuerfel(0, 3) * (waagrecht ? 1 : 15) : art == 1 ? neben_festem : wuerfel(1, kFelder);
    // One to eight tiles; eight gives the refusal for more than seven. Filled squares are passed
    // over.
    for (int k = wuerfel(1, 8); k > 0; --k) {
      if (!st.a[static_cast<std::size_t>(n)].satz.hat_stein()) lege(st, feldname(n), 'w', vorraetig(st));
      // One step in nine jumps to a random square, giving gaps, diagonals and unconnected tiles;
      // stepping past the last square jumps as well.
      n = wuerfel(0, 8) == 0 ? wuerfel(1, kFelder) : n + (waagrecht ? 1 : 15);
      if (n > kFelder) n = wuerfel(1, kFelder);
    }
    if (art == 0 && wuerfel(0, 5) > 0) test::saeckchen_leeren_bis(st, 95);
    rechnen(st);

    const Zeilen zeilen = wortpunkte_zeilen(st);
    if (st.gelegt.empty()) {
      EXPECT_TRUE(zeilen.empty());
      continue;
    }
    // A refused move must show exactly its reason as the only line and score 0.
    if (const auto grund = ablehnungsgrund(st)) {
      ++abgelehnt;
      ++gruende[grund->substr(0, grund->find(" ("))];  // the kind of reason, without the count of the bag
      ASSERT_EQ(st.punkte, 0) << runde << " " << *grund;
      ASSERT_EQ(zeilen, Zeilen{*grund}) << runde;
      continue;
    }
    ++gewertet;
    // The last line carries the total; every line before it, words and bonus alike, ends in a
    // number, and those numbers add up to punkte.
    ASSERT_EQ(zeilen.back(), "Summe  " + std::to_string(st.punkte)) << runde;
    int summe = 0;
    for (std::size_t i = 0; i + 1 < zeilen.size(); ++i) summe += zahl_am_ende(zeilen[i]);
    ASSERT_EQ(summe, st.punkte) << runde << " " << zeilen.front();
  }
  // Scored moves and every reason occur often enough for the property to mean something.
  EXPECT_GT(gewertet, 400);
  EXPECT_GT(abgelehnt, 500);
  // All six kinds of reason in the table above must turn up.
  EXPECT_EQ(gruende.size(), 6u);
}

}  // namespace
}  // namespace kw
