// GCG game records: reading every line kind, replaying a game onto the board, checking its scores, and the
// command-line check run as a player runs it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/cp1252.h"
#include "gcg/gcg_check.h"
#include "gcg/gcg_record.h"
#include "gcg/gcg_replay.h"
#include "position.h"
#include "scorer_run.h"
#include "temp_dir.h"

namespace kw {
namespace {

using test::starte;

using gcg::Partie;
using gcg::Zugart;
using test::feld;

// Parses text with gcg_lesen; on a parse error it records a non-fatal failure with the message and
// returns an empty Partie, so the test goes on.
Partie gelesen(std::string_view text) {
  auto p = gcg::gcg_lesen(text);
  if (auto* f = std::get_if<std::string>(&p)) {
    ADD_FAILURE() << *f;
    return {};
  }
  return std::get<Partie>(std::move(p));
}

// Returns the parse error text, or the word gelesen when the text parsed, so an expected-error
// check fails with a readable value.
std::string fehler(std::string_view text) {
  auto p = gcg::gcg_lesen(text);
  return std::holds_alternative<std::string>(p) ? std::get<std::string>(p) : std::string("gelesen");
}

TEST(GcgLesen, JedeZeilenartMitAngabenUndPositionen) {
  // Covers header lines, notes before and after a move, an empty line and every move kind: laid
  // word, exchange by letters and by count, pass, withdrawal, challenge bonus, time penalty and
  // both end-of-game rack lines.
  const Partie p = gelesen(
      "#player1 Anna Anna Becker\n"
      "#player2 Bert\n"
      "#title Testpartie\n"
      "#lexicon Duden\n"
      "#tile-set deutsch\n"
      "#note vorab\n"
      ">Anna: HSU? 8G HaUS +8 8\n"
      "#note schön gelegt\n"
      "\n"
      ">Bert: ALTREIN h7 T(a)L +3 3  TAL\n"
      ">Anna: EN?ÜDRT J8 .üD +4 12\n"
      ">Bert: EEINRST -EEI +0 3\n"
      ">Anna: ENRT -2 +0 12\n"
      ">Bert: EINRST - +0 3\n"
      ">Anna: ENRT 10F TE(D) +4 16\n"
      ">Anna: ENRT -- -4 12\n"
      ">Bert: EINRST (challenge) +5 8\n"
      ">Bert: EINRST (time) -10 -2\n"
      ">Anna: ENRT (ENRT) -4 8\n"
      ">Bert: (ENRT) +4 2\n");
  // The first word after #player1 is the short name used in move lines; the rest is the full name.
  EXPECT_EQ(p.spieler[0].kurz, "Anna");
  EXPECT_EQ(p.spieler[0].name, "Anna Becker");
  EXPECT_EQ(p.spieler[1].name, "Bert");
  EXPECT_EQ(p.titel, "Testpartie");
  EXPECT_EQ(p.lexikon, "Duden");
  // Known headers fill their own fields; only #tile-set lands in weitere_angaben.
  ASSERT_EQ(p.weitere_angaben.size(), 1u);
  EXPECT_EQ(p.weitere_angaben[0].first, "tile-set");
  // A note before any move belongs to the game, a note after a move to that move, converted to
  // Windows-1252.
  EXPECT_EQ(p.notizen, std::vector<std::string>{"vorab"});
  ASSERT_EQ(p.zuege.size(), 12u);
  EXPECT_EQ(p.zuege[0].notizen, std::vector<std::string>{test::cp("schön gelegt")});

  // Across: the record's row 8 is row H, its column G is column 7; down: column H is column 8, row 7 is row G.
  const auto& haus = p.zuege[0];
  EXPECT_EQ(haus.zeile, 7);
  EXPECT_EQ(haus.bank, "HSU?");
  EXPECT_FALSE(haus.senkrecht);
  ASSERT_EQ(haus.wort.size(), 4u);
  EXPECT_EQ(haus.wort[0].feld, feld("H7"));
  EXPECT_EQ(haus.wort[3].feld, feld("H10"));
  // A lowercase letter in the word is a blank.
  EXPECT_EQ(haus.wort[1].buchstabe, 'a');
  EXPECT_EQ(gcg::wort_text(haus), "HaUS");

  const auto& tal = p.zuege[1];
  EXPECT_EQ(tal.zeile, 10);
  // A letter-first position is down, also in lowercase (h7).
  EXPECT_TRUE(tal.senkrecht);
  EXPECT_EQ(tal.wort[0].feld, feld("G8"));
  // A letter in parentheses already lies on the board and is only played through.
  EXPECT_TRUE(tal.wort[1].durchgespielt);
  EXPECT_EQ(tal.wort[1].buchstabe, 'a');
  EXPECT_EQ(tal.wort[2].feld, feld("I8"));
  // The text TAL after the cumulative score does not disturb the reading.
  EXPECT_EQ(tal.punkte, 3);

  const auto& sued = p.zuege[2];
  EXPECT_EQ(sued.bank, test::cp("EN?ÜDRT"));
  EXPECT_TRUE(sued.wort[0].durchgespielt);
  // A dot also marks a played-through square, without naming its letter.
  EXPECT_EQ(sued.wort[0].buchstabe, '.');
  EXPECT_EQ(sued.wort[1].buchstabe, cp1252::ue);
  EXPECT_EQ(gcg::zug_beschreibung(sued), ".üD");

  EXPECT_EQ(p.zuege[3].art, Zugart::tauschen);
  EXPECT_EQ(p.zuege[3].steine, "EEI");
  EXPECT_EQ(p.zuege[4].art, Zugart::tauschen);
  // -2 exchanges a count of tiles without naming them.
  EXPECT_EQ(p.zuege[4].tauschanzahl, 2);
  EXPECT_EQ(p.zuege[5].art, Zugart::passen);
  // moves[6], TE(D), is a plain word; the -- line right after it withdraws it for -4.
  EXPECT_EQ(p.zuege[7].art, Zugart::zurueckgenommen);
  EXPECT_EQ(p.zuege[7].punkte, -4);
  EXPECT_EQ(p.zuege[8].art, Zugart::einspruch);
  EXPECT_EQ(p.zuege[9].art, Zugart::zeitstrafe);
  // A time penalty may take the cumulative score below zero.
  EXPECT_EQ(p.zuege[9].summe, -2);
  // A parenthesised rack after the player's rack is that player's own leftover; a parenthesised
  // rack with no rack before it is the opponent's, kept in steine.
  EXPECT_EQ(p.zuege[10].art, Zugart::restbuchstaben);
  EXPECT_EQ(p.zuege[10].bank, "ENRT");
  EXPECT_EQ(p.zuege[11].art, Zugart::restbuchstaben);
  EXPECT_EQ(p.zuege[11].bank, "");
  EXPECT_EQ(p.zuege[11].steine, "ENRT");
  // Twelve moves: the numbers stand right-aligned in two places, so the names line up.
  EXPECT_EQ(gcg::zeile_vor_dem_ersten_zug(p), " 0  (vor dem ersten Zug)");
  // zug_zeile takes a 0-based index and prints it 1-based: index 2 is move 3.
  EXPECT_EQ(gcg::zug_zeile(p, 2), " 3  Anna: .üD +4");
  EXPECT_EQ(gcg::zug_zeile(p, 9), "10  Bert: Zeitstrafe -10");
}

TEST(GcgLesen, Windows1252UndCrLfGebenDieselbePartie) {
  const std::string utf8 = "#player1 Jörg\n>Jörg: ÄÖÜ? 8G ÄÖÜä +30 30\n";
  std::string alt = test::cp(utf8);
  std::string crlf;
  // Turns each LF of the Windows-1252 text into CR LF.
  for (char c : alt) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::string cr = alt;
  // Bare CR endings.
  std::replace(cr.begin(), cr.end(), '\n', '\r');
  // UTF-8, Windows-1252 with CR LF, Windows-1252 with bare CR, and UTF-8 after a byte-order mark
  // must all read alike.
  for (const std::string& text : {utf8, crlf, cr, "\xEF\xBB\xBF" + utf8}) {
    const Partie p = gelesen(text);
    ASSERT_EQ(p.zuege.size(), 1u);
    // Names and letters come out in Windows-1252 whatever the input encoding.
    EXPECT_EQ(p.spieler[0].kurz, test::cp("Jörg"));
    EXPECT_EQ(gcg::wort_text(p.zuege[0]), test::cp("ÄÖÜä"));
    EXPECT_EQ(p.zuege[0].bank, test::cp("ÄÖÜ?"));
  }
}

TEST(GcgLesen, JedeFehlerhafteZeileMitNummerUndGrund) {
  const std::string kopf = "#player1 Anna\n#player2 Bert\n";
  const std::vector<std::pair<std::string, std::string>> faelle = {
      {"Unsinn", "weder eine Angabe"},
      {">Anna HSU 8G HAUS +8 8", "fehlt der Doppelpunkt"},
      {">: HSU 8G HAUS +8 8", "Name des Spielers"},
      {">Anna:", "fehlt der Zug"},
      {">Anna: HSU", "fehlt der Zug"},
      {">Carl: HSU 8G HAUS +8 8", "„Carl“ ist keiner der beiden Spieler"},
      {">Anna: HSU 8Z HAUS +8 8", "„8Z“ ist keine Position"},
      {">Anna: HSU 16A HAUS +8 8", "„16A“ ist keine Position"},
      {">Anna: HSU P1 HAUS +8 8", "„P1“ ist keine Position"},
      {">Anna: HSU 8G", "fehlt das Wort"},
      {">Anna: HSU 8G HA1S +8 8", "steht „1“, kein Buchstabe"},
      {">Anna: HSU 8G STRAßE +8 8", "steht „ß“, kein Buchstabe"},
      {">Anna: HSU 8G HA(US +8 8", "fehlt die schließende Klammer"},
      {">Anna: HSU 8G HA)US +8 8", "nicht offen"},
      {">Anna: HSU 8G H((A)US +8 8", "doppelt geöffnet"},
      {">Anna: HSU 8G (HAUS) +8 8", "legt keinen neuen Stein"},
      {">Anna: HSU 8M HAUS +8 8", "reicht ab „8M“ über den Rand"},
      {">Anna: HSU M13 HAUS +8 8", "über den Rand"},
      {">Anna: HSU 8G HAUS", "fehlen die Punkte"},
      {">Anna: HSU 8G HAUS +8", "fehlen die Punkte"},
      {">Anna: HSU 8G HAUS zehn 10", "Die Punkte „zehn“ sind keine Zahl"},
      {">Anna: HSU 8G HAUS +8 acht", "Der Spielstand „acht“ ist keine Zahl"},
      {">Anna: HSUAAAAA 8G HAUS +8 8", "Bänkchen „HSUAAAAA“ hat mehr als sieben"},
      {">Anna: HS§ 8G HAUS +8 8", "Bänkchen „HS§“ enthält „§“"},
      {">Anna: HSU -9 +0 0", "ein bis sieben Steine"},
      {">Anna: HSU -H1 +0 0", "Der Tausch „H1“ enthält „1“"},
      {">Anna: HSU -- -8 0", "kein gelegtes Wort von „Anna“"},
      {">Anna: HSU (xyz +0 0", "weder „(challenge)“"},
      {">Anna: (challenge) +10001 10001", "Die Punkte „+10001“ liegen außerhalb jeder echten Partie"},
      {">Anna: HSU (time) -10001 0", "Die Punkte „-10001“ liegen außerhalb"},
      {"#orientation schräg", "„#orientation schräg“ ist unbekannt"},
  };
  // Worked limits: 16A fails as rows end at 15 and P1 as columns end at O; 8M HAUS needs columns
  // 13 to 16, M13 down rows 13 to 16; +10001 lies past 10000; HSUAAAAA has eight tiles.
  for (const auto& [zeile, grund] : faelle) {
    const std::string f = fehler(kopf + zeile + "\n>Bert: EINS 9G EINS +4 4\n");
    EXPECT_TRUE(f.starts_with("Zeile 3: ")) << zeile << " -> " << f;
    EXPECT_NE(f.find(grund), std::string::npos) << zeile << " -> " << f;
  }
  // Header errors give the whole message with the line of the offending header.
  EXPECT_EQ(fehler("#player1\n"), "Zeile 1: „#player1“ nennt keinen Spieler.");
  EXPECT_EQ(fehler("#player1 Anna\n#player2 Anna\n"), "Zeile 2: Beide Spieler heißen „Anna“.");
  // Headers and an empty line alone hold no move.
  EXPECT_NE(fehler("#title Leer\n\n").find("enthält keinen Zug"), std::string::npos);
  EXPECT_EQ(fehler(kopf + ">Anna: HSU 8G HAUS +8 8\n#orientation lettered-rows\n"),
            "Zeile 4: „#orientation“ muss vor dem ersten Zug stehen.");
  // A withdrawal belongs to the word just before it, laid by the same player.
  EXPECT_TRUE(fehler(kopf + ">Anna: HSU 8G HAUS +10 10\n>Bert: EIN - +0 0\n>Anna: HSU -- -10 0\n")
                  .starts_with("Zeile 5: "));
}

// Fixture for GCG tests that write their own files.
class GcgDatei : public test::MitVerzeichnis {};

TEST_F(GcgDatei, CrZeilenendenAlterEditorenGebenAlleZuege) {
  std::string text = inhalt(std::string(KW_TESTDATEN) + "/vereinsabend.gcg");  // CR LF
  // Dropping every LF leaves bare CR endings, as older editors wrote them; all 30 moves must still
  // be found.
  std::erase(text, '\n');
  schreibe(pfad("cr.gcg"), text);
  // gcg_datei_lesen returns either a Partie or a Dateifehler.
  const auto p = gcg::gcg_datei_lesen(pfad("cr.gcg"));
  ASSERT_TRUE(std::holds_alternative<Partie>(p)) << std::get<Dateifehler>(p).meldung;
  EXPECT_EQ(std::get<Partie>(p).zuege.size(), 30u);
}

TEST(GcgLesen, DateiFehlerNennenDieDatei) {
  const auto p = gcg::gcg_datei_lesen("/nicht/vorhanden.gcg");
  ASSERT_TRUE(std::holds_alternative<Dateifehler>(p));
  // The message quotes the path it could not read.
  EXPECT_NE(std::get<Dateifehler>(p).meldung.find("„/nicht/vorhanden.gcg“ kann nicht gelesen werden"),
            std::string::npos);
}

// The places a replay touches, to see that a failed replay changed nothing.
std::string bild_der_plaetze(const Spielstand& st) {
  // Joins the title, + or - for brett_gesichert, and every board, rack and bag record, so two
  // equal strings mean all of them are alike.
  std::string s = st.titel + (st.brett_gesichert ? "+" : "-");
  for (const auto& p : st.a) s += p.satz.str();
  for (const auto& p : st.bb) s += p.satz.str();
  for (const auto& p : st.s) s += p.satz.str();
  return s;
}

class GcgNachspielen : public ::testing::Test {
 protected:
  // HaUS, T(a)L and .ÜD, then the exchange rack of Bert.
  const Partie partie = gelesen(
      "#player1 Anna Anna Becker\n"
      "#player2 Bert\n"
      "#title Testpartie\n"
      ">Anna: HSU? 8G HaUS +8 8\n"
      ">Bert: ALTR?IN H7 T(a)L +3 3\n"
      ">Anna: EN?ÜDRT J8 .ÜD +10 18\n"
      ">Bert: EEINRST -EEI +0 3\n"
      ">Anna: ENRTAB? - +0 18\n");
  Spielstand st;
};

TEST_F(GcgNachspielen, BisZugDreiLiegenDieSteineFestUndDasBaenkchenHaeltDenNaechstenZug) {
  // Three moves lay HaUS, then T and L, then Ü and D: 4 + 2 + 2 = 8 tiles, and the rack takes the
  // recorded rack of move 4.
  ASSERT_EQ(gcg::gcg_nachspielen(st, partie, 3, "Testpartie"), std::nullopt);
  // Every laid tile is fixed on its square, the blank with its letter, and has left the bag.
  const std::vector<std::pair<std::string, std::string>> erwartet = {
      {"H7", "H02"}, {"H8", "a00"}, {"H9", "U01"}, {"H10", "S01"}, {"G8", "T01"},
      {"I8", "L02"}, {"I10", test::cp("Ü06")}, {"J10", "D01"}};
  int steine = 0;
  for (int n = 1; n <= kFelder; ++n) steine += st.a[static_cast<std::size_t>(n)].satz.hat_stein();
  EXPECT_EQ(steine, 8);
  for (const auto& [name, code] : erwartet) {
    const auto& p = st.a[static_cast<std::size_t>(feld(name))];
    EXPECT_EQ(p.satz.stein(), code) << name;
    EXPECT_TRUE(p.satz.fest()) << name;
    // Each replayed record carries F 1 1 in characters 9 to 13, the form the game file shows for
    // fixed tiles.
    EXPECT_EQ(p.satz.teil(9, 13), "F 1 1") << name;
  }
  EXPECT_EQ(st.a[static_cast<std::size_t>(feld("H8"))].bild, Bild::blanko(1));
  EXPECT_EQ(st.a[static_cast<std::size_t>(feld("H8"))].satz.stein_nr(), "101");
  // A board record starts with its square number in three digits.
  EXPECT_EQ(st.a[static_cast<std::size_t>(feld("G8"))].satz.teil(1, 3), dreistellig(feld("G8")));

  // The rack holds the recorded rack of move 4, in its order; the bag the rest.
  std::string bank;
  for (const auto& slot : st.bb) {
    if (slot.satz.hat_stein()) bank += slot.satz.buchstabe();
  }
  EXPECT_EQ(bank, "EEINRST");
  // The bag holds all tiles less 8 on the board and 7 on the rack.
  EXPECT_EQ(steine_im_saeckchen(st), kSteine - 8 - 7);
  // A replay leaves no log entries and no score.
  EXPECT_TRUE(st.gelegt.empty());
  EXPECT_EQ(st.punkte, 0);
  EXPECT_EQ(st.Text1, 7);

  // Ready for the player's own trial: the bag is closed and a drop is scored.
  EXPECT_TRUE(st.zugmodus);
  EXPECT_FALSE(st.saeckchen_offen);
  EXPECT_FALSE(st.brett_gesichert);
  EXPECT_NE(st.titel.find("      Spiel: Testpartie"), std::string::npos);
}

TEST_F(GcgNachspielen, NullZuegeGibtDasErsteBaenkchenUndEinBlankoBleibtUnbenannt) {
  // With no moves replayed, the rack takes the rack of move 1, HSU?.
  ASSERT_EQ(gcg::gcg_nachspielen(st, partie, 0, "x"), std::nullopt);
  std::string bank;
  // The slots are read without checking hat_stein; empty slots give _ like the blank, so four
  // empty slots add ____.
  for (const auto& slot : st.bb) bank += slot.satz.buchstabe();
  EXPECT_EQ(bank, "HSU_____");  // four tiles, the blank plain, then four empty slots
  EXPECT_EQ(st.bb[3].satz.stein(), "_00");
  // The record names four tiles: the player is told how to complete the rack.
  const auto hinweis = gcg::bank_hinweis(st, partie, 0);
  ASSERT_TRUE(hinweis);
  EXPECT_EQ(*hinweis,
            "Die Aufzeichnung nennt für Zug 1 (Anna) nur 4 Steine des Bänkchens (HSU?). Bitte das Bänkchen auf sieben "
            "Steine ergänzen: „Säckchen zeigen“, die 3 fehlenden Steine per Doppelklick auf das Bänkchen holen, dann "
            "„Säckchen verbergen“. Der erste Zug zählt erst, wenn sieben Steine gezogen sind.");
  st.optionen.waehlen(5);  // random play: the button that draws
  EXPECT_NE(gcg::bank_hinweis(st, partie, 0)->find("„Buchstaben ziehen“ holt die 3 fehlenden"), std::string::npos);

  ASSERT_EQ(gcg::gcg_nachspielen(st, partie, 3, "x"), std::nullopt);
  EXPECT_EQ(gcg::bank_hinweis(st, partie, 3), std::nullopt);  // seven tiles named
  // Replaying all five moves leaves no next move and so no rack.
  ASSERT_EQ(gcg::gcg_nachspielen(st, partie, 5, "x"), std::nullopt);
  EXPECT_FALSE(st.bb[0].satz.hat_stein());  // past the last move the rack stays empty
  EXPECT_EQ(gcg::bank_hinweis(st, partie, 5), std::nullopt);
}

TEST_F(GcgNachspielen, EinFehlenderSteinWirdMitDemZugAbgelehntUndAendertNichts) {
  // Starts from a replayed state so a failed replay has something to leave untouched.
  gcg::gcg_nachspielen(st, partie, 2, "vorher");
  const std::string vorher = bild_der_plaetze(st);

  // A third blank on the board.
  const Partie drei_blankos = gelesen(
      "#player1 Anna\n#player2 Bert\n"
      ">Anna: HSU? 8G HaUS +8 8\n"
      ">Bert: ALTR?IN H7 t(a)L +2 2\n"
      ">Anna: EN?DRT J8 .üD +4 12\n");
  // The message names move, player and record line; the places stay as before, so a failing replay
  // applies none of its moves.
  EXPECT_EQ(gcg::gcg_nachspielen(st, drei_blankos, 3, "x"),
            "Zug 3 (Anna, Zeile 5): Es gibt kein weiteres Blanko; der deutsche Satz hat nur 2.");
  EXPECT_EQ(bild_der_plaetze(st), vorher);

  // Fourteen E on the board, then a rack of two more.
  const Partie zu_viele_e = gelesen(
      "#player1 Anna\n#player2 Bert\n"
      ">Anna: EEEEEEE 8H EEEEEEE +66 66\n"
      ">Bert: EEEEEEE H9 EEEEEEE +64 64\n"
      ">Anna: EE 10A EE +2 68\n");
  // Replaying two moves already fails on move 3, because the rack it sets up is move 3's EE;
  // replaying one move puts 7 E on the board and 7 on the rack, 14, and succeeds.
  EXPECT_EQ(gcg::gcg_nachspielen(st, zu_viele_e, 2, "x"),
            "Zug 3 (Anna, Zeile 5): Es gibt kein weiteres „E“; der deutsche Satz hat nur 15.");
  EXPECT_EQ(bild_der_plaetze(st), vorher);
  EXPECT_EQ(gcg::gcg_nachspielen(st, zu_viele_e, 1, "x"), std::nullopt);
}

TEST_F(GcgNachspielen, EinZurueckgenommenesWortKommtNichtAufsBrett) {
  // ZEITUNG lies on row H from column B; 9H is row I, column 8, so Ö goes to I8 and is withdrawn;
  // Bert then lays his own Ö there.
  const Partie p = gelesen(
      "#player1 Anna\n#player2 Bert\n"
      ">Anna: ZEITUNG 8B ZEITUNG +72 72\n"
      ">Anna: ÖAEINRS 9H Ö +10 82\n"
      ">Anna: ÖAEINRS -- -10 72\n"
      ">Bert: ÖL 9H Ö +10 10\n");
  // Even a replay stopping at move 2 leaves I8 empty: a word withdrawn on the next line never
  // reaches the board.
  for (int bis : {2, 3}) {
    ASSERT_EQ(gcg::gcg_nachspielen(st, p, bis, "x"), std::nullopt);
    EXPECT_FALSE(st.a[static_cast<std::size_t>(feld("I8"))].satz.hat_stein()) << bis;
  }
  ASSERT_EQ(gcg::gcg_nachspielen(st, p, 4, "x"), std::nullopt);
  // Bert's Ö is what lands on I8.
  EXPECT_EQ(st.a[static_cast<std::size_t>(feld("I8"))].satz.stein(), test::cp("Ö08"));
}

TEST_F(GcgNachspielen, WidersprueheZumBrettNennenZugUndFeld) {
  // Each line is Bert's move 2 after HaUS on H7 to H10, with the blank a on H8; HAUSTÜREN at 9A
  // would lay nine tiles on the empty row I.
  const std::vector<std::pair<std::string, std::string>> faelle = {
      {">Bert: EIN 8H E +1 1", "Feld H8 ist schon mit „a“ belegt, der Zug legt dort „E“."},
      {">Bert: EIN 8G (E)IN +1 1", "Auf H7 liegt „H“, der Zug nennt dort „E“."},
      {">Bert: EIN 9G (E)IN +1 1", "Auf I7 liegt kein Stein, über den das Wort laufen könnte."},
      {">Bert: EIN 8G HAUS +1 1", "Das Wort legt keinen neuen Stein; alle seine Felder sind schon belegt."},
      {">Bert: EINSTAR 9A HAUSTÜREN +80 80", "Das Wort „HAUSTÜREN“ legt 9 neue Steine, mehr als sieben."},
  };
  for (const auto& [zeile, grund] : faelle) {
    const Partie p = gelesen("#player1 Anna\n#player2 Bert\n>Anna: HSU? 8G HaUS +8 8\n" + zeile + "\n");
    EXPECT_EQ(gcg::gcg_nachspielen(st, p, 2, "x"), "Zug 2 (Bert, Zeile 4): " + grund) << zeile;
  }
  // Letters already on the board may be written without marks, as older records do.
  const Partie alt = gelesen("#player1 Anna\n#player2 Bert\n>Anna: HSU? 8G HaUS +8 8\n>Bert: TL H7 TAL +3 3\n");
  EXPECT_EQ(gcg::gcg_nachspielen(st, alt, 2, "x"), std::nullopt);
}

TEST(GcgPruefen, JederZugWirdNachgerechnetUndEineAbweichungMarkiert) {
  const Partie p = gelesen(
      "#player1 Anna\n#player2 Bert\n"
      ">Anna: ZEITUNG 8B ZEITUNG +72 72\n"     // H2..H8: (3+1+2+1+1+1+2) * 2 + 50, the I on a double letter
      ">Bert: ?DERLAS G7 u(N)D +5 5\n"         // the blank on G7 (double letter) counts nothing: 0 + 1 + 2 = 3
      ">Anna: ÖAEINRS 9G (D)Ö +19 91\n"        // DÖ 1 + 8 and GÖ 2 + 8, then taken back
      ">Anna: ÖAEINRS -- -19 72\n"
      ">Bert: ERLAS (challenge) +5 10\n"
      ">Bert: ERLAS (time) -5 5\n"
      ">Bert: EIN (EIN) -3 2\n"
      ">Anna: (EIN) +3 75\n");
  // punkte_pruefen replays the game and computes each line's score, returning a Pruefung, or an
  // error text when a move cannot be laid.
  const auto ergebnis = gcg::punkte_pruefen(p);
  ASSERT_TRUE(std::holds_alternative<gcg::Pruefung>(ergebnis)) << std::get<std::string>(ergebnis);
  const auto& pr = std::get<gcg::Pruefung>(ergebnis);
  ASSERT_EQ(pr.zuege.size(), 8u);
  // Challenge and time lines take their recorded points; the rack lines are worked out from the
  // letters EIN.
  const std::array<int, 8> berechnet = {72, 3, 19, -19, 5, -5, -3, 3};
  for (std::size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(pr.zuege[k].berechnet, berechnet[k]) << "Zug " << k + 1;
    // Only move 2 differs: recorded 5, computed 3.
    EXPECT_EQ(pr.zuege[k].weicht_ab(), k == 1) << "Zug " << k + 1;
  }
  EXPECT_EQ(pr.zuege[0].position, "H2-H8");
  EXPECT_EQ(pr.zuege[1].wort, "uND");
  EXPECT_EQ(pr.zuege[2].wort, "DÖ");
  // A withdrawal is labelled, not shown as a word.
  EXPECT_EQ(pr.zuege[3].wort, "Zurückgenommen");
  // The challenge line is not checked.
  EXPECT_FALSE(pr.zuege[4].geprueft);
  // Recorded sums are the last cumulative scores, 75 and 2; computed are Anna 72 + 19 - 19 + 3 =
  // 75 and Bert 3 + 5 - 5 - 3 = 0.
  EXPECT_EQ(pr.summe_aufgezeichnet, (std::array<std::int64_t, 2>{75, 2}));
  EXPECT_EQ(pr.summe_berechnet, (std::array<std::int64_t, 2>{75, 0}));
  EXPECT_FALSE(pr.stimmt());

  // Without a line where Bert loses his rack, Anna gains it twice.
  const auto doppelt = gcg::punkte_pruefen(
      gelesen("#player1 Anna\n#player2 Bert\n>Anna: ZEITUNG 8B ZEITUNG +72 72\n>Anna: (EIN) +6 78\n"));
  ASSERT_TRUE(std::holds_alternative<gcg::Pruefung>(doppelt));
  EXPECT_TRUE(std::get<gcg::Pruefung>(doppelt).stimmt());
}

TEST(GcgPruefen, SummenUeberlaufenNicht) {
  // 10000 points is the most a line may record; this many lines add up beyond the range of an int.
  std::string text = "#player1 Anna\n#player2 Bert\n";
  // 214749 × 10000 = 2147490000 exceeds the int maximum 2147483647; the cumulative column only
  // runs through k % 1000 as a valid number.
  constexpr std::int64_t kZeilen = 214749;
  for (std::int64_t k = 1; k <= kZeilen; ++k) text += ">Anna: (challenge) +10000 " + std::to_string(k % 1000) + "\n";
  const auto ergebnis = gcg::punkte_pruefen(gelesen(text));
  ASSERT_TRUE(std::holds_alternative<gcg::Pruefung>(ergebnis)) << std::get<std::string>(ergebnis);
  EXPECT_EQ(std::get<gcg::Pruefung>(ergebnis).summe_berechnet[0], kZeilen * 10000);
}

TEST(GcgPruefen, EineStimmigePartieUndEinNichtLegbarerZug) {
  // J8 runs down column J through H10, I10 and J10, so the dot stands for the S of HaUS on H10 and
  // the word reads SÜD.
  const auto gut = gcg::punkte_pruefen(gelesen(
      "#player1 Anna\n#player2 Bert\n"
      ">Anna: HSU? 8G HaUS +8 8\n"
      ">Bert: ALTR?IN H7 T(a)L +3 3\n"
      ">Anna: EN?ÜDRT J8 .ÜD +10 18\n"
      ">Bert: EEINRST -EEI +0 3\n"
      ">Anna: ENRTAB? - +0 18\n"));
  ASSERT_TRUE(std::holds_alternative<gcg::Pruefung>(gut)) << std::get<std::string>(gut);
  EXPECT_TRUE(std::get<gcg::Pruefung>(gut).stimmt());
  EXPECT_EQ(std::get<gcg::Pruefung>(gut).zuege[2].wort, "SÜD");

  // Bert lays E on H8, which holds the blank a, so the check ends with the replay error instead of
  // a Pruefung.
  const auto schlecht = gcg::punkte_pruefen(
      gelesen("#player1 Anna\n#player2 Bert\n>Anna: HSU? 8G HaUS +8 8\n>Bert: EIN 8H E +1 1\n"));
  ASSERT_TRUE(std::holds_alternative<std::string>(schlecht));
  EXPECT_TRUE(std::get<std::string>(schlecht).starts_with("Zug 2 (Bert, Zeile 4): Feld H8"));
}

// Records that write the letters already on the board in full, as some German tournament records do, also with
// more than seven letters; and the same game with lettered rows, as such records give it, on the same squares.
TEST(GcgPruefen, DurchgespielteBuchstabenAusgeschriebenUndBuchstabenzeilen) {
  const Partie zahlen = gelesen(
      "#player1 Anna\n#player2 Bert\n"
      ">Anna: EGLNSTU 8H LUST +10 10\n"        // H8..H11: (2 + 1 + 1 + 1) * 2
      ">Bert: AAGHSTU J6 GASTHAUS +68 68\n");  // F10..M10 through the S on H10: G and H on triple letters + 50
  const Partie buchstaben = gelesen(
      "#player1 Anna\n#player2 Bert\n#orientation lettered-rows\n"
      ">Anna: EGLNSTU H8 LUST +10 10\n"
      ">Bert: AAGHSTU 10F GASTHAUS +68 68\n");
  // With lettered-rows, H8 is across in row H and 10F is down in column 10 from row F: the same
  // squares as 8H and J6 in the numbered record.
  EXPECT_FALSE(zahlen.reihen_mit_buchstaben);
  EXPECT_TRUE(buchstaben.reihen_mit_buchstaben);
  // The #orientation header sets reihen_mit_buchstaben instead of landing in weitere_angaben.
  EXPECT_TRUE(buchstaben.weitere_angaben.empty());
  for (const Partie* p : {&zahlen, &buchstaben}) {
    ASSERT_EQ(p->zuege.size(), 2u);
    EXPECT_FALSE(p->zuege[0].senkrecht);
    EXPECT_TRUE(p->zuege[1].senkrecht);
    EXPECT_EQ(p->zuege[1].wort.front().feld, feld("F10"));
    const auto ergebnis = gcg::punkte_pruefen(*p);
    ASSERT_TRUE(std::holds_alternative<gcg::Pruefung>(ergebnis)) << std::get<std::string>(ergebnis);
    const auto& pr = std::get<gcg::Pruefung>(ergebnis);
    EXPECT_TRUE(pr.stimmt());
    EXPECT_EQ(pr.zuege[1].position, "F10-M10");
    EXPECT_EQ(pr.zuege[1].berechnet, 68);
  }
  Spielstand a, b;
  ASSERT_EQ(gcg::gcg_nachspielen(a, zahlen, 2, "x"), std::nullopt);
  ASSERT_EQ(gcg::gcg_nachspielen(b, buchstaben, 2, "x"), std::nullopt);
  // Both replays fill the same records, and H10 holds the same tile number in each.
  EXPECT_EQ(bild_der_plaetze(a), bild_der_plaetze(b));
  EXPECT_EQ(a.a[static_cast<std::size_t>(feld("H10"))].satz.stein_nummer(),
            b.a[static_cast<std::size_t>(feld("H10"))].satz.stein_nummer());

  // A letter that differs from the tile on its square is still an error.
  const auto falsch = gcg::punkte_pruefen(gelesen(
      "#player1 Anna\n#player2 Bert\n>Anna: EGLNSTU 8H LUST +10 10\n>Bert: AAGHSTU J6 GAUTHAUS +68 68\n"));
  ASSERT_TRUE(std::holds_alternative<std::string>(falsch));
  EXPECT_EQ(std::get<std::string>(falsch),
            "Zug 2 (Bert, Zeile 4): Feld H10 ist schon mit „S“ belegt, der Zug legt dort „U“.");
}

class GcgRechner : public test::MitVerzeichnis {};

TEST_F(GcgRechner, PrueftDiePartieUndMeldetAbweichungenUndFehler) {
  // Runs the command-line check on a game whose scores all match; the exit status is 0.
  const auto gut = starte("--gcg " + std::string(KW_TESTDATEN) + "/vereinsabend.gcg");
  EXPECT_EQ(gut.status, 0) << gut.ausgabe;
  EXPECT_NE(gut.ausgabe.find("Partie: Vereinsabend Kassel, Runde 2\n"), std::string::npos) << gut.ausgabe;
  EXPECT_NE(gut.ausgabe.find("  1 Anna         H4-H9     KACHEL                36       36\n"), std::string::npos)
      << gut.ausgabe;
  EXPECT_NE(gut.ausgabe.find(" 24 Anna         C13-G13   TRÄGE                 22       22\n"), std::string::npos)
      << gut.ausgabe;
  EXPECT_NE(gut.ausgabe.find("Summe Anna:        aufgezeichnet  165, berechnet  165\n"), std::string::npos)
      << gut.ausgabe;
  // No line is marked with ! when every score matches.
  EXPECT_EQ(gut.ausgabe.find('!'), std::string::npos);

  // HaUS recorded as 10 against 8 computed gives exit status 1 and a ! on the move and on the sum.
  schreibe(pfad("falsch.gcg"), "#player1 Anna\r\n#player2 Bert\r\n>Anna: HSU? 8G HaUS +10 10\r\n");
  const auto falsch = starte("--gcg " + pfad("falsch.gcg").string());
  EXPECT_EQ(falsch.status, 1) << falsch.ausgabe;
  EXPECT_NE(falsch.ausgabe.find("  1 Anna         H7-H10    HaUS                  10        8  !\n"),
            std::string::npos)
      << falsch.ausgabe;
  EXPECT_NE(falsch.ausgabe.find("Summe Anna:        aufgezeichnet   10, berechnet    8  !\n"), std::string::npos)
      << falsch.ausgabe;

  // A parse error, a missing file and a missing argument each give exit status 2; the parse
  // message leads with the file name and the record line.
  schreibe(pfad("kaputt.gcg"), "#player1 Anna\n>Anna: HSU 8G HAUS\n");
  const auto kaputt = starte("--gcg " + pfad("kaputt.gcg").string());
  EXPECT_EQ(kaputt.status, 2);
  EXPECT_NE(kaputt.ausgabe.find("kaputt.gcg“: Zeile 2: Es fehlen die Punkte"), std::string::npos) << kaputt.ausgabe;

  EXPECT_EQ(starte("--gcg " + pfad("fehlt.gcg").string()).status, 2);
  EXPECT_EQ(starte("--gcg").status, 2);
}

}  // namespace
}  // namespace kw
