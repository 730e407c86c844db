// Laying by keyboard, driven key by key as a player types.

#include "commands/keyboard_laying.h"

#include <gtest/gtest.h>

#include "board/bag_rack.h"
#include "board/placing.h"
#include "engine/word_breakdown.h"
#include "fake_dialogs.h"
#include "files/game_file.h"
#include "history/undo_history.h"
#include "position.h"
#include "temp_dir.h"

namespace kw {
namespace {

using test::feld;

class Tastatur : public test::MitVerzeichnis {
 protected:
  Spielstand st;
  test::FakeDialoge dialoge;
  Schreibmarke m;

  void tippe(std::string_view utf8) {
    // One key per character, as the shell forwards them.
    for (std::size_t i = 0; i < utf8.size();) {
      std::size_t laenge = 1;
      while (i + laenge < utf8.size() && (static_cast<unsigned char>(utf8[i + laenge]) & 0xC0) == 0x80) ++laenge;
      EXPECT_TRUE(buchstabe_tippen(st, dialoge, m, utf8.substr(i, laenge))) << utf8.substr(i, laenge);
      i += laenge;
    }
  }
  // The rack typed into the open bag, the bag closed again: the board is in move mode.
  void bank_tippen(std::string_view buchstaben) {
    saeckchen_umschalten(st, dialoge);
    tippe(buchstaben);
    saeckchen_umschalten(st, dialoge);
  }
  std::string auf(std::string_view name) const {
    return std::string(1, st.a[static_cast<std::size_t>(feld(name))].satz.buchstabe());
  }
  std::string bank() const {
    std::string s;
    for (const auto& slot : st.bb) s += slot.satz.hat_stein() ? slot.satz.buchstabe() : '.';
    return s;
  }
  std::string datei(Spielstand kopie, const std::string& name) {
    EXPECT_FALSE(spielstand_schreiben(kopie, pfad(name)));
    return inhalt(pfad(name));
  }
};

TEST_F(Tastatur, RackInsOffeneSaeckchenUndErstesWortAcross) {
  saeckchen_umschalten(st, dialoge);
  tippe("hausERT");  // either case
  EXPECT_EQ(bank(), "HAUSERT.");
  tippe("X");  // seven tiles in play: the bag keeps it
  EXPECT_EQ(bank(), "HAUSERT.");
  EXPECT_EQ(dialoge.piepsumme(), 1);
  EXPECT_FALSE(buchstabe_tippen(st, dialoge, m, "1"));
  saeckchen_umschalten(st, dialoge);

  marke_klicken(st, m, feld("H8"));
  tippe("HAUS");
  EXPECT_EQ(auf("H8") + auf("H9") + auf("H10") + auf("H11"), "HAUS");
  EXPECT_EQ(bank(), "....ERT.");
  EXPECT_EQ(m.feld, feld("H12"));
  EXPECT_EQ(st.punkte, 10);
  EXPECT_EQ(wortpunkte_zeilen(st).front(), "HAUS  H8 - H11  (2 + 1 + 1 + 1) × 2 = 10");
  EXPECT_FALSE(st.brett_gesichert);
}

// Typing is the drag a mouse makes: the same game file and the same beeps.
TEST_F(Tastatur, TippenGleichtDemZiehenMitDerMaus) {
  bank_tippen("HAUSERT");
  Spielstand maus = st;
  test::FakeDialoge maus_dialoge;
  const std::vector<std::pair<int, const char*>> zuege = {{0, "H8"}, {1, "H9"}, {2, "H10"}, {3, "H11"}};
  for (const auto& [slot, ziel] : zuege) {
    ASSERT_TRUE(bank_druecken(maus, slot));
    auf_brett_fallen(maus, maus_dialoge, feld(ziel), Ort::bank(slot));
  }
  const int vorher = dialoge.piepsumme();
  marke_klicken(st, m, feld("H8"));
  tippe("HAUS");
  EXPECT_EQ(datei(st, "getippt.txt"), datei(maus, "gezogen.txt"));
  EXPECT_EQ(dialoge.piepsumme() - vorher, maus_dialoge.piepsumme());
}

TEST_F(Tastatur, UeberFesteSteineHinwegWaagrechtUndSenkrecht) {
  st = test::mit_haus();  // HAUS fixed on H7..H10
  bank_tippen("SCERTO");
  marke_klicken(st, m, feld("H5"));
  tippe("SC");
  EXPECT_EQ(m.feld, feld("H11"));  // jumped over HAUS
  tippe("E");
  EXPECT_EQ(auf("H5") + auf("H6") + auf("H11"), "SCE");
  EXPECT_EQ(st.lage, Lage::waagrecht);

  abbrechen(st, m);
  EXPECT_FALSE(m.sichtbar);
  marke_klicken(st, m, feld("G8"));
  marke_klicken(st, m, feld("G8"));  // the second click turns it down
  EXPECT_TRUE(m.senkrecht);
  tippe("RT");  // R on G8, the fixed A on H8, T on I8
  EXPECT_EQ(auf("G8") + auf("H8") + auf("I8"), "RAT");
  EXPECT_EQ(m.feld, feld("J8"));
  EXPECT_EQ(st.lage, Lage::senkrecht);
  EXPECT_EQ(test::felder(st.protokoll[0]), "G8 H8 I8");
}

TEST_F(Tastatur, FehlenderBuchstabeNimmtDenBlankoDannPiep) {
  saeckchen_umschalten(st, dialoge);
  tippe("EÄ?T");  // "?" takes a blank out of the bag
  saeckchen_umschalten(st, dialoge);
  EXPECT_EQ(bank(), "E\xC4_T....");

  marke_klicken(st, m, feld("H7"));
  tippe("ä");              // the umlaut, typed in lower case
  tippe("X");              // no X: the blank stands for it, without a dialog
  EXPECT_FALSE(buchstabe_tippen(st, dialoge, m, "\xC3\x85"));  // Å is no letter of the set
  const int piepse = dialoge.piepsumme();
  tippe("Y");              // neither Y nor a blank left
  EXPECT_EQ(dialoge.piepsumme(), piepse + 1);
  EXPECT_EQ(dialoge.blanko_dialoge, 0);
  EXPECT_EQ(st.a[static_cast<std::size_t>(feld("H7"))].satz.buchstabe(), '\xC4');
  const auto& blanko = st.a[static_cast<std::size_t>(feld("H8"))];
  EXPECT_EQ(blanko.satz.stein(), "x00");
  EXPECT_EQ(blanko.bild, Bild::blanko(24));
  EXPECT_EQ(m.feld, feld("H9"));
  EXPECT_EQ(bank(), "E..T....");
  tippe("\xC4");  // a single Windows-1252 byte is read as that letter: none left, beep
  EXPECT_EQ(dialoge.piepsumme(), piepse + 2);
}

TEST_F(Tastatur, RuecktasteUndEingabe) {
  bank_tippen("HAUSERT");
  marke_klicken(st, m, feld("H8"));
  tippe("HAUS");
  eingabe(st, dialoge);
  ASSERT_EQ(st.Ergebnisliste.size(), 1u);
  EXPECT_EQ(st.Ergebnisliste[0], " 10 HAUS H8 - H11");

  EXPECT_TRUE(rueckschritt(st, dialoge, m));
  EXPECT_EQ(m.feld, feld("H11"));
  EXPECT_EQ(bank(), "S...ERT.");
  EXPECT_EQ(st.punkte, 8);  // HAU
  EXPECT_EQ(st.Text1, 1 + 1 + 1 + 1);

  brett_doppelklick(st, feld("H10"));  // the U goes back by mouse: the next Backspace passes it over
  EXPECT_TRUE(rueckschritt(st, dialoge, m));
  EXPECT_EQ(m.feld, feld("H9"));
  EXPECT_EQ(auf("H8"), "H");
  EXPECT_TRUE(rueckschritt(st, dialoge, m));
  EXPECT_FALSE(rueckschritt(st, dialoge, m));
  EXPECT_EQ(m.feld, feld("H8"));
  EXPECT_EQ(st.gelegt.size(), 0u);
}

TEST_F(Tastatur, MarkeFolgtRueckgaengigUndWiederholen) {
  bank_tippen("HAUSERT");
  marke_klicken(st, m, feld("H8"));
  Verlauf verlauf;
  for (const char* c : {"H", "A", "U", "S"}) {
    verlauf.aufzeichnen(st);
    tippe(c);
  }
  verlauf.rueckgaengig(st);
  verlauf.rueckgaengig(st);
  marke_abgleichen(st, m);
  EXPECT_EQ(m.feld, feld("H10"));
  EXPECT_EQ(bank(), "..USERT.");
  verlauf.wiederholen(st);
  marke_abgleichen(st, m);
  EXPECT_EQ(m.feld, feld("H11"));
  tippe("S");
  EXPECT_EQ(auf("H8") + auf("H9") + auf("H10") + auf("H11"), "HAUS");
  EXPECT_TRUE(rueckschritt(st, dialoge, m));  // the S typed last
  EXPECT_TRUE(rueckschritt(st, dialoge, m));  // the U, back on the board by redo
  EXPECT_EQ(bank(), "SU..ERT.");
}

TEST_F(Tastatur, EscapeRaeumtAufUndVerbirgtDieMarke) {
  bank_tippen("HAUSERT");
  marke_klicken(st, m, feld("H8"));
  tippe("HAUS");
  abbrechen(st, m);
  EXPECT_FALSE(m.sichtbar);
  EXPECT_EQ(bank(), "HAUSERT.");
  EXPECT_EQ(st.punkte, 0);
  EXPECT_TRUE(st.gelegt.empty());
  EXPECT_FALSE(rueckschritt(st, dialoge, m));
  EXPECT_FALSE(buchstabe_tippen(st, dialoge, m, "E"));  // no cursor: the key is not ours
}

TEST_F(Tastatur, NichtsGelegtWoDieMausAuchNichtLegenDuerfte) {
  // The bag was never opened and closed: drops on the board are refused.
  test::auf_die_bank(st, "EN");
  marke_klicken(st, m, feld("H8"));
  tippe("E");
  EXPECT_FALSE(st.a[kMitte].hat_bild());
  EXPECT_EQ(m.feld, kMitte);
  EXPECT_EQ(dialoge.pieptoene, std::vector<int>{1});

  // The line is full: the cursor stays on the last square of the row.
  Spielstand voll;
  st = voll;
  bank_tippen("EN");
  marke_klicken(st, m, feld("H15"));
  tippe("E");
  EXPECT_EQ(m.feld, feld("H15"));
  const int piepse = dialoge.piepsumme();
  tippe("N");
  EXPECT_EQ(dialoge.piepsumme(), piepse + 1);
  EXPECT_EQ(bank(), ".N......");
}

TEST_F(Tastatur, MarkeSetzenDrehenBewegen) {
  st = test::mit_haus();
  marke_bewegen(m, Pfeil::rechts);  // appears where it stands, on the centre
  EXPECT_TRUE(m.sichtbar);
  EXPECT_EQ(m.feld, kMitte);
  marke_klicken(st, m, feld("H9"));  // a tile lies there: ignored
  EXPECT_EQ(m.feld, kMitte);
  marke_klicken(st, m, feld("A15"));
  marke_bewegen(m, Pfeil::rechts);
  marke_bewegen(m, Pfeil::hoch);
  EXPECT_EQ(m.feld, feld("A15"));
  marke_bewegen(m, Pfeil::links);
  marke_bewegen(m, Pfeil::runter);
  EXPECT_EQ(m.feld, feld("B14"));
  marke_drehen(m);
  EXPECT_TRUE(m.senkrecht);
  marke_klicken(st, m, feld("O1"));  // a new square starts across
  EXPECT_FALSE(m.senkrecht);
  marke_bewegen(m, Pfeil::links);
  marke_bewegen(m, Pfeil::runter);
  EXPECT_EQ(m.feld, feld("O1"));
  st.sos_markiert = true;  // this click releases a fixed tile
  marke_klicken(st, m, feld("C3"));
  EXPECT_EQ(m.feld, feld("O1"));
  EXPECT_EQ(tastatur_hilfe().front(), "Tastatur");
}

}  // namespace
}  // namespace kw
