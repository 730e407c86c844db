// kachelwort-rechner --zuege, run as a player would run it.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <utility>
#include <variant>

#include "engine/cp1252.h"
#include "equity/ranking.h"
#include "files/game_file.h"
#include "files/proposal_settings.h"
#include "finder/generator.h"
#include "finder/proposal_choice.h"
#include "finder_support.h"
#include "scorer_run.h"
#include "temp_dir.h"

namespace kw {
namespace {

using test::starte;

// Fixture that writes the words of test::kunstwoerter, converted from CP1252 to UTF-8, one per
// line to liste.txt. It keeps them in woerter_, so tests can build the same word graph the command
// line reads.
class Zugvorschlaege : public test::MitVerzeichnis {
 protected:
  void SetUp() override {
    MitVerzeichnis::SetUp();
    woerter_ = test::kunstwoerter(21, 3000);
    std::string text;
    for (const auto& w : woerter_) text += cp1252::nach_utf8(w) + "\n";
    schreibe(pfad("liste.txt"), text);
  }
  std::vector<std::string> woerter_;
};

// Expected output for the first n proposals: position, word and points, one line each. n must not
// exceed v.size().
std::string ausgabe_von(const std::vector<finder::Vorschlag>& v, std::size_t n) {
  std::string text;
  for (std::size_t i = 0; i < n; ++i) {
    text += finder::position_text(v[i]) + " " + finder::wort_utf8(v[i]) + " " + std::to_string(v[i].punkte) + "\n";
  }
  return text;
}

// The lines are the proposals the window shows for the game file, best first, the points as the last field: each
// word once unless vorschlaege.ini in the data directory or --alle-lagen says every placement.
TEST_F(Zugvorschlaege, ZeigtDieBestenZuegeDerSpieldatei) {
  // Each test reads the same running game from the test data directory.
  const std::string spiel = std::string(KW_TESTDATEN) + "/laufendes_spiel.txt";
  Spielstand st;
  ASSERT_EQ(laden_Click(st, spiel, "x").art, Laden::Art::geladen);
  const auto g = finder::Wortgraph::bauen(woerter_);
  const auto s = finder::stellung_aus(st);
  // A count of 0 returns every proposal, as the --anzahl 0 runs below compare against these full
  // vectors. The asserts make sure every placement and each word once really differ, so the
  // options are told apart.
  const auto alle = finder::vorschlaege(*g, s, 0);
  const auto einmal = finder::gezeigte_vorschlaege(*g, s, {0, true});
  ASSERT_GT(einmal.size(), 30u);
  ASSERT_GT(alle.size(), einmal.size());
  const auto daten = pfad("daten");
  // Points XDG_DATA_HOME into the test directory, so runs read the proposal setting written below
  // and not the player's own.
  std::filesystem::create_directories(daten / "Kachelwort" / "Spiele");
  ::setenv("XDG_DATA_HOME", daten.c_str(), 1);

  const std::string liste = " --liste " + pfad("liste.txt").string();
  // Without a setting file each word appears once; --anzahl 0 prints every proposal.
  const auto lauf = starte("--zuege " + spiel + liste + " --anzahl 0 --nach punkte");
  EXPECT_EQ(lauf.status, 0);
  EXPECT_EQ(lauf.ausgabe, ausgabe_von(einmal, einmal.size()));
  // Twenty without --anzahl; options in any order.
  EXPECT_EQ(starte(liste + " --nach punkte --zuege " + spiel).ausgabe, ausgabe_von(einmal, 20));
  EXPECT_EQ(starte("--zuege " + spiel + " --anzahl 3" + liste + " --nach punkte").ausgabe, ausgabe_von(einmal, 3));
  EXPECT_EQ(starte("--alle-lagen --zuege " + spiel + liste + " --anzahl 0 --nach punkte").ausgabe, ausgabe_von(alle, alle.size()));
  // Writes a setting which, as the next run shows, gives 20 proposals of every placement without
  // any command-line option.
  ASSERT_EQ(vorschlagseinstellung_schreiben(
                vorschlagseinstellung_datei(daten / "Kachelwort" / "Spiele"), {20, false, false, {}}),
            std::nullopt);
  EXPECT_EQ(starte("--zuege " + spiel + liste + " --nach punkte").ausgabe, ausgabe_von(alle, 20));
  ::unsetenv("XDG_DATA_HOME");
}

// By default ordered by equity with the program's leave values, the equity as an extra last field; the points stay
// in their column.
TEST_F(Zugvorschlaege, NachGleichwertMitDemGleichwertAlsLetztemFeld) {
  const std::string spiel = std::string(KW_TESTDATEN) + "/laufendes_spiel.txt";
  Spielstand st;
  ASSERT_EQ(laden_Click(st, spiel, "x").art, Laden::Art::geladen);
  // std::get throws if reading the leave values failed, which fails the test.
  const auto werte = std::get<equity::Restwerte>(equity::restwerte_lesen(KW_RESTWERTE));
  const auto beste = equity::gezeigte_bewertete(*finder::Wortgraph::bauen(woerter_), finder::stellung_aus(st), &werte,
                                                equity::Ordnung::gleichwert, {20, true});
  ASSERT_EQ(beste.size(), 20u);
  std::string text;
  for (const auto& b : beste) {
    // An exchange prints "Tausch", its tile count and its tiles; a play prints its position and
    // word. Both then give the points and the equity.
    text += (b.ist_tausch() ? "Tausch " + std::to_string(b.tausch.size()) + " " + equity::tausch_steine(b)
                            : finder::position_text(b.v) + " " + finder::wort_utf8(b.v)) +
            " " + std::to_string(b.v.punkte) + " " + equity::gleichwert_text(b.gleichwert) + "\n";
  }
  const std::string liste = " --liste " + pfad("liste.txt").string();
  // Without --nach the order is by equity, the same as --nach gleichwert.
  EXPECT_EQ(starte("--zuege " + spiel + liste).ausgabe, text);
  EXPECT_EQ(starte("--zuege " + spiel + liste + " --nach gleichwert").ausgabe, text);
}

TEST_F(Zugvorschlaege, FehlerUndAufrufe) {
  const std::string spiel = std::string(KW_TESTDATEN) + "/laufendes_spiel.txt";
  const std::string liste = " --liste " + pfad("liste.txt").string();
  // The length is given because the NUL byte would otherwise end the literal; the control bytes
  // make the file count as not text.
  schreibe(pfad("binaer.bin"), std::string("HAUS\0\1\2\n", 8));
  struct Fall {
    std::string argumente;
    int status;
    std::string meldung;
  };
  // Status 1 for runs that fail reading a file or list, 2 for a wrong call, 0 for help. Each
  // message only has to appear somewhere in the output.
  const Fall faelle[] = {
      {"--zuege " + spiel + liste + " --liste " + pfad("fehlt.txt").string(), 1,
       "„" + pfad("fehlt.txt").string() + "“ gibt es nicht"},
      {"--zuege " + pfad("fehlt.txt").string() + liste, 1, "kann nicht gelesen werden"},
      {"--zuege " + spiel + " --liste " + pfad("fehlt.txt").string(), 1,
       "Keine Wortliste enthält ein brauchbares Wort"},
      {"--zuege " + spiel + liste + " --liste " + pfad("binaer.bin").string(), 1, "ist keine Textdatei"},
      {"--zuege", 2, "„--zuege“ braucht einen Wert"},
      {liste.substr(1), 2, "unbekannte Option „--liste“"},  // without --zuege the scorer's own options
      {"--zuege " + spiel + " --anzahl zwei", 2, "--anzahl erwartet eine Zahl"},
      {"--zuege " + spiel + " --anzahl -1", 2, "--anzahl erwartet eine Zahl"},
      {"--zuege " + spiel + " --nach wert", 2, "--nach erwartet „gleichwert“ oder „punkte“"},
      {"--zuege " + spiel + " " + spiel, 2, "unerwartetes Argument"},
      {"--zuege --help", 0, "--anzahl N"},
      // A value never looks like an option.
      {"--zuege " + spiel + " --liste --help", 2, "„--liste“ braucht einen Wert"},
      {"--zuege --liste " + pfad("liste.txt").string(), 2, "„--zuege“ braucht einen Wert"},
      {"--zuege " + spiel + liste + " -- " + spiel, 2, "unerwartetes Argument"},
  };
  // Arguments and output are printed with a failure, so the failing case can be identified.
  for (const auto& f : faelle) {
    const auto lauf = starte(f.argumente);
    EXPECT_EQ(lauf.status, f.status) << f.argumente << "\n" << lauf.ausgabe;
    EXPECT_NE(lauf.ausgabe.find(f.meldung), std::string::npos) << f.argumente << "\n" << lauf.ausgabe;
  }
  // The missing list is told, the moves of the other list still come.
  const auto lauf =
      starte("--zuege " + spiel + liste + " --liste " + pfad("fehlt.txt").string() + " --anzahl 1 --nach punkte");
  EXPECT_EQ(lauf.status, 1);
  Spielstand st;
  ASSERT_EQ(laden_Click(st, spiel, "x").art, Laden::Art::geladen);
  // at(0) throws if there is no proposal, failing the test instead of reading past the end.
  const auto beste = finder::vorschlaege(*finder::Wortgraph::bauen(woerter_), finder::stellung_aus(st), 1).at(0);
  EXPECT_NE(lauf.ausgabe.find(finder::position_text(beste) + " " + finder::wort_utf8(beste) + " " +
                              std::to_string(beste.punkte) + "\n"),
            std::string::npos)
      << lauf.ausgabe;
  // The scorer's general help names the --zuege call.
  EXPECT_NE(starte("--help").ausgabe.find("--zuege DATEI"), std::string::npos);
}

TEST_F(Zugvorschlaege, ErsterZugMitWenigerAlsSiebenSteinen) {
  Spielstand st;
  // Four tiles on the rack before the first move, when exactly seven are needed: only a note
  // comes, with no placement line, and the status is still 0.
  test::auf_die_bank(st, "HAUS");
  ASSERT_FALSE(spielstand_schreiben(st, pfad("vier.txt")));
  const auto lauf = starte("--zuege " + pfad("vier.txt").string() + " --liste " + pfad("liste.txt").string());
  EXPECT_EQ(lauf.status, 0);
  EXPECT_NE(lauf.ausgabe.find("Der erste Zug zählt erst, wenn genau sieben Steine"), std::string::npos) << lauf.ausgabe;
  EXPECT_EQ(lauf.ausgabe.find("waagrecht"), std::string::npos) << lauf.ausgabe;
}

TEST_F(Zugvorschlaege, OptionsendeUndOhneZugEineZeile) {
  // After "--" the game file may look like an option; before it, "--zuege" is the option, after it a file name.
  std::filesystem::copy_file(std::string(KW_TESTDATEN) + "/laufendes_spiel.txt", pfad("--zuege"));
  const std::string liste = " --liste " + pfad("liste.txt").string();
  const auto mit = starte(liste + " --anzahl 1 --zuege -- --zuege", dir_);
  EXPECT_EQ(mit.status, 0) << mit.ausgabe;
  // --anzahl 1 gives exactly one line, so the file after "--" was read as the game.
  EXPECT_EQ(std::count(mit.ausgabe.begin(), mit.ausgabe.end(), '\n'), 1) << mit.ausgabe;
  // Without --zuege the scorer reads the file after "--" and prints its own result line, starting
  // with the file name.
  const auto datei = starte("-- --zuege", dir_);
  EXPECT_EQ(datei.status, 0) << datei.ausgabe;
  EXPECT_TRUE(datei.ausgabe.starts_with("--zuege: lage=")) << datei.ausgabe;

  // No move: a German line says why, and the call still succeeds.
  schreibe(pfad("haus.txt"), "HAUS\n");
  Spielstand leer;
  ASSERT_FALSE(spielstand_schreiben(leer, pfad("leer.txt")));
  Spielstand ohne_h;
  // Seven E's with a list that holds only HAUS: no word can be laid, and the call must still exit
  // with 0 and a reason.
  test::auf_die_bank(ohne_h, "EEEEEEE");
  ASSERT_FALSE(spielstand_schreiben(ohne_h, pfad("ohne_h.txt")));
  for (const auto& [spiel, meldung] : {std::pair{"leer.txt", "Das Bänkchen ist leer"},
                                       std::pair{"ohne_h.txt", "kein Wort aus den Wortlisten legen"}}) {
    const auto lauf = starte("--zuege " + pfad(spiel).string() + " --liste " + pfad("haus.txt").string());
    EXPECT_EQ(lauf.status, 0) << lauf.ausgabe;
    EXPECT_NE(lauf.ausgabe.find(meldung), std::string::npos) << lauf.ausgabe;
  }
}

}  // namespace
}  // namespace kw

namespace kw {
namespace {

// The word judge's calls that read no source: a wrong call and its help.
TEST(WortPruefenAufruf, OhneWortUndHilfe) {
  // A call without a word is a wrong call, with exit status 2.
  const auto ohne = test::starte("--pruefe");
  EXPECT_EQ(ohne.status, 2);
  EXPECT_NE(ohne.ausgabe.find("--pruefe braucht mindestens ein Wort"), std::string::npos) << ohne.ausgabe;
  const auto hilfe = test::starte("--pruefe --help");
  EXPECT_EQ(hilfe.status, 0);
  EXPECT_NE(hilfe.ausgabe.find("Rückgabewert: 0, wenn jedes Wort bekannt ist"), std::string::npos);
  // An extra argument to --wortschatz also exits with 2.
  EXPECT_EQ(test::starte("--wortschatz zuviel").status, 2);
  EXPECT_NE(test::starte("--help").ausgabe.find("--pruefe WORT..."), std::string::npos);
}

}  // namespace
}  // namespace kw
