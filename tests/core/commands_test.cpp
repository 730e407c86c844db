// The window's commands as one call each into the core, with the player's answers scripted.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/bag_rack.h"
#include "files/file_panels.h"
#include "board/fixing.h"
#include "board/placing.h"
#include "commands/board_release.h"
#include "commands/game_commands.h"
#include "commands/history_effect.h"
#include "commands/start.h"
#include "engine/scoring.h"
#include "fake_dialogs.h"
#include "files/game_file.h"
#include "files/personal_dictionary.h"
#include "files/start_exit.h"
#include "commands/take_over.h"
#include "commands/relay.h"
#include "lists/result_list.h"
#include "position.h"
#include "temp_dir.h"

namespace kw {
namespace {

using test::feld;

// A fresh game, scripted dialogs and a cursor, with no directory, for tests that only touch the
// board.
class Befehle : public ::testing::Test {
 protected:
  Spielstand st;
  test::FakeDialoge dialoge;
  Schreibmarke marke;
};

// HAUS from H8 puts a tile on H9. Pressing there lifts it, so gelegt shrinks by one. Releasing on
// the same square with the last argument true puts it back with the same score, no question and no
// beep.
TEST_F(Befehle, DrueckenUndLoslassenOhneZiehenLegtDenSteinZurueck) {
  test::lege(st, "H8", 'w', "HAUS");
  const auto gelegt = st.gelegt;
  const Punkte punkte = st.punkte;
  ASSERT_TRUE(brett_druecken(st, feld("H9")));
  ASSERT_EQ(st.gelegt.size(), gelegt.size() - 1);  // lifted for the drag

  brett_losgelassen(st, dialoge, marke, feld("H9"), true);
  EXPECT_EQ(st.gelegt.size(), gelegt.size());
  EXPECT_EQ(st.punkte, punkte);
  EXPECT_TRUE(st.a[static_cast<std::size_t>(feld("H9"))].satz.hat_stein());
  EXPECT_FALSE(marke.sichtbar);  // a square with a tile shows no cursor
  EXPECT_TRUE(dialoge.fragen.empty());
  EXPECT_TRUE(dialoge.pieptoene.empty());
}

// The first release on the empty C3 shows a horizontal cursor there, and a second release on the
// same square turns it vertical.
TEST_F(Befehle, LoslassenAufLeeremFeldZeigtUndDrehtDieSchreibmarke) {
  brett_losgelassen(st, dialoge, marke, feld("C3"), false);
  EXPECT_TRUE(marke.sichtbar);
  EXPECT_EQ(marke.feld, feld("C3"));
  EXPECT_FALSE(marke.senkrecht);
  brett_losgelassen(st, dialoge, marke, feld("C3"), false);
  EXPECT_TRUE(marke.senkrecht);
}

// The last argument of lege fixes the tile. With SOS switched on, pressing and releasing on it
// asks whether to release it; answered yes, the tile's record changes and the SOS mark is cleared
// after this one use.
TEST_F(Befehle, LoslassenNachSosLoestDenFestenStein) {
  test::lege(st, "H8", 'w', "HA", true);
  sos_umschalten(st);
  dialoge.antworten = {true};
  brett_losgelassen(st, dialoge, marke, feld("H8"), brett_druecken(st, feld("H8")));
  ASSERT_EQ(dialoge.fragen.size(), 1u);
  EXPECT_EQ(dialoge.fragen[0].text, "Sollen der Buchstabe H wieder gelöst werden?");
  EXPECT_EQ(st.a[static_cast<std::size_t>(feld("H8"))].satz.teil(9, 13), "M 1 2");
  EXPECT_FALSE(st.sos_markiert);
}

// Runs a command as the window does: the history follows the effect the command reports.
class Sitzung : public test::MitVerzeichnis {
 protected:
  Spielstand st;
  test::FakeDialoge dialoge;
  Schreibmarke marke;
  Schritte schritte;
  Woerterbuch woerterbuch;

