// The number of proposals shown, in its own small file.

#include "files/proposal_count.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace kw {
namespace {

using VorschlagsanzahlDatei = test::MitVerzeichnis;

TEST_F(VorschlagsanzahlDatei, FehltGibtZwanzigOhneHinweis) {
  const auto gelesen = vorschlagsanzahl_lesen(vorschlagsanzahl_datei(dir_));
  EXPECT_EQ(gelesen.anzahl, 20);
  EXPECT_EQ(gelesen.hinweis, std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(vorschlagsanzahl_datei(dir_)));  // reading writes nothing
}

TEST_F(VorschlagsanzahlDatei, SchreibenUndLesen) {
  const auto datei = vorschlagsanzahl_datei(dir_);
  ASSERT_EQ(vorschlagsanzahl_schreiben(datei, 35), std::nullopt);
  EXPECT_EQ(zeilen(datei), std::vector<std::string>{"35"});
  EXPECT_EQ(vorschlagsanzahl_lesen(datei).anzahl, 35);
  EXPECT_FALSE(vorschlagsanzahl_lesen(datei).nach_punkten);
  ASSERT_EQ(vorschlagsanzahl_schreiben(datei, 12, true), std::nullopt);
  EXPECT_EQ(zeilen(datei), (std::vector<std::string>{"12", "ordnung=punkte"}));
  EXPECT_EQ(vorschlagsanzahl_lesen(datei).anzahl, 12);
  EXPECT_TRUE(vorschlagsanzahl_lesen(datei).nach_punkten);
  EXPECT_NE(vorschlagsanzahl_schreiben(pfad("fehlt") / "vorschlaege.ini", 35), std::nullopt);
}

// Whatever stands in the file, a count comes back; what cannot be used is named with the file.
TEST_F(VorschlagsanzahlDatei, UnbrauchbaresGibtZwanzigUndEinenHinweis) {
  const std::pair<const char*, int> faelle[] = {
      {" 7 \r\n", 7}, {"500\r\n", 500}, {"0\r\n", 20}, {"501\r\n", 20}, {"-3\r\n", 20},
      {"zwanzig\r\n", 20}, {"", 20}, {"12abc\r\n", 20},
  };
  const auto datei = vorschlagsanzahl_datei(dir_);
  for (const auto& [inhalt, anzahl] : faelle) {
    SCOPED_TRACE(inhalt);
    schreibe(datei, inhalt);
    const auto gelesen = vorschlagsanzahl_lesen(datei);
    EXPECT_EQ(gelesen.anzahl, anzahl);
    EXPECT_EQ(gelesen.hinweis.has_value(), anzahl == 20);
    if (gelesen.hinweis) {
      EXPECT_NE(gelesen.hinweis->find("vorschlaege.ini"), std::string::npos) << *gelesen.hinweis;
    }
  }
  // What the file holds is quoted plainly; its limit is told in a unit it reaches.
  const std::pair<std::string, const char*> gezeigt[] = {
      {"\x1B[2J\a\r\n", "„\\x1B[2J\\x07“ ist keine Anzahl"},
      {std::string(5000, '7'), "ist zu groß (mehr als 4 KB oder"},
  };
  for (const auto& [inhalt, text] : gezeigt) {
    schreibe(datei, inhalt);
    const auto gelesen = vorschlagsanzahl_lesen(datei);
    ASSERT_TRUE(gelesen.hinweis);
    EXPECT_NE(gelesen.hinweis->find(text), std::string::npos) << *gelesen.hinweis;
  }
  std::filesystem::remove(datei);
  std::filesystem::create_directory(datei);  // not a file at all
  const auto gelesen = vorschlagsanzahl_lesen(datei);
  EXPECT_EQ(gelesen.anzahl, 20);
  ASSERT_TRUE(gelesen.hinweis.has_value());
  EXPECT_NE(gelesen.hinweis->find("vorschlaege.ini"), std::string::npos) << *gelesen.hinweis;
}

}  // namespace
}  // namespace kw
