// The move finder against an independent brute-force finder, against the player's own laying, and on the house
// rules of scoring (first move, centre, connection).

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <random>
#include <sstream>

#include "finder/generator.h"
#include "finder_support.h"

namespace kw {
namespace {

// The seed of the random word list and games: fixed, unless KW_ZUFALL_SAAT names another, so that fresh positions
// can be compared by hand (ctest with the variable set) while the suite stays repeatable.
unsigned saat(unsigned vorgabe) {
  const char* s = std::getenv("KW_ZUFALL_SAAT");
  return s != nullptr ? static_cast<unsigned>(std::strtoul(s, nullptr, 10)) : vorgabe;
}

using finder::Vorschlag;
using finder::Wortgraph;

Wortgraph graph_aus(std::vector<std::string> woerter) {
  std::sort(woerter.begin(), woerter.end());
  woerter.erase(std::unique(woerter.begin(), woerter.end()), woerter.end());
  return *Wortgraph::bauen(woerter);
}

std::string text(const test::Zugschluessel& k) {
  std::string s;
  for (const auto& [feld, c] : k) s += feldname(feld) + "=" + cp1252::nach_utf8(std::string(1, c)) + " ";
  return s;
}

// Names every move one side has and the other lacks or scores differently.
std::string unterschiede(const std::map<test::Zugschluessel, Punkte>& finder,
                         const std::map<test::Zugschluessel, Punkte>& brute) {
  std::ostringstream aus;
  int n = 0;
  for (const auto& [k, p] : brute) {
    const auto it = finder.find(k);
    if (it == finder.end()) {
      aus << "fehlt: " << text(k) << p << "\n";
    } else if (it->second != p) {
      aus << "Punkte " << it->second << " statt " << p << ": " << text(k) << "\n";
    } else {
      continue;
    }
    if (++n == 10) return aus.str();
  }
  for (const auto& [k, p] : finder) {
    if (!brute.count(k)) aus << "zu viel: " << text(k) << p << "\n";
    if (++n == 10) break;
  }
  return aus.str();
}

std::map<test::Zugschluessel, Punkte> finder_zuege(const Wortgraph& g, const Spielstand& st) {
  return test::als_schluessel(finder::vorschlaege(g, finder::stellung_aus(st), 0));
}

class Zugfinder : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const auto w = test::kunstwoerter(saat(7), 2500);
    woerter_ = new std::unordered_set<std::string>(w.begin(), w.end());
    graph_ = new Wortgraph(*Wortgraph::bauen(w));
  }
  static void TearDownTestSuite() {
    delete woerter_;
    delete graph_;
  }
  static std::unordered_set<std::string>* woerter_;
  static Wortgraph* graph_;
};
std::unordered_set<std::string>* Zugfinder::woerter_ = nullptr;
Wortgraph* Zugfinder::graph_ = nullptr;