  // Each session starts the program in the temporary directory, and the start must report no
  // errors.
  void SetUp() override {
    MitVerzeichnis::SetUp();
    EXPECT_TRUE(programmstart(st, dir_).empty());
  }
  // vorher records the game before the command. nachher takes the effect the command reports and,
  // as the tests below show, either closes one step, leaves the history alone or starts it afresh.
  Verlaufswirkung los(const std::function<Verlaufswirkung()>& befehl) {
    schritte.vorher(st);
    const auto w = befehl();
    schritte.nachher(st, w);
    return w;
  }
  // A move lying on the board, not saved yet.
  void zug_liegt() {
    // HAUS across from H8 gives four tiles, so H9 holds one.
    test::lege(st, "H8", 'w', "HAUS");
    // Leaving the board unsaved makes every command that would discard it ask the save question
    // first.
    st.brett_gesichert = false;
  }
  bool liegt(std::string_view feld) const { return st.a[static_cast<std::size_t>(test::feld(feld))].satz.hat_stein(); }
};

TEST_F(Sitzung, JederKnopfIstEinSchrittDenRueckgaengigGanzZuruecknimmt) {
  // Each command on a board with a move laid and a word in the result list; undo brings back exactly the game before.
  zug_liegt();
  // Scoring and one entry in the result list, selected, give the list commands something to act
  // on.
  rechnen(st);
  ergebnis_aufnehmen(st, "  7 BAR A1 - A3");
  liste_aktualisieren(st);
  auswahl_setzen(st, 0);
  for (const Befehl b : {Befehl::buchstaben_ziehen, Befehl::saeckchen, Befehl::spielsituation, Befehl::fixieren,
                         Befehl::aufraeumen, Befehl::uebernehmen, Befehl::bereinigen, Befehl::sos, Befehl::wort_legen,
                         Befehl::wort_loeschen, Befehl::liste_loeschen}) {
    SCOPED_TRACE(static_cast<int>(b));
    // A full copy restores the same starting game before each command, so one command's effect
    // never leaks into the next.
    Spielstand vorher = st;
    // Three "yes" answers cover any questions a command asks.
    dialoge.antworten = {true, true, true};
    EXPECT_EQ(los([&] { return befehl_ausfuehren(st, dialoge, b); }), Verlaufswirkung::schritt);
    // A command that changed nothing leaves no step behind; one that did is undone as a whole.
    schritte.rueckgaengig(st, marke);
    // The snapshot of the game before the command is compared with the game after undo.
    EXPECT_TRUE(unveraendert(erfassen(vorher), st));
    // Exactly one step existed, so nothing more can be undone.
    EXPECT_FALSE(schritte.verlauf().kann_rueckgaengig());
    st = vorher;
  }
}

TEST_F(Sitzung, SchritteNeubeginnUndBefehleOhneWirkung) {
  zug_liegt();
  ASSERT_TRUE(liegt("H9"));
  // A double click on a laid tile takes it off the board and counts as one step.
  EXPECT_EQ(los([&] { return doppelklick(st, Ort::brett(test::feld("H9"))); }), Verlaufswirkung::schritt);
  EXPECT_FALSE(liegt("H9"));
  EXPECT_EQ(schritte.verlauf().schritte_zurueck(), 1u);

  // A click that changes nothing leaves no trace; moving the cursor is no step at all.
  los([&] { return doppelklick(st, Ort::brett(test::feld("A1"))); });
  EXPECT_EQ(los([&] { return taste_druecken(st, dialoge, marke, Taste::rechts); }), Verlaufswirkung::keine);
  EXPECT_EQ(schritte.verlauf().schritte_zurueck(), 1u);

  // Undo returns true because there was a step; it puts the tile back and makes redo possible.
  ASSERT_TRUE(schritte.rueckgaengig(st, marke));
  EXPECT_TRUE(liegt("H9"));
  EXPECT_TRUE(schritte.verlauf().kann_wiederholen());
  // Saving is no step: redo stays.
  EXPECT_EQ(los([&] { return spiel_speichern(st, dialoge); }), Verlaufswirkung::keine);
  EXPECT_TRUE(schritte.verlauf().kann_wiederholen());
  ASSERT_TRUE(schritte.wiederholen(st, marke));
  EXPECT_FALSE(liegt("H9"));

  // "Neues Spiel" answered "Ja" to the save question opens the save panel: the game and its history stay.
  st.brett_gesichert = false;
  // "Ja" to the save question.
  dialoge.antworten = {true};
  // Only the panel changed, so the effect is keine and the history is kept.
  EXPECT_EQ(los([&] { return neues_spiel(st, dialoge, marke); }), Verlaufswirkung::keine);
  EXPECT_TRUE(st.dateien.panel[kSpeicherpanel].sichtbar);
  EXPECT_TRUE(liegt("H8"));
  EXPECT_TRUE(schritte.verlauf().kann_rueckgaengig());

  // With the board saved it builds the new game and forgets the history and the cursor.
  marke.sichtbar = true;
  // The single question counted at the end shows that this second call asked none. It reports
  // neubeginn, which clears the history.
  EXPECT_EQ(los([&] { return neues_spiel(st, dialoge, marke); }), Verlaufswirkung::neubeginn);
  EXPECT_FALSE(liegt("H8"));
  EXPECT_FALSE(marke.sichtbar);
  EXPECT_FALSE(schritte.verlauf().kann_rueckgaengig());
  EXPECT_EQ(dialoge.fragen.size(), 1u);
}

// gedrueckt records the game before the press, so the step spans the press, the pointer moves and
// the drop onto rack slot 0; undo restores all four tiles.
TEST_F(Sitzung, ZiehenIstEinSchrittVomDrueckenBisZumAblegen) {
  zug_liegt();
  schritte.gedrueckt(st);
  ASSERT_TRUE(druecken(st, Ort::brett(test::feld("H9"))));
  // The mouse passing over squares while the drag runs closes nothing.
  schritte.nachher(st, Verlaufswirkung::keine);
  auf_bank_fallen(st, dialoge, 0, Ort::brett(test::feld("H9")));
  schritte.nachher(st, Verlaufswirkung::schritt);
  EXPECT_FALSE(liegt("H9"));
  EXPECT_EQ(schritte.verlauf().schritte_zurueck(), 1u);
  ASSERT_TRUE(schritte.rueckgaengig(st, marke));
  EXPECT_TRUE(liegt("H9"));
  EXPECT_EQ(st.gelegt.size(), 4u);
}

// The cursor keys and turning the cursor are no steps, while backspace, enter and abort are
// reported as steps even on an empty board.
TEST_F(Sitzung, TastenDesBrettsSindSchritteAusserDenenDerSchreibmarke) {
  const struct {
    Taste taste;
    Verlaufswirkung wirkung;
  } faelle[] = {
      {Taste::links, Verlaufswirkung::keine},         {Taste::rechts, Verlaufswirkung::keine},
      {Taste::hoch, Verlaufswirkung::keine},          {Taste::runter, Verlaufswirkung::keine},
      {Taste::drehen, Verlaufswirkung::keine},        {Taste::rueckschritt, Verlaufswirkung::schritt},
      {Taste::eingabe, Verlaufswirkung::schritt},     {Taste::abbrechen, Verlaufswirkung::schritt},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(taste_druecken(st, dialoge, marke, f.taste), f.wirkung) << static_cast<int>(f.taste);
  }
  // "1" is not used by the board, so verwendet stays false.
  const auto g = zeichen_tippen(st, dialoge, marke, "1");
  EXPECT_FALSE(g.verwendet);
}

// With the board saved, opening the load panel turns word recording on; with an unsaved board and
// "Ja", the save panel opens instead and recording stays off.
TEST_F(Sitzung, LadepanelGibtDasAufnehmenDesWoerterbuchsFrei) {
  woerterbuch.aufnehmen_aktiv = false;
  EXPECT_EQ(los([&] { return ladepanel_oeffnen(st, dialoge, woerterbuch); }), Verlaufswirkung::keine);
  EXPECT_TRUE(st.dateien.panel[kLadepanel].sichtbar);
  EXPECT_TRUE(woerterbuch.aufnehmen_aktiv);

  // Answered "Ja", the save panel opens instead and the list stays as it was.
  zug_liegt();
  woerterbuch.aufnehmen_aktiv = false;
  dialoge.antworten = {true};
  ladepanel_oeffnen(st, dialoge, woerterbuch);
  EXPECT_FALSE(woerterbuch.aufnehmen_aktiv);
}

TEST_F(Sitzung, LadenImPanelBeginntDenVerlaufNeu) {
  zug_liegt();
  // The copy written to partie.txt still has the tile on H9, which the double click below removes
  // from the live board.
  Spielstand gespeichert = st;
  ASSERT_FALSE(spielstand_schreiben(gespeichert, pfad("partie.txt")));
  los([&] { return doppelklick(st, Ort::brett(test::feld("H9"))); });
  ASSERT_TRUE(schritte.verlauf().kann_rueckgaengig());

  // A saved board lets the load panel open without a question.
  st.brett_gesichert = true;
  ladepanel_oeffnen(st, dialoge, woerterbuch);
  // danach starts at beenden so the test can see that a failed load resets it to nichts.
  Danach danach = Danach::beenden;
  // Loading a file that does not exist fails: the effect is keine and the history stays.
  datei_geklickt(st.dateien, kLadepanel, "fehlt.txt");
  EXPECT_EQ(los([&] { return panel_ausfuehren(st, dialoge, marke, kLadepanel, danach); }), Verlaufswirkung::keine);
  EXPECT_TRUE(schritte.verlauf().kann_rueckgaengig());
  EXPECT_EQ(danach, Danach::nichts);

  // A double click on the file loads it.
  marke.sichtbar = true;
  // The double click loads partie.txt, so H9 holds a tile again; the cursor is hidden and the
  // history starts afresh.
  EXPECT_EQ(los([&] { return panel_doppelklick(st, dialoge, marke, kLadepanel, "partie.txt", danach); }),
            Verlaufswirkung::neubeginn);
  EXPECT_TRUE(liegt("H9"));
  EXPECT_FALSE(marke.sichtbar);
  EXPECT_FALSE(schritte.verlauf().kann_rueckgaengig());
}

using Start = test::MitVerzeichnis;

// Both data locations lie inside the given directory. spiel_starten writes the options file, and
// the dictionary file is read into List2.
TEST_F(Start, DieDatenorteLiegenAlleInSpieleUndDasWoerterbuchLiestAusSeinem) {
  const auto spiele = pfad("Spiele");
  std::filesystem::create_directories(spiele);
  const Datenorte orte = datenorte(spiele);
  EXPECT_EQ(orte.optionen, spiele / "optionen.ini");
  EXPECT_EQ(orte.woerterbuch, spiele / std::filesystem::path(u8"mein_wörterbuch.txt"));
  std::ofstream(orte.woerterbuch, std::ios::binary) << "HAUS\r\nBAUM\r\n";

  Spielstand st;
  Woerterbuch wb;
  EXPECT_TRUE(spiel_starten(st, wb, orte).empty());
  EXPECT_EQ(st.dateien.spiele, spiele);
  EXPECT_TRUE(std::filesystem::exists(orte.optionen));
  EXPECT_FALSE(woerterbuch_bereitstellen(wb));
  // The file lists HAUS before BAUM, but the list has to equal BAUM, HAUS.
  EXPECT_EQ(wb.List2, (std::vector<std::string>{"BAUM", "HAUS"}));
  // Read once a run: later openings keep what the player changed.
  wb.List2.push_back("ZELT");
  EXPECT_FALSE(woerterbuch_bereitstellen(wb));
  EXPECT_EQ(wb.List2.size(), 3u);

  // An empty directory gives empty paths for both locations.
  const Datenorte ohne = datenorte({});
  EXPECT_TRUE(ohne.optionen.empty());
  EXPECT_TRUE(ohne.woerterbuch.empty());
}

// wahl builds the two choices gcg_importieren makes: the file, and how far to play given the
// parsed game. An empty optional means nothing was chosen. Each call is logged in ablauf, and the
// file choice also logs how many questions came before it.
class Import : public Sitzung {
 protected:
  std::vector<std::string> ablauf;  // what the player was asked, in order
  std::optional<std::filesystem::path> datei = std::string(KW_TESTDATEN) + "/vereinsabend.gcg";
  std::optional<int> bis = 3;

