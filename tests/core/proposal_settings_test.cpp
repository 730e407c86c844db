// The settings of the proposals window, in their own small file.

#include "files/proposal_settings.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace kw {
namespace {

using Vorschlagseinstellungsdatei = test::MitVerzeichnis;

TEST_F(Vorschlagseinstellungsdatei, FehltGibtZwanzigOhneHinweis) {
  const auto gelesen = vorschlagseinstellung_lesen(vorschlagseinstellung_datei(dir_));
  EXPECT_EQ(gelesen.anzahl, 20);
  EXPECT_TRUE(gelesen.jedes_wort_einmal);
  EXPECT_TRUE(gelesen.hinweise.empty());
  EXPECT_FALSE(std::filesystem::exists(vorschlagseinstellung_datei(dir_)));  // reading writes nothing
}

TEST_F(Vorschlagseinstellungsdatei, SchreibenUndLesen) {
  const auto datei = vorschlagseinstellung_datei(dir_);
  ASSERT_EQ(vorschlagseinstellung_schreiben(datei, {35, false, true, {}}), std::nullopt);
  EXPECT_EQ(zeilen(datei), (std::vector<std::string>{"35", "jedes_wort_einmal=nein", "ordnung=punkte"}));
  const auto gelesen = vorschlagseinstellung_lesen(datei);
  EXPECT_EQ(gelesen.anzahl, 35);
  EXPECT_FALSE(gelesen.jedes_wort_einmal);
  EXPECT_TRUE(gelesen.nach_punkten);
  EXPECT_TRUE(gelesen.hinweise.empty());
  EXPECT_NE(vorschlagseinstellung_schreiben(pfad("fehlt") / "vorschlaege.ini", {}), std::nullopt);
}

// Whatever stands in the file, a count comes back; what cannot be used is named with the file.
TEST_F(Vorschlagseinstellungsdatei, UnbrauchbaresGibtZwanzigUndEinenHinweis) {
  const std::pair<const char*, int> faelle[] = {
      {" 7 \r\n", 7}, {"500\r\n", 500}, {"0\r\n", 20}, {"501\r\n", 20}, {"-3\r\n", 20},
      {"zwanzig\r\n", 20}, {"", 20}, {"12abc\r\n", 20},
  };
  const auto datei = vorschlagseinstellung_datei(dir_);
  for (const auto& [inhalt, anzahl] : faelle) {
    SCOPED_TRACE(inhalt);
    schreibe(datei, inhalt);
    const auto gelesen = vorschlagseinstellung_lesen(datei);
    EXPECT_EQ(gelesen.anzahl, anzahl);
    EXPECT_EQ(gelesen.hinweise.size(), anzahl == 20 ? 1u : 0u);
    for (const auto& h : gelesen.hinweise) EXPECT_NE(h.find("vorschlaege.ini"), std::string::npos) << h;
  }
  // What the file holds is quoted plainly; its limit is told in a unit it reaches.
  const std::pair<std::string, const char*> gezeigt[] = {
      {"\x1B[2J\a\r\n", "„\\x1B[2J\\x07“ ist keine Anzahl"},
      {std::string(5000, '7'), "ist zu groß (mehr als 4 KB oder"},
  };
  for (const auto& [inhalt, text] : gezeigt) {
    schreibe(datei, inhalt);
    const auto gelesen = vorschlagseinstellung_lesen(datei);
    ASSERT_EQ(gelesen.hinweise.size(), 1u);
    EXPECT_NE(gelesen.hinweise[0].find(text), std::string::npos) << gelesen.hinweise[0];
  }
  std::filesystem::remove(datei);
  std::filesystem::create_directory(datei);  // not a file at all
  const auto gelesen = vorschlagseinstellung_lesen(datei);
  EXPECT_EQ(gelesen.anzahl, 20);
  ASSERT_EQ(gelesen.hinweise.size(), 1u);
  EXPECT_NE(gelesen.hinweise[0].find("vorschlaege.ini"), std::string::npos) << gelesen.hinweise[0];
}

// The choice "jedes Wort nur einmal" after the count (a file of one line is an older one: the choice is on); a
// value that is neither "ja" nor "nein" is named with its line and the choice stays on, other names are ignored.
TEST_F(Vorschlagseinstellungsdatei, JedesWortNurEinmal) {
  const std::tuple<const char*, bool, std::size_t> faelle[] = {
      {"20\r\n", true, 0},
      {"20\r\njedes_wort_einmal=nein\r\n", false, 0},
      {"20\r\n jedes_wort_einmal = ja \r\n", true, 0},
      {"20\r\nreihenfolge=punkte\r\njedes_wort_einmal=nein\r\n", false, 0},
      {"20\r\njedes_wort_einmal=vielleicht\r\n", true, 1},
      {"20\r\nordnung=vielleicht\r\n", true, 1},
  };
  const auto datei = vorschlagseinstellung_datei(dir_);
  for (const auto& [inhalt, einmal, hinweise] : faelle) {
    SCOPED_TRACE(inhalt);
    schreibe(datei, inhalt);
    const auto gelesen = vorschlagseinstellung_lesen(datei);
    EXPECT_EQ(gelesen.anzahl, 20);
    EXPECT_EQ(gelesen.jedes_wort_einmal, einmal);
    ASSERT_EQ(gelesen.hinweise.size(), hinweise);
    if (hinweise > 0) {
      EXPECT_NE(gelesen.hinweise[0].find("Zeile 2"), std::string::npos) << gelesen.hinweise[0];
    }
  }
}

}  // namespace
}  // namespace kw
