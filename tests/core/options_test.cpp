/*
 * Tests how the option flags are read from their file and written back. optionen_lesen fills an
 * Optionen from a path and returns a list of hint texts; when the file is missing it creates it
 * with the defaults. optionen_schreiben returns an error text only when it fails. The fixture's
 * werte helper turns the chosen flags into one digit string, so each case is checked against a
 * single expected string.
 */
#include "files/options_file.h"

#include <gtest/gtest.h>

#include "files/text_file.h"
#include "temp_dir.h"

namespace kw {
namespace {

class Optionsdatei : public test::MitVerzeichnis {
 protected:
  // One character per option in index order, '1' where the option is chosen, so the defaults give
  // "010110101010".
  static std::string werte(const Optionen& o) {
    std::string s;
    for (int k = 0; k < Optionen::kAnzahl; ++k) s += o.gewaehlt(k) ? '1' : '0';
    return s;
  }
};

TEST_F(Optionsdatei, ErsterStartLegtDieDateiMitDenVorgabenAn) {
  Optionen o;
  EXPECT_TRUE(optionen_lesen(o, pfad("optionen.ini")).empty());
  EXPECT_EQ(inhalt(pfad("optionen.ini")), "0\r\n1\r\n0\r\n1\r\n1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n");
  EXPECT_EQ(o, Optionen{});
  EXPECT_FALSE(o.maximal_10_woerter());
  EXPECT_FALSE(o.zufallsgenerator());
  EXPECT_TRUE(o.liste_beim_fixieren_loeschen());
  EXPECT_FALSE(o.speichern_ohne_nachfrage());
}

TEST_F(Optionsdatei, LesenVerstehtSechsWorteUndUebergehtDenRest) {
  struct Fall {
    const char* name;
    std::vector<std::string> zeilen;
    std::string erwartet;
    std::size_t hinweise;
  };
  // Lowercase "wahr" and "ja" are not among the six words, so each keeps its default and gives a
  // hint. The blank before 1 and the quotes around 0 are still read. The two lines past the
  // twelfth give only one hint between them.
  const std::vector<Fall> faelle = {
      {"Wahr in Zeile 10", {"0", "1", "0", "1", "1", "0", "1", "0", "0", "Wahr", "1", "0"}, "010110100110", 0},
      {"alle sechs Worte", {"True", "Falsch", "1", "False", "0", "Wahr"}, "101001101010", 0},
      {"unbekannte Werte", {"ja", "wahr", " 1", "\"0\""}, "011010101010", 2},
      {"weniger Zeilen", {"1"}, "100110101010", 0},
      {"mehr Zeilen", {"1", "0", "1", "0", "0", "1", "0", "1", "0", "1", "0", "1", "1", "1"}, "101001010101", 1},
      {"leer", {}, "010110101010", 0},
  };
  for (const auto& f : faelle) {
    schreibe_zeilen(pfad("optionen.ini"), f.zeilen);
    Optionen o;
    const auto hinweise = optionen_lesen(o, pfad("optionen.ini"));
    EXPECT_EQ(werte(o), f.erwartet) << f.name;
    EXPECT_EQ(hinweise.size(), f.hinweise) << f.name;
  }
}

TEST_F(Optionsdatei, JedesZeilenendeWirdGelesen) {
  for (const std::string ende : {"\r\n", "\n", "\r"}) {
    std::string text;
    // Twelve lines of one digit each, all ended the same way.
    for (const char wert : std::string("101001010101")) text += wert + ende;
    schreibe(pfad("optionen.ini"), text);
    Optionen o;
    EXPECT_TRUE(optionen_lesen(o, pfad("optionen.ini")).empty()) << testing::PrintToString(ende);
    EXPECT_EQ(werte(o), "101001010101") << testing::PrintToString(ende);
  }
}

TEST_F(Optionsdatei, SchreibenUndWiederLesen) {
  Optionen o;
  o.waehlen(0);
  o.waehlen(5);
  o.waehlen(9);
  ASSERT_FALSE(optionen_schreiben(o, pfad("optionen.ini")));
  Optionen gelesen;
  optionen_lesen(gelesen, pfad("optionen.ini"));
  EXPECT_EQ(gelesen, o);
  EXPECT_TRUE(gelesen.zufallsgenerator());

  // The directory "fehlt" is never created, so the write must fail and name the file.
  const auto fehler = optionen_schreiben(o, pfad("fehlt") / "optionen.ini");
  ASSERT_TRUE(fehler);
  EXPECT_NE(fehler->find("optionen.ini"), std::string::npos);

  // A file that is no options file at all (a device, a huge file) is reported and read no further.
  for (const std::filesystem::path& unsinn : {std::filesystem::path("/dev/zero"), pfad("riesig.ini")}) {
    if (unsinn != "/dev/zero") {
      schreibe(unsinn, "1\r\n");
      // A sparse file one byte past the read limit, so nothing large is written.
      std::filesystem::resize_file(unsinn, kHoechstensBytes + 1);
    }
    Optionen bleibt;
    const auto hinweise = optionen_lesen(bleibt, unsinn);
    ASSERT_EQ(hinweise.size(), 1u) << unsinn;
    EXPECT_NE(hinweise[0].find("Es gelten die voreingestellten Optionen."), std::string::npos) << hinweise[0];
    EXPECT_EQ(bleibt, Optionen{});
  }

  // A file that cannot be created is reported; the values in force stay.
  Optionen vorgaben;
  const auto hinweise = optionen_lesen(vorgaben, pfad("fehlt") / "optionen.ini");
  ASSERT_EQ(hinweise.size(), 1u);
  EXPECT_EQ(vorgaben, Optionen{});
}

}  // namespace
}  // namespace kw
