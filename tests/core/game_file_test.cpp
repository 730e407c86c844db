/*
 * Round-trips a game state through the plain-text game file and checks the file's line layout, its
 * acceptance of older or loosely written files, and its refusal of damaged ones. Each test builds
 * a Spielstand and writes it with spielstand_schreiben, which gives an empty result on success and
 * an error with a meldung on failure. It then reads the lines back or alters them, and loads with
 * laden_Click, whose result has an art of geladen, fehler or uebergangen plus a meldung. The
 * layout relied on is 225 board lines, 102 bag lines, 8 rack lines, a score line, a log count with
 * its log entries, then a result count with quoted entries. A failed load must leave the target's
 * board and title as they were.
 */
#include "files/game_file.h"

#include <gtest/gtest.h>

#include "board/bag_rack.h"
#include "board/fixing.h"
#include "board/placing.h"
#include "engine/scoring.h"
#include "fake_dialogs.h"
#include "lists/result_list.h"
#include "position.h"
#include "temp_dir.h"

namespace kw {
namespace {

using test::cp;
using test::feld;
using test::fixiere;
using test::lege;

// Fixture whose laufendes_spiel builds the shared game that most tests write, alter and load
// again.
class Spieldatei : public test::MitVerzeichnis {
 protected:
  // A game in progress: ÄRGER fixed, a move with a blank standing for "ö" laid, tiles on the rack, three trials.
  static Spielstand laufendes_spiel() {
    Spielstand st;
    fixiere(st, "H6", 'w', "ÄRGER");
    lege(st, "I9", 'w', "öS");  // below the E and the R
    test::auf_die_bank(st, "ENT");
    // Scores the laid move before any trial is taken; this sets the punkte of 4 that the first
    // test checks.
    rechnen(st);
    // Four trials in the order taken; the file later ends with the 7-point BÄR, so entries are not
    // written in this order.
    for (const char* e : {" 12 RÖSTE H8 - H12", "  7 BÄR A1 - A3", "112 QUÖTZ J1 - J5", " 12 aHA B2 - B4"}) {
      ergebnis_aufnehmen(st, cp(e));
    }
    // Builds ergebnis_sortiert from the trials; the result count the writer puts before the
    // entries matches its size, as the separator test shows.
    liste_aktualisieren(st);
    return st;
  }
};

TEST_F(Spieldatei, SchreibenLesenSchreibenGibtDieselbeDatei) {
  Spielstand st = laufendes_spiel();
  ASSERT_EQ(st.punkte, 1 + 1 + 2);  // öS on a letter square that a blank does not profit from, Eö, RS
  ASSERT_FALSE(spielstand_schreiben(st, pfad("a.txt")));

  const auto z = zeilen(pfad("a.txt"));
  // Worked for this game: 225 board + 102 bag + 8 rack + score + log count + 2 log entries +
  // result count + 4 entries = 344 lines.
  ASSERT_EQ(z.size(), 225u + 102 + 8 + 1 + 1 + st.gelegt.size() + 1 + 4);
  // Board square n sits on line n - 1, and each record begins with its square number, 111 for H6;
  // the literal is split after \xC4 so the hex escape does not swallow the digits 06.
  EXPECT_EQ(z[feld("H6") - 1], "111 \xC4" "06 F 1 1 098");  // Ä in Windows-1252
  EXPECT_EQ(z[225], "___ A01 M _ _ 001");
  EXPECT_EQ(z[335], std::to_string(st.punkte));
  // Count lines carry a space on both sides; the score line above has none.
  EXPECT_EQ(z[336], " " + std::to_string(st.gelegt.size()) + " ");
  // The result count comes right after the last log entry.
  EXPECT_EQ(z[337 + st.gelegt.size()], " 4 ");
  EXPECT_EQ(z.back(), "\"  7 B\xC4R A1 - A3\"");

  Spielstand geladen;
  // The third argument is the game name the title shows after "Spiel:".
  const auto ergebnis = laden_Click(geladen, pfad("a.txt"), "a");
  ASSERT_EQ(ergebnis.art, Laden::Art::geladen) << ergebnis.meldung;
  EXPECT_EQ(geladen.punkte, st.punkte);
  EXPECT_EQ(geladen.gelegt, st.gelegt);
  EXPECT_EQ(geladen.Ergebnisliste, st.Ergebnisliste);
  EXPECT_EQ(geladen.ergebnis_sortiert, st.ergebnis_sortiert);
  // Top_5 is not restored and comes back empty.
  EXPECT_EQ(geladen.Top_5, "");
  for (int n = 1; n <= kFelder; ++n) {
    EXPECT_EQ(geladen.a[static_cast<std::size_t>(n)].satz, st.a[static_cast<std::size_t>(n)].satz) << n;
    EXPECT_EQ(geladen.a[static_cast<std::size_t>(n)].bild, st.a[static_cast<std::size_t>(n)].bild) << n;
  }
  for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(geladen.bb[k].bild, st.bb[k].bild) << k;
  // A loaded title is the first 41 characters of the base title, six spaces, then the game name.
  EXPECT_EQ(geladen.titel, grundtitel().substr(0, 41) + "      Spiel: a");

  // Writing the loaded game again must reproduce the first file byte for byte.
  ASSERT_FALSE(spielstand_schreiben(geladen, pfad("b.txt")));
  EXPECT_EQ(inhalt(pfad("b.txt")), inhalt(pfad("a.txt")));
}

TEST_F(Spieldatei, BlankoBilderNachDemLaden) {
  Spielstand st = laufendes_spiel();
  lege(st, "A1", 'w', "_");  // a blank whose letter is still open
  ASSERT_FALSE(spielstand_schreiben(st, pfad("a.txt")));
  Spielstand geladen;
  laden_Click(geladen, pfad("a.txt"), "a");
  // After loading, the named blank on I9 gets the picture of its letter.
  EXPECT_EQ(geladen.a[static_cast<std::size_t>(feld("I9"))].bild, Bild::blanko(28));  // ö
  // A blank whose letter is still open shows the template picture of its tile number.
  EXPECT_EQ(geladen.a[1].bild, Bild::vorlage(geladen.a[1].satz.stein_nummer()));
}

TEST_F(Spieldatei, LeeresSpielEndetMitZweiNullen) {
  Spielstand st;
  ASSERT_FALSE(spielstand_schreiben(st, pfad("leer.txt")));
  const auto z = zeilen(pfad("leer.txt"));
  // With nothing laid and no trials: 225 + 102 + 8 + score + log count + result count = 338 lines.
  ASSERT_EQ(z.size(), 338u);
  EXPECT_EQ(z[335], "0");
  EXPECT_EQ(z[336], " 0 ");
  EXPECT_EQ(z[337], " 0 ");
}

TEST_F(Spieldatei, ZaehlerZaehltTrennlinienMitUndKurzeEintraegeFallenWeg) {
  Spielstand st;
  // The score is padded to three characters, as the written entries are.
  for (int i = 1; i <= 12; ++i) ergebnis_aufnehmen(st, (i < 10 ? "  " : " ") + std::to_string(i) + " WORT H8 - H11");
  // Entries too short to be trials are dropped from Ergebnisliste.
  ergebnis_aufnehmen(st, "kurz");
  ergebnis_aufnehmen(st, "auch");
  liste_aktualisieren(st);
  ASSERT_FALSE(spielstand_schreiben(st, pfad("a.txt")));
  EXPECT_EQ(st.Ergebnisliste.size(), 12u);
  // The sorted list also counts separator lines, so it holds two more items than the twelve
  // trials.
  EXPECT_EQ(st.ergebnis_sortiert.size(), 14u);
  const auto z = zeilen(pfad("a.txt"));
  // The count written is the size of the sorted list, 14, while only the 12 entries follow it, so
  // count and entry lines can differ.
  EXPECT_EQ(z[337], " 14 ");
  EXPECT_EQ(z.size(), 338u + 12);
}

TEST_F(Spieldatei, MitMaximalZehnWoerternBleibenAlleEintraegeInDerDatei) {
  Spielstand st;
  // Option 0 is the setting with at most ten words; the sorted list then keeps 12 items of 15
  // trials.
  st.optionen.waehlen(0);
  for (int i = 1; i <= 15; ++i) ergebnis_aufnehmen(st, (i < 10 ? "  " : " ") + std::to_string(i) + " WORT H8 - H11");
  liste_aktualisieren(st);
  ASSERT_EQ(st.ergebnis_sortiert.size(), 12u);
  ASSERT_FALSE(spielstand_schreiben(st, pfad("a.txt")));
  Spielstand geladen;
  laden_Click(geladen, pfad("a.txt"), "a");
  // All 15 trials survive the file, not only those the shown list kept.
  EXPECT_EQ(geladen.Ergebnisliste.size(), 15u);
}

TEST_F(Spieldatei, AlteFormenWerdenGelesen) {
  Spielstand st = laufendes_spiel();
  ASSERT_FALSE(spielstand_schreiben(st, pfad("a.txt")));
  auto z = zeilen(pfad("a.txt"));

  auto sieben = z;  // seven rack lines: slot 7 comes out empty
  sieben.erase(sieben.begin() + 334);
  // bag records longer than 17 characters and scores with leading zeros, as earlier versions wrote them
  sieben[225] += "XYZ";
  // The result count still says 4, yet these two appended entries load, so entries are read to the
  // end of the file.
  sieben.push_back("\"005 AB H8 - H9\"");
  sieben.push_back("\"023 ABC H8 - H10\"");
  schreibe_zeilen(pfad("alt.txt"), sieben);

  Spielstand geladen;
  ASSERT_EQ(laden_Click(geladen, pfad("alt.txt"), "alt").art, Laden::Art::geladen);
  // Bag place 1 keeps its first 17 characters; the appended XYZ is cut off.
  EXPECT_EQ(geladen.s[1].satz.text(), "___ A01 M _ _ 001");
  // The missing eighth rack line leaves slot 7 at leerer_tag while slot 6 keeps its tile.
  EXPECT_EQ(geladen.bb[7].satz, leerer_tag);
  EXPECT_EQ(geladen.bb[6].satz, st.bb[6].satz);
  EXPECT_EQ(geladen.punkte, st.punkte);
  // Leading zeros give way to spaces: 005 becomes two spaces and 5, matching the three-wide score.
  EXPECT_NE(std::find(geladen.Ergebnisliste.begin(), geladen.Ergebnisliste.end(), "  5 AB H8 - H9"),
            geladen.Ergebnisliste.end());
  EXPECT_NE(std::find(geladen.Ergebnisliste.begin(), geladen.Ergebnisliste.end(), " 23 ABC H8 - H10"),
            geladen.Ergebnisliste.end());
}

TEST_F(Spieldatei, NachDemProtokollDarfDieDateiEnden) {
  Spielstand st = laufendes_spiel();
  ASSERT_FALSE(spielstand_schreiben(st, pfad("a.txt")));
  const auto z = zeilen(pfad("a.txt"));
  // Index of the line right after the last log entry, where the result count would stand.
  const std::size_t nach_dem_protokoll = 337 + st.gelegt.size();
  for (const std::size_t n : {nach_dem_protokoll, nach_dem_protokoll + 2}) {  // without the count, with one entry
    // The first pass stops before the result count; the second keeps the count and one quoted
    // entry.
    schreibe_zeilen(pfad("kurz.txt"), std::vector<std::string>(z.begin(), z.begin() + static_cast<long>(n)));
    Spielstand geladen;
    ASSERT_EQ(laden_Click(geladen, pfad("kurz.txt"), "kurz").art, Laden::Art::geladen) << n;
    EXPECT_EQ(geladen.gelegt, st.gelegt);
    // No entry without the count line, one entry with it.
    EXPECT_EQ(geladen.Ergebnisliste.size(), n - nach_dem_protokoll == 0 ? 0u : 1u);
  }
}

TEST_F(Spieldatei, ZeilenMitBlankAmEndeWerdenGelesen) {
  Spielstand st = laufendes_spiel();
  ASSERT_FALSE(spielstand_schreiben(st, pfad("a.txt")));
  auto z = zeilen(pfad("a.txt"));
  for (const std::size_t i : {std::size_t{0}, std::size_t(feld("H6") - 1), std::size_t{327}, std::size_t{334},
                              std::size_t{337}}) {  // board, a tile on it, rack slots 0 and 7, a log entry
    z[i] += " ";
  }
  // Rack slot 3 ends in a tab and a blank; trailing tab and space are both ignored.
  z[330] += "	 ";
  schreibe_zeilen(pfad("blanks.txt"), z);
  Spielstand geladen;
  const auto ergebnis = laden_Click(geladen, pfad("blanks.txt"), "b");
  ASSERT_EQ(ergebnis.art, Laden::Art::geladen) << ergebnis.meldung;
  for (int n = 1; n <= kFelder; ++n) {
    EXPECT_EQ(geladen.a[static_cast<std::size_t>(n)].satz, st.a[static_cast<std::size_t>(n)].satz) << n;
  }
  for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(geladen.bb[k].satz, st.bb[k].satz) << k;
  EXPECT_EQ(geladen.gelegt, st.gelegt);
  EXPECT_EQ(geladen.punkte, st.punkte);
}

TEST_F(Spieldatei, EintragMitAnfuehrungszeichenUebersteht) {
  Spielstand st = laufendes_spiel();
  const std::string eintrag = " 12 ABCDEFG\"HIJ H8 - H14";  // only a file can bring such an entry
  ergebnis_aufnehmen(st, eintrag);
  liste_aktualisieren(st);
  // The quote inside must be written so that reading restores the same entry and a second save
  // gives the same bytes.
  ASSERT_FALSE(spielstand_schreiben(st, pfad("a.txt")));
  Spielstand geladen;
  ASSERT_EQ(laden_Click(geladen, pfad("a.txt"), "a").art, Laden::Art::geladen);
  EXPECT_EQ(geladen.Ergebnisliste, st.Ergebnisliste);
  ASSERT_FALSE(spielstand_schreiben(geladen, pfad("b.txt")));
  EXPECT_EQ(inhalt(pfad("b.txt")), inhalt(pfad("a.txt")));
}

// Every state play can reach must load again, also the game-situation mode, whose log keeps what normal play
// cleans; pairs of a "+" entry and its "-" twin mean nothing, whatever their square holds now.
TEST_F(Spieldatei, ProtokollMitAufgehobenenPaarenWirdGeladen) {
  Spielstand st = laufendes_spiel();
  ASSERT_FALSE(spielstand_schreiben(st, pfad("a.txt")));
  auto z = zeilen(pfad("a.txt"));
  // Two log lines, one for each tile of öS.
  ASSERT_EQ(z[336], " 2 ");
  const std::string weg = "113 E01 M 2 2 014";  // a tile laid on H8 and taken back; H8 holds the G of ÄRGER
  z[336] = " 4 ";
  // The + entry goes before the two real entries and its - twin after them: the insert at 337
  // moves them to 338 and 339, so 340 follows both.
  z.insert(z.begin() + 337, "+" + weg);
  z.insert(z.begin() + 340, "-" + weg);
  z[335] = "0";  // saved in the game-situation mode, which does not score
  schreibe_zeilen(pfad("paare.txt"), z);
  Spielstand geladen;
  // The target is in the game-situation mode, as the file was saved in it.
  geladen.spielsituation_sichtbar = true;
  const auto ergebnis = laden_Click(geladen, pfad("paare.txt"), "p");
  ASSERT_EQ(ergebnis.art, Laden::Art::geladen) << ergebnis.meldung;
  // Both entries of the pair stay in the log: two real entries plus the pair make 4.
  EXPECT_EQ(geladen.gelegt.size(), 4u);
  ASSERT_FALSE(spielstand_schreiben(geladen, pfad("b.txt")));
  // Saving writes the pair back unchanged, byte for byte.
  EXPECT_EQ(inhalt(pfad("b.txt")), inhalt(pfad("paare.txt")));
}

TEST_F(Spieldatei, SpielsituationWieGespieltWirdGeladen) {
  Spielstand st = test::mit_haus();
  test::FakeDialoge dialoge;
  // Sets up the game-situation board; with the bag open, drops go straight from the bag to the
  // board.
  spielsituation_legen(st);
  st.saeckchen_offen = true;
  int gelegt = 0;
  // Walks the bag from tile 1, skipping empty places and blanks, until nine tiles lie on the nine
  // squares from A1.
  for (int i = 1; i <= kSteine && gelegt < 9; ++i) {  // nine tiles straight from the bag, no blank
    const auto& satz = st.s[static_cast<std::size_t>(i)].satz;
    if (!satz.hat_stein() || satz.buchstabe() == '_') continue;
    auf_brett_fallen(st, dialoge, feld("A1") + gelegt, Ort::sack(i));
    ++gelegt;
  }
  ASSERT_TRUE(brett_druecken(st, feld("A2")));  // moved on
  auf_brett_fallen(st, dialoge, feld("C2"), Ort::brett(feld("A2")));
  ASSERT_TRUE(brett_druecken(st, feld("A3")));  // dropped back where it was
  auf_brett_fallen(st, dialoge, feld("A3"), Ort::brett(feld("A3")));
  brett_doppelklick(st, feld("A4"));  // back to the rack
  // Nine drops less the tile sent back to the rack leave eight log entries.
  ASSERT_EQ(st.gelegt.size(), 8u);

  ASSERT_FALSE(spielstand_schreiben(st, pfad("a.txt")));
  Spielstand geladen;
  geladen.spielsituation_sichtbar = true;
  const auto ergebnis = laden_Click(geladen, pfad("a.txt"), "a");
  ASSERT_EQ(ergebnis.art, Laden::Art::geladen) << ergebnis.meldung;
  EXPECT_EQ(geladen.gelegt, st.gelegt);
}

TEST_F(Spieldatei, BeschaedigteDateiAendertNichts) {
  Spielstand st = laufendes_spiel();
  ASSERT_FALSE(spielstand_schreiben(st, pfad("a.txt")));
  const auto z = zeilen(pfad("a.txt"));

  struct Fall {
    const char* name;
    std::vector<std::string> zeilen;
  };
  // Copy of the good file with one line replaced.
  auto ersetzt = [&](std::size_t i, const std::string& text) {
    auto k = z;
    k[i] = text;
    return k;
  };
  // The first n lines of the good file.
  auto gekuerzt = [&](std::size_t n) { return std::vector<std::string>(z.begin(), z.begin() + static_cast<long>(n)); };
  const std::vector<Fall> faelle = {
      {"Brettfeld kein Datensatz", ersetzt(49, "hallo")},
      {"Brettfeld mit falscher Nummer", ersetzt(49, "051 ___ M 1 1 ___")},
      {"Stein passt nicht zur Nummer", ersetzt(feld("H6") - 1, "111 A01 F 1 1 098")},
      {"Saeckchenplatz fremder Stein", ersetzt(226, "___ A01 M _ _ 001")},
      {"Baenkchen kein Datensatz", ersetzt(328, "___ E01 M _ _")},
      {"Anzahl keine Zahl", ersetzt(336, "viele")},
      // The log names tiles that are not on their squares; a cut-off log would be another move.
      {"Protokoll widerspricht dem Brett", ersetzt(337, "+115 Y10 M 3 3 096")},
      {"Protokoll nennt ein Feld doppelt", ersetzt(338, z[337])},
      {"Protokoll kein Eintrag", ersetzt(338, "+hallo")},
      {"Protokoll abgeschnitten", gekuerzt(338)},
      {"endet im Brett", gekuerzt(100)},
      {"endet vor der Anzahl", gekuerzt(336)},
      {"leer", {}},
  };
  for (const auto& f : faelle) {
    schreibe_zeilen(pfad("kaputt.txt"), f.zeilen);
    Spielstand ziel;
    // A tile on A1, to see that a failed load leaves the board as it was.
    test::fixiere(ziel, "A1", 'w', "ZOO");
    const auto vorher = ziel.a;
    const auto ergebnis = laden_Click(ziel, pfad("kaputt.txt"), "kaputt");
    EXPECT_EQ(ergebnis.art, Laden::Art::fehler) << f.name;
    // Every message names the file.
    EXPECT_NE(ergebnis.meldung.find("kaputt.txt"), std::string::npos) << f.name << ": " << ergebnis.meldung;
    EXPECT_EQ(ziel.a[1].satz, vorher[1].satz) << f.name;
    // The title gets no game name after a failed load.
    EXPECT_EQ(ziel.titel, grundtitel()) << f.name;
  }
  // A file cut short names the record it ends in.
  const std::vector<std::pair<std::size_t, std::string>> schnitte = {
      {158, "endet nach 158 Zeilen, im Brettfeld K9;"},  // the 159th square
      {250, "endet nach 250 Zeilen, im Säckchenplatz 26;"},
      {330, "endet nach 330 Zeilen, im Bänkchenplatz 4;"},
      {335, "endet nach 335 Zeilen, vor den Punkten des Zuges;"},
      {336, "endet nach 336 Zeilen, vor der Zahl der gelegten Steine;"},
  };
  // 158 lines hold squares 1 to 158, so the file ends in square 159, which is 10 full rows of 15
  // plus 9: K9. 250 lines are 225 squares and 25 bag places, ending in place 26; 330 lines leave
  // three rack lines, and the message counts rack places from one, giving 4.
  for (const auto& [zeilen_da, grund] : schnitte) {
    schreibe_zeilen(pfad("kaputt.txt"), gekuerzt(zeilen_da));
    Spielstand ziel;
    const auto ergebnis = laden_Click(ziel, pfad("kaputt.txt"), "kaputt");
    EXPECT_NE(ergebnis.meldung.find(grund), std::string::npos) << ergebnis.meldung;
  }

  schreibe_zeilen(pfad("kaputt.txt"), ersetzt(337, "+115 Y10 M 3 3 096"));
  Spielstand widerspruch;
  EXPECT_NE(laden_Click(widerspruch, pfad("kaputt.txt"), "k").meldung.find("Zeile 338: Der Eintrag „+115 Y10 M 3 3 096“"),
            std::string::npos);
  schreibe_zeilen(pfad("kaputt.txt"), gekuerzt(338));
  Spielstand abgeschnitten;
  // Only one of the two announced log entries remains.
  EXPECT_NE(laden_Click(abgeschnitten, pfad("kaputt.txt"), "k").meldung.find("die Datei endet aber nach 1 weiteren Zeile;"),
            std::string::npos);

  Spielstand ziel;
  // A missing file is an error naming its path.
  const auto fehlt = laden_Click(ziel, pfad("gibt_es_nicht.txt"), "x");
  EXPECT_EQ(fehlt.art, Laden::Art::fehler);
  EXPECT_NE(fehlt.meldung.find("gibt_es_nicht.txt"), std::string::npos);
}

// Whatever loads must save, load again and save to the same bytes; the game-file fuzzing harness checks the same
// on every input it makes, and what it finds joins the test data.
TEST_F(Spieldatei, JedeLadbareTestdateiSpeichertSichStabil) {
  std::vector<std::string> geladen;
  // Every file under the test data directory that loads is checked; files that fail to load are
  // skipped.
  for (const auto& e : std::filesystem::recursive_directory_iterator(KW_TESTDATEN)) {
    Spielstand st;
    if (!e.is_regular_file() || laden_Click(st, e.path(), "x").art != Laden::Art::geladen) continue;
    geladen.push_back(e.path().filename().string());
    ASSERT_FALSE(spielstand_schreiben(st, pfad("a.txt")));
    Spielstand wieder;
    const auto zweites = laden_Click(wieder, pfad("a.txt"), "a");
    ASSERT_EQ(zweites.art, Laden::Art::geladen) << e.path() << ": " << zweites.meldung;
    ASSERT_FALSE(spielstand_schreiben(wieder, pfad("b.txt")));
    EXPECT_EQ(inhalt(pfad("b.txt")), inhalt(pfad("a.txt"))) << e.path();
  }
  // These three files must be among the loadable ones, so the loop always checks something.
  for (const char* name : {"erster_zug.txt", "laufendes_spiel.txt", "trennlinie_als_eintrag.txt"}) {
    EXPECT_NE(std::find(geladen.begin(), geladen.end(), name), geladen.end()) << name;
  }
}

TEST_F(Spieldatei, DerTextDerTrennlinieIstKeinEintrag) {
  Spielstand st = laufendes_spiel();
  ASSERT_FALSE(spielstand_schreiben(st, pfad("a.txt")));
  auto z = zeilen(pfad("a.txt"));
  // The result count stands right after the log.
  ASSERT_EQ(z[337 + st.gelegt.size()], " 4 ");
  // Inserts a quoted separator after the first entry: count at 339, first entry at 340, insert at
  // 341.
  z.insert(z.begin() + 339 + static_cast<long>(st.gelegt.size()), "\"    ---------------\"");
  z.push_back("\"00  ---------------\"");  // the same once the leading zeros of old files are replaced
  schreibe_zeilen(pfad("b.txt"), z);

  Spielstand geladen;
  ASSERT_EQ(laden_Click(geladen, pfad("b.txt"), "b").art, Laden::Art::geladen);
  // Neither separator text becomes an entry.
  EXPECT_EQ(geladen.Ergebnisliste, st.Ergebnisliste);
  ASSERT_FALSE(spielstand_schreiben(geladen, pfad("c.txt")));
  // Saving leaves them out, giving the original bytes.
  EXPECT_EQ(inhalt(pfad("c.txt")), inhalt(pfad("a.txt")));
}

TEST_F(Spieldatei, JedesZeilenendeLaedtDasselbeSpiel) {
  const std::string daten = KW_TESTDATEN;
  Spielstand erwartet;
  // The test data file has CR LF endings; its saved form is the reference.
  ASSERT_EQ(laden_Click(erwartet, daten + "/laufendes_spiel.txt", "x").art, Laden::Art::geladen);
  ASSERT_FALSE(spielstand_schreiben(erwartet, pfad("crlf.txt")));
  const std::string crlf = inhalt(daten + "/laufendes_spiel.txt");
  for (const std::string ende : {"\n", "\r"}) {
    std::string text;
    // Each step cuts one line ended by CR LF and ends it with the other ending; the file's final
    // CR LF sets a to its size and stops the loop.
    for (std::size_t a = 0; a < crlf.size();) {
      const auto e = crlf.find("\r\n", a);
      text += crlf.substr(a, e - a) + ende;
      a = e + 2;
    }
    schreibe(pfad("anders.txt"), text);
    Spielstand st;
    const auto ergebnis = laden_Click(st, pfad("anders.txt"), "x");
    ASSERT_EQ(ergebnis.art, Laden::Art::geladen) << testing::PrintToString(ende) << ": " << ergebnis.meldung;
    ASSERT_FALSE(spielstand_schreiben(st, pfad("neu.txt")));
    // LF and CR files must load to the same saved bytes as the CR LF original.
    EXPECT_EQ(inhalt(pfad("neu.txt")), inhalt(pfad("crlf.txt"))) << testing::PrintToString(ende);
  }
}

TEST_F(Spieldatei, HilfeUndOptionsdateienWerdenNichtGelesen) {
  // Help and options files and an empty path are passed over without touching the state or its
  // title.
  for (const char* name : {"readme.txt", "optionen.txt", ""}) {
    Spielstand st;
    EXPECT_EQ(laden_Click(st, name[0] ? pfad(name) : std::filesystem::path(), "x").art, Laden::Art::uebergangen)
        << name;
    EXPECT_EQ(st.titel, grundtitel());
  }
}

TEST_F(Spieldatei, InDerSpielsituationBleibenDiePunkteNull) {
  Spielstand st = laufendes_spiel();
  ASSERT_FALSE(spielstand_schreiben(st, pfad("a.txt")));
  Spielstand geladen;
  geladen.spielsituation_sichtbar = true;
  laden_Click(geladen, pfad("a.txt"), "a");
  // In the game-situation mode the loaded score is 0, though the file records 4.
  EXPECT_EQ(geladen.punkte, 0);
}

TEST_F(Spieldatei, SchreibfehlerWirdGemeldet) {
  Spielstand st = laufendes_spiel();
  // The directory fehlt is never created, so writing must fail.
  const auto fehler = spielstand_schreiben(st, pfad("fehlt") / "a.txt");
  // A set result means failure; its meldung names the file and says something does not exist.
  ASSERT_TRUE(fehler);
  EXPECT_NE(fehler->meldung.find("a.txt"), std::string::npos);
  EXPECT_NE(fehler->meldung.find("existiert nicht"), std::string::npos);

}

TEST_F(Spieldatei, UebergrosseDateiAendertNichts) {
  { std::ofstream(pfad("riesig.txt")) << "001 ___ M 1 3 ___\r\n"; }
  // Pads the one-record file with zero bytes to one byte over the limit; the load must refuse it
  // by its size.
  std::filesystem::resize_file(pfad("riesig.txt"), kHoechstensBytes + 1);
  Spielstand st;
  const auto ergebnis = laden_Click(st, pfad("riesig.txt"), "riesig");
  EXPECT_EQ(ergebnis.art, Laden::Art::fehler);
  EXPECT_NE(ergebnis.meldung.find("riesig.txt“ ist zu groß"), std::string::npos) << ergebnis.meldung;
  EXPECT_EQ(st.titel, grundtitel());
}

}  // namespace
}  // namespace kw
