// The personal word list: reading, taking in the words of the result list, the filters, the buttons' states and
// saving the whole list.

#include "files/personal_dictionary.h"

#include <gtest/gtest.h>

#include "position.h"
#include "temp_dir.h"

namespace kw {
namespace {

using test::cp;
using Woerter = std::vector<std::string>;

class Wortliste_ : public test::MitVerzeichnis {
 protected:
  // Opens the list on a file holding these words (UTF-8), one a line.
  void oeffnen_mit(const Woerter& woerter) {
    Woerter zeilen;
    for (const auto& w : woerter) zeilen.push_back(cp(w));
    schreibe_zeilen(datei(), zeilen);
    ASSERT_FALSE(woerterbuch_oeffnen(wb, datei()));
  }
  std::filesystem::path datei() const { return woerterbuch_datei(dir_); }

  Woerter liste2() const {
    Woerter w;
    for (const auto& e : wb.List2) w.push_back(cp1252::nach_utf8(e));
    return w;
  }

  Woerterbuch wb;
};

TEST_F(Wortliste_, FehlendeLeereUndUnlesbareDatei) {
  EXPECT_EQ(datei().filename(), std::filesystem::path(u8"mein_wörterbuch.txt"));
  EXPECT_FALSE(woerterbuch_oeffnen(wb, datei()));
  EXPECT_TRUE(wb.List2.empty());
  EXPECT_TRUE(wb.List1.empty());
  EXPECT_TRUE(wb.alle);
  EXPECT_EQ(wb.Text1, "4");
  EXPECT_TRUE(wb.aufnehmen_aktiv);
  EXPECT_FALSE(wb.speichern_aktiv);

  schreibe(datei(), "");
  EXPECT_FALSE(woerterbuch_oeffnen(wb, datei()));
  EXPECT_TRUE(wb.List2.empty());

  // Blank lines carry no word; the file's order does not matter.
  schreibe(datei(), cp("ÄRGER\r\n\r\nHAUS\r\n"));
  EXPECT_FALSE(woerterbuch_oeffnen(wb, datei()));
  EXPECT_EQ(liste2(), (Woerter{"HAUS", "ÄRGER"}));
  EXPECT_EQ(wb.List1, wb.List2);

  // A file that is there but cannot be read is reported, not taken for an empty list in silence.
  std::filesystem::remove(datei());
  std::filesystem::create_directory(datei());
  const auto meldung = woerterbuch_oeffnen(wb, datei());
  ASSERT_TRUE(meldung);
  EXPECT_NE(meldung->find("mein_wörterbuch.txt"), std::string::npos) << *meldung;
  EXPECT_TRUE(wb.List2.empty());
}

TEST_F(Wortliste_, WoerterDerErgebnislisteAufnehmen) {
  oeffnen_mit({"HAUS"});
  const Woerter ergebnisse = {
      " 12 HAUS H8 - H11",          // already in the list
      " 14 MAUS A1 - A4",
      " 14 MAUS B1 - B4",            // twice in the results
      "  9 aHA C1 - C3",             // a blank stands for the a
      " 20 RÖSTE H8 - H12",
      "  8 bär D1 - D3",
      "120 ABCDEFGHIJKLMNO A1 - A15",  // fills characters 5 to 19
      " 7 ",                          // damaged: no word
  };
  Woerter cp_ergebnisse;
  for (const auto& e : ergebnisse) cp_ergebnisse.push_back(cp(e));
  woerter_aufnehmen(wb, cp_ergebnisse);
  EXPECT_EQ(liste2(), (Woerter{"ABCDEFGHIJKLMNO", "AHA", "BÄR", "HAUS", "MAUS", "RÖSTE"}));
  EXPECT_EQ(wb.List1, wb.List2);
  EXPECT_FALSE(wb.aufnehmen_aktiv);
  EXPECT_TRUE(wb.speichern_aktiv);

  // Again: nothing doubles.
  woerter_aufnehmen(wb, cp_ergebnisse);
  EXPECT_EQ(wb.List2.size(), 6u);
  aufnehmen_freigeben(wb);
  EXPECT_TRUE(wb.aufnehmen_aktiv);
}

TEST_F(Wortliste_, LaengenfilterUndAnfangsbuchstabe) {
  oeffnen_mit({"AB", "ABC", "ÄRGER", "ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNOP", "HAUS", "ÖL"});
  struct Fall {
    std::string text1;
    Woerter ansicht;
    bool alle;
  };
  const std::vector<Fall> faelle = {
      {"2", {"AB", "ÖL"}, false},
      {"15", {"ABCDEFGHIJKLMNO"}, false},
      {"1", {}, true},  // outside 2..15: the view empties and "nur" is not selected
      {"16", {}, true},
      {"x", {}, true},
      {" ", {}, true},
      {"", {}, true},
  };
  for (const auto& f : faelle) {
    wb.alle = true;
    laenge_aendern(wb, f.text1);
    EXPECT_EQ(ansicht_utf8(wb), f.ansicht) << "'" << f.text1 << "'";
    EXPECT_EQ(wb.alle, f.alle) << "'" << f.text1 << "'";
  }

  // Choosing an option does nothing while the length field is empty.
  filter_waehlen(wb, 0);
  EXPECT_TRUE(wb.List1.empty());

  laenge_aendern(wb, "5");
  EXPECT_EQ(ansicht_utf8(wb), (Woerter{"ÄRGER"}));
  // A first letter in lower case is kept in upper case and shows its words of every length.
  EXPECT_EQ(buchstabe_aendern(wb, "a"), "A");
  EXPECT_TRUE(wb.alle);
  EXPECT_EQ(ansicht_utf8(wb), (Woerter{"AB", "ABC", "ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNOP"}));
  EXPECT_EQ(buchstabe_aendern(wb, "ä"), "Ä");
  EXPECT_EQ(ansicht_utf8(wb), (Woerter{"ÄRGER"}));
  filter_waehlen(wb, 1);  // "nur" 5 with the letter
  EXPECT_EQ(ansicht_utf8(wb), (Woerter{"ÄRGER"}));
  // A single blank counts as no letter.
  buchstabe_aendern(wb, " ");
  EXPECT_EQ(wb.List1.size(), 7u);
}

TEST_F(Wortliste_, NurLaesstDieAnsichtNachDemAufnehmenLeer) {
  oeffnen_mit({"HAUS"});
  laenge_aendern(wb, "5");
  EXPECT_FALSE(wb.alle);
  woerter_aufnehmen(wb, {" 12 MAUER H8 - H12"});
  EXPECT_TRUE(wb.List1.empty());
  filter_waehlen(wb, 1);
  EXPECT_EQ(ansicht_utf8(wb), (Woerter{"MAUER"}));
}

TEST_F(Wortliste_, SpeichertDieGanzeListeAuchGefiltert) {
  oeffnen_mit({"HAUS"});
  woerter_aufnehmen(wb, {cp(" 12 ÄRGER H8 - H12"), cp(" 12 SPAß H8 - H11")});
  laenge_aendern(wb, "5");
  ASSERT_EQ(wb.List1.size(), 1u);
  ASSERT_FALSE(woerterbuch_speichern(wb));
  EXPECT_FALSE(wb.speichern_aktiv);
  EXPECT_EQ(inhalt(datei()), "HAUS\r\nSPA\xDF\r\n\xC4RGER\r\n");

  Woerterbuch neu;
  ASSERT_FALSE(woerterbuch_oeffnen(neu, datei()));
  EXPECT_EQ(neu.List2, wb.List2);
}

TEST_F(Wortliste_, HandBearbeiteteEintraegeUeberstehenSpeichernUndLesen) {
  // Read as fields, these lines give words that a plain line would not give back.
  schreibe(datei(), "\"HAUS,BAUM\"\r\n\"  LEER\"\r\n\"\"\"ZITAT\"\r\n\"MIT \"ZITAT\" DRIN\"\r\nA\"B\r\nNORMAL\r\n");
  ASSERT_FALSE(woerterbuch_oeffnen(wb, datei()));
  const Woerter erwartet = {"  LEER", "\"\"ZITAT", "A\"B", "HAUS,BAUM", "MIT \"ZITAT\" DRIN", "NORMAL"};
  ASSERT_EQ(wb.List2, erwartet);

  ASSERT_FALSE(woerterbuch_speichern(wb));
  const std::string gespeichert = inhalt(datei());
  Woerterbuch wieder;
  ASSERT_FALSE(woerterbuch_oeffnen(wieder, datei()));
  EXPECT_EQ(wieder.List2, erwartet);
  ASSERT_FALSE(woerterbuch_speichern(wieder));
  EXPECT_EQ(inhalt(datei()), gespeichert);
}

TEST_F(Wortliste_, JedesZeilenendeTrenntWoerter) {
  schreibe(datei(), "HAUS\rMAUS\nBAUM\r\nZAUN");
  ASSERT_FALSE(woerterbuch_oeffnen(wb, datei()));
  EXPECT_EQ(liste2(), (Woerter{"BAUM", "HAUS", "MAUS", "ZAUN"}));
}

TEST_F(Wortliste_, SchreibfehlerBehaeltAenderungenUndAlteDatei) {
  oeffnen_mit({"HAUS"});
  woerter_aufnehmen(wb, {" 12 MAUS H8 - H11"});
  wb.datei = pfad("fehlt") / "mein.txt";
  const auto fehler = woerterbuch_speichern(wb);
  ASSERT_TRUE(fehler);
  EXPECT_NE(fehler->meldung.find("mein.txt"), std::string::npos);
  EXPECT_TRUE(wb.speichern_aktiv);
  EXPECT_EQ(wb.List2.size(), 2u);
  EXPECT_EQ(inhalt(datei()), "HAUS\r\n");
}

}  // namespace
}  // namespace kw
