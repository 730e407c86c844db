// Equity: the leave values' file, the ranking by points plus leave, exchanges and the end of the game.

#include <gtest/gtest.h>

#include <random>
#include <variant>

#include "equity/ranking.h"
#include "finder_support.h"
#include "temp_dir.h"

namespace kw {
namespace {

using equity::Restwerte;

// Reads the leave table named by KW_RESTWERTE; on a Dateifehler it records a non-fatal failure and
// returns an empty Restwerte, so the calling test goes on and fails in its own checks instead of
// stopping here.
Restwerte tabelle() {
  auto gelesen = equity::restwerte_lesen(KW_RESTWERTE);
  if (auto* f = std::get_if<Dateifehler>(&gelesen)) ADD_FAILURE() << f->meldung;
  return std::holds_alternative<Restwerte>(gelesen) ? std::get<Restwerte>(gelesen) : Restwerte();
}

// Only leaves that equity::rest_aus_text converts are passed in, since its result is dereferenced
// directly.
double wert(const Restwerte& w, std::string_view rest) { return w.wert(*equity::rest_aus_text(rest)); }

// The empty leave is worth exactly 0; blanks, S, ER and CH count positive, while Q, ÄÖ, repeated
// vowels and QY count negative, and one blank is worth more than one S.
TEST(Restwerte, DieTabelleDesProgrammsKenntWasJederSpielerWeiss) {
  const auto w = tabelle();
  EXPECT_NE(w.herkunft.size(), 0u);
  EXPECT_EQ(wert(w, ""), 0.0);
  for (const char* gut : {"?", "S", "??", "ER", "CH"}) EXPECT_GT(wert(w, gut), 0.0) << gut;
  for (const char* schlecht : {"Q", "ÄÖ", "UUU", "AEIOU", "EEEE", "QY"}) EXPECT_LT(wert(w, schlecht), 0.0) << schlecht;
  EXPECT_GT(wert(w, "?"), wert(w, "S"));
}

// The fixture gives each test its own temporary directory, reached through pfad and written with
// schreibe.
class RestwertDatei : public test::MitVerzeichnis {};

// Round trip: restwerte_schreiben returns nothing on success, and the table read back must match
// both the weights and the herkunft text.
TEST_F(RestwertDatei, GeschriebenUndGelesenGleich) {
  const auto w = tabelle();
  ASSERT_FALSE(equity::restwerte_schreiben(pfad("r.txt"), w));
  const auto wieder = equity::restwerte_lesen(pfad("r.txt"));
  ASSERT_TRUE(std::holds_alternative<Restwerte>(wieder));
  EXPECT_EQ(std::get<Restwerte>(wieder).gewichte(), w.gewichte());
  EXPECT_EQ(std::get<Restwerte>(wieder).herkunft, w.herkunft);
}

TEST_F(RestwertDatei, BeschaedigteDateiWirdMitDateiUndZeileAbgelehnt) {
  const std::string kopf = "# gemacht\nKachelwort-Restwerte 1\n";
  const struct {
    std::string inhalt;
    std::string meldung;
  } faelle[] = {
      {"", "keine Restwert-Tabelle"},
      {"\x89PNG\r\n", "(Zeile 1): keine Restwert-Tabelle"},
      {kopf + "einzeln ? 1 20.0\n", "(Zeile 3): das Ende fehlt"},
      {kopf + "einzeln ? 1 20.0\nende 2\n", "(Zeile 4): die Zahl der Werte stimmt nicht"},
      {kopf + "einzeln ? 1 zwanzig\nende 1\n", "(Zeile 3): kein brauchbarer Wert"},
      {kopf + "einzeln ? 1 1e9\nende 1\n", "(Zeile 3): kein brauchbarer Wert"},
      {kopf + "einzeln ? 1 nan\nende 1\n", "(Zeile 3): kein brauchbarer Wert"},
      {kopf + "einzeln ? 3 1.0\nende 1\n", "(Zeile 3): unbekannter Eintrag"},
      {kopf + "einzeln ? 1 1.0\neinzeln ? 1 2.0\nende 2\n", "(Zeile 4): Eintrag doppelt"},
      {kopf + "einzeln ? 1 1.0\nende 1\nnoch was\n", "(Zeile 5): Text nach dem Ende"},
  };
  // Every message must also name the file, r.txt here.
  for (const auto& f : faelle) {
    schreibe(pfad("r.txt"), f.inhalt);
    const auto gelesen = equity::restwerte_lesen(pfad("r.txt"));
    ASSERT_TRUE(std::holds_alternative<Dateifehler>(gelesen)) << f.inhalt;
    const auto& meldung = std::get<Dateifehler>(gelesen).meldung;
    EXPECT_NE(meldung.find("r.txt"), std::string::npos) << meldung;
    EXPECT_NE(meldung.find(f.meldung), std::string::npos) << meldung;
  }
  // A file that does not exist is a Dateifehler as well, and the message names fehlt.txt.
  const auto fehlt = equity::restwerte_lesen(pfad("fehlt.txt"));
  ASSERT_TRUE(std::holds_alternative<Dateifehler>(fehlt));
  EXPECT_NE(std::get<Dateifehler>(fehlt).meldung.find("fehlt.txt"), std::string::npos);
  // A file with some terms left out is sound: those count 0.
  schreibe(pfad("r.txt"), kopf + "einzeln ? 1 20.5\nende 1\n");
  // Only the single-blank term is listed. The S terms are absent and count 0, so ?S has the same
  // value, 20.5, as ? alone.
  const auto knapp = equity::restwerte_lesen(pfad("r.txt"));
  ASSERT_TRUE(std::holds_alternative<Restwerte>(knapp));
  EXPECT_EQ(wert(std::get<Restwerte>(knapp), "?"), 20.5);
  EXPECT_EQ(wert(std::get<Restwerte>(knapp), "?S"), 20.5);
}

// Positions of random games with a made-up word list, where every move is known and cheap to check.
class Gleichwert : public ::testing::Test {
 protected:
  // Built once for the whole suite: a word graph from test::kunstwoerter(11, 2500) and the
  // positions of three zufallsstellungen calls. All three share one generator seeded 5, so every
  // run sees the same positions; TearDownTestSuite frees both.
  static void SetUpTestSuite() {
    graph_ = new finder::Wortgraph(*finder::Wortgraph::bauen(test::kunstwoerter(11, 2500)));
    std::mt19937 zufall(5);
    stellungen_ = new std::vector<Spielstand>;
    for (int partie = 0; partie < 3; ++partie) {
      for (auto& st : test::zufallsstellungen(*graph_, zufall, 25)) stellungen_->push_back(std::move(st));
    }
  }
  static void TearDownTestSuite() {
    delete graph_;
    delete stellungen_;
  }
  // Shared by every test of the suite and only read there.
  static finder::Wortgraph* graph_;
  static std::vector<Spielstand>* stellungen_;
};
finder::Wortgraph* Gleichwert::graph_ = nullptr;
std::vector<Spielstand>* Gleichwert::stellungen_ = nullptr;

// Leaves spell the blank as '_' in cp1252, while the table's texts use '?' in UTF-8, so the blank
// is replaced first and the text converted after.
std::string rest_utf8(const std::string& rest) {
  std::string r = rest;
  std::replace(r.begin(), r.end(), '_', '?');
  return cp1252::nach_utf8(r);
}

// Every move keeps its points; its equity is its points and the value of what it keeps (scaled as the bag empties);
// by points the order is exactly the finder's.
TEST_F(Gleichwert, PunkteBleibenUndDerGleichwertIstPunktePlusRest) {
  const auto w = tabelle();
  int geprueft = 0, mit_tausch = 0;
  for (const auto& st : *stellungen_) {
    const auto s = finder::stellung_aus(st);
    const auto nach_punkten = finder::vorschlaege(*graph_, s, 0);
    const auto bewertet = equity::bewertete_vorschlaege(*graph_, s, &w, equity::Ordnung::gleichwert, 0);
    std::vector<finder::Vorschlag> gelegt;
    for (std::size_t i = 0; i < bewertet.size(); ++i) {
      const auto& b = bewertet[i];
      if (i > 0) {
        EXPECT_GE(bewertet[i - 1].gleichwert, b.gleichwert);
      }
      // The leave counts in full from 14 tiles in the bag and fades below that: with 10 in the
      // bag, anteil is 3/7; with 7 or fewer it is 0 or less.
      const double anteil = std::min(1.0, (s.im_saeckchen - 7) / 7.0);
      // Exchanges appear only with at least 14 in the bag, score 0, and are valued by their
      // unscaled leave.
      if (b.ist_tausch()) {
        ++mit_tausch;
        EXPECT_GE(s.im_saeckchen, 14);
        EXPECT_EQ(b.v.punkte, 0);
        EXPECT_EQ(b.gleichwert, wert(w, rest_utf8(b.v.rest)));
        continue;
      }
      // The formula is checked only while the leave still counts and at most six tiles are kept.
      if (anteil > 0 && b.v.rest.size() <= 6) {
        EXPECT_EQ(b.gleichwert, static_cast<double>(b.v.punkte) + wert(w, rest_utf8(b.v.rest)) * anteil);
      }
      gelegt.push_back(b.v);
      ++geprueft;
    }
    // With exchanges removed, the moves must be those of the plain finder, compared through
    // test::als_schluessel.
    EXPECT_EQ(test::als_schluessel(gelegt), test::als_schluessel(nach_punkten));

    // Ordered by points and cut at 20, the list is exactly the head of the finder's order.
    const auto beste = equity::bewertete_vorschlaege(*graph_, s, &w, equity::Ordnung::punkte, 20);
    ASSERT_EQ(beste.size(), std::min<std::size_t>(20, nach_punkten.size()));
    for (std::size_t i = 0; i < beste.size(); ++i) EXPECT_EQ(beste[i].v, nach_punkten[i]);
  }
  // These lower bounds show that the loops really checked many moves and met exchanges.
  EXPECT_GE(geprueft, 5000);
  EXPECT_GT(mit_tausch, 0);
}

// The best twenty by equity are the first twenty of all.
TEST_F(Gleichwert, DieBestenNSindDerAnfangAller) {
  const auto w = tabelle();
  // Checks every seventh position.
  for (std::size_t i = 0; i < stellungen_->size(); i += 7) {
    const auto s = finder::stellung_aus((*stellungen_)[i]);
    auto alle = equity::bewertete_vorschlaege(*graph_, s, &w, equity::Ordnung::gleichwert, 0);
    const auto beste = equity::bewertete_vorschlaege(*graph_, s, &w, equity::Ordnung::gleichwert, 20);
    // Only three exchanges come among all, as among the best.
    if (alle.size() > 20) alle.resize(20);
    ASSERT_EQ(beste.size(), alle.size());
    for (std::size_t j = 0; j < beste.size(); ++j) {
      EXPECT_EQ(beste[j].v, alle[j].v);
      EXPECT_EQ(beste[j].tausch, alle[j].tausch);
    }
  }
}

// The rack ÄÖYQVXE holds seven different tiles; with 14 in the bag exchanges exist, and with 13
// there are none.
TEST(GleichwertTausch, NurMitVierzehnUngesehenenSteinen) {
  const auto w = tabelle();
  for (const int im_saeckchen : {14, 13}) {
    Spielstand st;
    test::fixiere(st, "H7", 'w', "HAUS");
    test::auf_die_bank(st, "ÄÖYQVXE");
    test::saeckchen_leeren_bis(st, im_saeckchen);
    const auto s = finder::stellung_aus(st);
    ASSERT_EQ(s.im_saeckchen, im_saeckchen);
    const auto taeusche = equity::Bewerter(s, &w).taeusche(200);
    if (im_saeckchen < 14) {
      EXPECT_TRUE(taeusche.empty());
      continue;
    }
    // There are 2^7 - 1 = 127 non-empty choices, and the limit of 200 returns them all. The best
    // one is valued by what it keeps and gives away the Q.
    ASSERT_EQ(taeusche.size(), 127u);  // every choice of 1..7 of seven different tiles
    EXPECT_EQ(taeusche.front().gleichwert, wert(w, rest_utf8(taeusche.front().bleibt)));
    EXPECT_NE(taeusche.front().weg.find('Q'), std::string::npos) << taeusche.front().weg;
    for (const auto& t : taeusche) EXPECT_EQ(t.weg.size() + t.bleibt.size(), 7u);
    // With HAUSE as the only word, the mixed list holds exactly three exchanges, and the first one
    // reads "Tausch " plus the tiles given away.
    const auto wort = finder::Wortgraph::bauen({"HAUSE"});
    const auto b = equity::bewertete_vorschlaege(*wort, s, &w, equity::Ordnung::gleichwert, 20);
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(std::count_if(b.begin(), b.end(), [](const auto& x) { return x.ist_tausch(); }), 3);
    const auto erster = std::find_if(b.begin(), b.end(), [](const auto& x) { return x.ist_tausch(); });
    EXPECT_EQ(equity::tausch_text(*erster), "Tausch " + rest_utf8(taeusche.front().weg));
  }
}

// With nothing left to draw, going out gains twice the opponent's tiles and keeping tiles costs their value.
TEST(GleichwertSpielende, AusgehenGewinntDieSteineDesGegners) {
  const auto w = tabelle();
  Spielstand st = test::mit_haus();
  test::auf_die_bank(st, "ER");
  test::saeckchen_leeren_bis(st, 7);
  // The tiles still in s are those the opponent may hold; their values are summed.
  int gegner = 0;
  for (int i = 1; i <= kSteine; ++i) {
    if (st.s[static_cast<std::size_t>(i)].satz.hat_stein()) gegner += st.s[static_cast<std::size_t>(i)].satz.wert();
  }
  // HAUSER uses both E and R and empties the rack, gaining twice the opponent's sum. HAUSE keeps
  // the R and loses its value of 1, counted once.
  const auto wort = finder::Wortgraph::bauen({"HAUSE", "HAUSER"});
  const auto b = equity::bewertete_vorschlaege(*wort, finder::stellung_aus(st), &w, equity::Ordnung::gleichwert, 0);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0].v.wort, "HAUSER");
  EXPECT_EQ(b[0].gleichwert, static_cast<double>(b[0].v.punkte) + 2.0 * gegner);
  EXPECT_EQ(b[1].v.wort, "HAUSE");
  EXPECT_EQ(b[1].gleichwert, static_cast<double>(b[1].v.punkte) - 1.0);  // R kept
}

}  // namespace
}  // namespace kw