// A few hundred positions of games played at random, the empty board and racks with one or two blanks among them.
TEST_F(Zugfinder, FindetGenauDieZuegeDesBruteForceFindersMitIhrenPunkten) {
  std::mt19937 zufall(saat(2024));
  int stellungen = 0, mit_blanko = 0, zuege = 0;
  for (int partie = 0; partie < 12; ++partie) {
    for (const auto& st : test::zufallsstellungen(*graph_, zufall, 25)) {
      const auto brute = test::brute_force(st, *woerter_);
      const auto gefunden = finder_zuege(*graph_, st);
      ASSERT_EQ(gefunden, brute) << "Partie " << partie << ", Stellung " << stellungen << ":\n"
                                 << unterschiede(gefunden, brute);
      ++stellungen;
      zuege += static_cast<int>(brute.size());
      mit_blanko += std::any_of(st.bb.begin(), st.bb.end(), [](const Platz& p) { return p.satz.buchstabe() == '_'; });
    }
  }
  EXPECT_GE(stellungen, 200);
  EXPECT_GE(mit_blanko, 30);
  EXPECT_GE(zuege, 20'000);
}

TEST_F(Zugfinder, JederVorschlagVonHandGelegtZeigtSeinePunkte) {
  std::mt19937 zufall(saat(99));
  int gelegt = 0;
  for (int partie = 0; partie < 4; ++partie) {
    for (const auto& st : test::zufallsstellungen(*graph_, zufall, 25)) {
      auto v = finder::vorschlaege(*graph_, finder::stellung_aus(st), 0);
      std::shuffle(v.begin(), v.end(), zufall);
      if (v.size() > 40) v.resize(40);
      for (const auto& vorschlag : v) {
        ASSERT_EQ(test::von_hand_gelegt(st, vorschlag), vorschlag.punkte)
            << finder::position_text(vorschlag) << " " << finder::wort_utf8(vorschlag);
        ++gelegt;
      }
    }
  }
  EXPECT_GE(gelegt, 1000);
}

// Positions a game rarely reaches, where the house rules of scoring decide: a situation laid away from the
// centre, a first move with fixed tiles already on the board, fixed tiles carrying premiums from a file.
TEST(ZugfinderHausregeln, GeltenAuchInSeltenenStellungen) {
  // A short list: away from the first move's centre rule every free square is an anchor.
  const auto liste = test::kunstwoerter(11, 600);
  const std::unordered_set<std::string> w(liste.begin(), liste.end());
  const auto g = graph_aus(liste);
  // The first word of the list of this length made of common letters only, so that the set has the tiles.
  auto wort = [&](std::size_t laenge, std::size_t nr) {
    std::vector<std::string> passende;
    for (const auto& x : std::set<std::string>(w.begin(), w.end())) {
      if (x.size() == laenge && x.find_first_not_of("ADEHINRSTU") == std::string::npos) passende.push_back(x);
    }
    return passende.at(nr);
  };
  struct Fall {
    const char* name;
    int im_saeckchen;
    bool mitte_frei;
    bool alte_praemie;
  };
  const Fall faelle[] = {
      {"Spielsituation neben der Mitte, späterer Zug", 60, true, false},
      {"Spielsituation neben der Mitte, erster Zug", 95, true, false},
      {"feste Steine auf der Mitte, erster Zug", 95, false, false},
      {"fester Stein mit Prämie aus einer Datei", 60, false, true},
  };
  for (const auto& f : faelle) {
    Spielstand st;
    test::auf_die_bank(st, "ENRST?");
    test::fixiere(st, f.mitte_frei ? "G9" : "H7", 'w', wort(4, 0));
    test::fixiere(st, "L2", 's', wort(3, 1));
    if (f.alte_praemie) st.a[static_cast<std::size_t>(test::feld("L2"))].satz.setze(9, "F 3 2");
    test::saeckchen_leeren_bis(st, f.im_saeckchen);
    // The rules only count the bag: with tiles on the board it reaches 95 again only by tiles put back twice.
    for (int i = 1; steine_im_saeckchen(st) < f.im_saeckchen; ++i) {
      if (!st.s[static_cast<std::size_t>(i)].satz.hat_stein())
        st.s[static_cast<std::size_t>(i)] = st.o[static_cast<std::size_t>(i)];
    }
    ASSERT_EQ(steine_im_saeckchen(st), f.im_saeckchen) << f.name;
    const auto brute = test::brute_force(st, w);
    const auto gefunden = finder_zuege(g, st);
    EXPECT_EQ(gefunden, brute) << f.name << ":\n" << unterschiede(gefunden, brute);
    EXPECT_FALSE(brute.empty()) << f.name;
    if (f.mitte_frei) {
      for (const auto& [k, p] : brute) {
        EXPECT_TRUE(std::any_of(k.begin(), k.end(), [](const auto& s) { return s.first == kMitte; })) << f.name;
      }
    }
  }
}

// A blank fixed without its letter (the player closed the blank dialog) spells no word of any list.
TEST(ZugfinderHausregeln, UnbenannterBlankoBildetKeinWort) {
  const std::vector<std::string> liste = {"HAUS", "AUS", "SA", "AS", "US", "HA", "AH"};
  const auto g = graph_aus(liste);
  Spielstand st;
  test::auf_die_bank(st, "AHSU");
  test::fixiere(st, "H7", 'w', "HAUS");
  st.a[static_cast<std::size_t>(test::feld("H6"))].satz = TileRecord("096 _00 F 1 1 101");
  st.a[static_cast<std::size_t>(test::feld("H6"))].bild = Bild::blanko(30);
  test::saeckchen_leeren_bis(st, 60);
  const auto brute = test::brute_force(st, {liste.begin(), liste.end()});
  EXPECT_EQ(finder_zuege(g, st), brute) << unterschiede(finder_zuege(g, st), brute);
  for (const auto& [k, p] : brute) {
    for (const auto& [feld, c] : k) EXPECT_NE(feld, test::feld("H5"));  // its row is ruled out
  }
  EXPECT_FALSE(brute.empty());
}

TEST(ZugfinderErsterZug, ZaehltErstMitSiebenGezogenenSteinen) {
  const auto g = graph_aus({"HAUS", "HAUT", "AUS", "SAU", "TAU"});
  for (const int gezogen : {6, 7}) {
    Spielstand st;
    test::auf_die_bank(st, std::string("HAUSTEN").substr(0, static_cast<std::size_t>(gezogen)));
    const auto s = finder::stellung_aus(st);
    const auto v = finder::vorschlaege(g, s, 0);
    if (gezogen == 7) {
      EXPECT_FALSE(finder::erstzug_hinweis(s));
      ASSERT_FALSE(v.empty());
      for (const auto& x : v) {
        EXPECT_TRUE(std::any_of(x.steine.begin(), x.steine.end(), [](const auto& t) { return t.feld == kMitte; }));
      }
      // HAUS across H5..H8, H, A, U, S on plain squares but the centre doubling: (2 + 1 + 1 + 1) × 2.
      EXPECT_EQ(v.front().punkte, 10);
    } else {
      EXPECT_TRUE(v.empty());
      const auto hinweis = finder::erstzug_hinweis(s);
      ASSERT_TRUE(hinweis);
      EXPECT_NE(hinweis->find("genau sieben Steine"), std::string::npos) << *hinweis;
      EXPECT_NE(hinweis->find("gezogen: 6"), std::string::npos) << *hinweis;
    }
  }
}

TEST(ZugfinderVorschlag, NenntPositionWortPunkteUndRest) {
  const auto g = graph_aus({"HAUS", "HAUSE", "HAUSES", "ES"});
  Spielstand st;
  test::auf_die_bank(st, "ES?X");
  test::fixiere(st, "H7", 'w', "HAUS");
  test::saeckchen_leeren_bis(st, 60);
  const auto v = finder::vorschlaege(g, finder::stellung_aus(st), 0);
  ASSERT_FALSE(v.empty());
  // HAUSES: H7..H12, the new E and S on H11 and H12 (2L), 2 + 1 + 1 + 1 + 1 + 1 × 2 = 8.
  const Vorschlag& best = v.front();
  EXPECT_EQ(finder::position_text(best), "H7 waagrecht");
  EXPECT_EQ(best.wort, "HAUSES");
  EXPECT_EQ(best.punkte, 8);
  EXPECT_EQ(finder::rest_utf8(best), "?X");
  const auto blanko = std::find_if(v.begin(), v.end(), [](const Vorschlag& x) { return x.wort == "HAUSeS"; });
  ASSERT_NE(blanko, v.end());
  EXPECT_EQ(blanko->punkte, 7);
  EXPECT_EQ(finder::wort_utf8(*blanko), "HAUSeS");
  EXPECT_EQ(finder::rest_utf8(*blanko), "EX");
  // A single tile forming a word only downwards is proposed down; "ES" below the S of HAUS.
  const auto einzeln =
      std::find_if(v.begin(), v.end(), [](const Vorschlag& x) { return x.steine.size() == 1 && x.wort == "SE"; });
  EXPECT_EQ(einzeln, v.end());
  const auto runter =
      std::find_if(v.begin(), v.end(), [](const Vorschlag& x) { return x.steine.size() == 1 && !x.waagrecht; });
  ASSERT_NE(runter, v.end());
  EXPECT_EQ(runter->wort, "ES");
}

TEST(ZugfinderVorschlag, DieBestenNSindDerAnfangAllerVorschlaege) {
  const auto w = test::kunstwoerter(3, 2000);
  const auto g = graph_aus(w);
  std::mt19937 zufall(5);
  const auto stellungen = test::zufallsstellungen(g, zufall, 12);
  for (const auto& st : stellungen) {
    const auto s = finder::stellung_aus(st);
    const auto alle = finder::vorschlaege(g, s, 0);
    EXPECT_TRUE(std::is_sorted(alle.begin(), alle.end(), finder::besser));
    for (const std::size_t n : {1u, 5u, 20u, 1000u}) {
      const auto beste = finder::vorschlaege(g, s, n);
      ASSERT_EQ(beste.size(), std::min(n, alle.size()));
      EXPECT_TRUE(std::equal(beste.begin(), beste.end(), alle.begin())) << n;
    }
  }
}

// A set flag stops the search at the next anchor square: a window closed meanwhile need not wait for it.
TEST(ZugfinderVorschlag, AbbrechenHaeltDieSucheAn) {
  const auto g = graph_aus(test::kunstwoerter(3, 2000));
  std::mt19937 zufall(7);
  for (const auto& st : test::zufallsstellungen(g, zufall, 4)) {
    const auto s = finder::stellung_aus(st);
    std::atomic<bool> abbrechen = true;
    std::vector<finder::Zug> zuege;
    finder::alle_zuege(g, s, zuege, &abbrechen);
    EXPECT_TRUE(zuege.empty());
    EXPECT_TRUE(finder::vorschlaege(g, s, 0, &abbrechen).empty());
  }
}

// A trial move still on the board: its tiles count as the rack's, its squares as free, exactly as after "Aufräumen".
TEST(ZugfinderStellung, ProbezugZaehltAlsBank) {
  Spielstand st;
  test::auf_die_bank(st, "NET");
  test::fixiere(st, "H7", 'w', "HAUS");
  test::lege(st, "I7", 'w', "Ab");
  const auto s = finder::stellung_aus(st);
  EXPECT_TRUE(s.feld_frei(test::feld("I7")));
  EXPECT_TRUE(s.feld_frei(test::feld("I8")));
  EXPECT_FALSE(s.feld_frei(test::feld("H7")));
  std::string bank;
  for (const auto& b : s.bank) bank += b.buchstabe;
  EXPECT_EQ(bank, "NETA_");
  EXPECT_EQ(s.bank[3].wert, 1);
  EXPECT_EQ(s.bank[4].wert, 0);
}

}  // namespace
}  // namespace kw