  Importwahl wahl() {
    return {[this] {
              ablauf.push_back("Datei (" + std::to_string(dialoge.fragen.size()) + " Fragen vorher)");
              return datei;
            },
            [this](const gcg::Partie&) {
              ablauf.push_back("Zug");
              return bis;
            }};
  }
  Verlaufswirkung importieren() {
    return los([&] { return gcg_importieren(st, dialoge, marke, wahl()); });
  }
};

// Answered "Nein", the save question comes first, then the file, then the move. The import starts
// the history afresh, puts the game's name in the title and leaves the board unsaved.
TEST_F(Import, FragtErstNachDemSichernDannDateiUndZug) {
  zug_liegt();
  los([&] { return doppelklick(st, Ort::brett(test::feld("H9"))); });
  dialoge.antworten = {false};
  marke.sichtbar = true;
  EXPECT_EQ(importieren(), Verlaufswirkung::neubeginn);
  EXPECT_EQ(ablauf, (std::vector<std::string>{"Datei (1 Fragen vorher)", "Zug"}));
  EXPECT_EQ(dialoge.fragen[0].text, kSichernFrage);
  EXPECT_NE(st.titel.find("Vereinsabend"), std::string::npos);
  EXPECT_FALSE(st.brett_gesichert);
  EXPECT_FALSE(marke.sichtbar);
  EXPECT_FALSE(schritte.verlauf().kann_rueckgaengig());
}

// Each way the import can stop reports keine and keeps the laid tiles and the unsaved flag; only
// an unreadable file adds a message.
TEST_F(Import, OhneImportBleibtDasBrettUngesichert) {
  const struct {
    const char* fall;
    std::optional<std::filesystem::path> datei;
    std::optional<int> bis;
    std::size_t meldungen;
  } faelle[] = {
      {"keine Datei gewählt", std::nullopt, 3, 0},
      {"kein Zug gewählt", std::string(KW_TESTDATEN) + "/vereinsabend.gcg", std::nullopt, 0},
      {"Datei nicht lesbar", "/nicht/vorhanden.gcg", 3, 1},
  };
  zug_liegt();
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    datei = f.datei;
    bis = f.bis;
    dialoge.meldungen.clear();
    // "Nein" gets past the save question each time.
    dialoge.antworten = {false};
    EXPECT_EQ(importieren(), Verlaufswirkung::keine);
    EXPECT_FALSE(st.brett_gesichert);
    EXPECT_TRUE(liegt("H8"));
    EXPECT_EQ(dialoge.meldungen.size(), f.meldungen);
  }
}

// "Ja" to the save question opens the save panel before any file or move is chosen.
TEST_F(Import, JaZumSichernOeffnetDasSpeicherpanelUndFragtNichtsWeiter) {
  zug_liegt();
  dialoge.antworten = {true};
  EXPECT_EQ(importieren(), Verlaufswirkung::keine);
  EXPECT_TRUE(ablauf.empty());
  EXPECT_TRUE(st.dateien.panel[kSpeicherpanel].sichtbar);
}

// Every command that would discard an unsaved board: "Abbrechen" leaves everything as it was; "Ja" opens the save
// panel, and once it has written the game (a double click on a file there, with the overwrite question), the
// command goes on.
TEST_F(Sitzung, SicherungsfrageMitAbbrechenUndDanachWeiter) {
  // Each command is paired with the Danach value the save panel must hand back once the game is
  // written.
  const struct {
    const char* fall;
    Danach danach;
    std::function<void()> befehl;
  } faelle[] = {
      {"Neues Spiel", Danach::neues_spiel, [&] { neues_spiel(st, dialoge, marke); }},
      {"Spielstand laden", Danach::laden, [&] { ladepanel_oeffnen(st, dialoge, woerterbuch); }},
      {"Ende", Danach::beenden, [&] { Command7_Click(st, dialoge); }},
      {"Partie importieren", Danach::importieren, [&] {
         // The import's choices return no file, so only the save question and the pending action
         // are tested here.
         gcg_importieren(st, dialoge, marke, {[] { return std::nullopt; }, [](const gcg::Partie&) { return 0; }});
       }},
  };
  // An existing file makes the save panel ask before it overwrites.
  std::ofstream(pfad("alt.txt")) << "alt";
  zug_liegt();
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    st.brett_gesichert = false;
    dialoge.fragen.clear();
    const Spielstand vorher = st;
    // One Abbrechen answers the next question.
    dialoge.abbrueche = 1;
    f.befehl();
    ASSERT_EQ(dialoge.fragen.size(), 1u);
    EXPECT_EQ(dialoge.fragen[0].text, kSichernFrage);
    EXPECT_EQ(dialoge.fragen[0].titel, kACHTUNG);
    EXPECT_TRUE(dialoge.fragen[0].mit_abbruch);
    EXPECT_FALSE(st.brett_gesichert);
    EXPECT_EQ(st.gelegt, vorher.gelegt);
    EXPECT_FALSE(st.dateien.panel[kSpeicherpanel].sichtbar);
    EXPECT_FALSE(st.dateien.panel[kLadepanel].sichtbar);

    // With "Ja", the command opens the save panel instead of going on, and the board is left as it
    // was.
    dialoge.antworten = {true};
    f.befehl();
    EXPECT_TRUE(st.dateien.panel[kSpeicherpanel].sichtbar);
    EXPECT_TRUE(liegt("H8"));
    dialoge.antworten = {true};  // overwrite alt.txt
    Danach danach = Danach::nichts;
    // The double click writes the game to alt.txt after the overwrite question, closes the panel
    // and hands back the command that was waiting.
    los([&] { return panel_doppelklick(st, dialoge, marke, kSpeicherpanel, "alt.txt", danach); });
    EXPECT_EQ(dialoge.fragen.back().text, "die Datei exisiert schon, soll sie überschrieben werden");
    EXPECT_EQ(danach, f.danach);
    EXPECT_FALSE(st.dateien.panel[kSpeicherpanel].sichtbar);
    Spielstand zurueck;
    // Reading alt.txt back gives the same tiles, which shows the game was really written.
    EXPECT_EQ(laden_Click(zurueck, pfad("alt.txt"), "alt").art, Laden::Art::geladen);
    EXPECT_EQ(zurueck.gelegt, st.gelegt);
    // Told once: the next save goes on with nothing.
    dialoge.antworten = {true};
    los([&] { return panel_ausfuehren(st, dialoge, marke, kSpeicherpanel, danach); });
    EXPECT_EQ(danach, Danach::nichts);
  }

  // "Abbruch" of the save panel: the command waits no more.
  st.brett_gesichert = false;
  dialoge.antworten = {true};
  neues_spiel(st, dialoge, marke);
  // Cancelling the save panel drops the waiting command.
  abbruch_Click(st.dateien, kSpeicherpanel);
  EXPECT_EQ(st.dateien.nach_dem_sichern, Danach::nichts);
}

}  // namespace
}  // namespace kw
