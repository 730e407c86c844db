// The fixed texts of the help and information windows and the hardcopy question.

#include "files/help_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fake_dialogs.h"

namespace kw {
namespace {

TEST(Hilfe, ZeilenWieVorgegeben) {
  const auto z = hilfetext();
  ASSERT_GE(z.size(), 40u);
  EXPECT_EQ(z.front(), "Wichtig:");
  EXPECT_EQ(z.back(), " ");
  auto steht = [&](const std::string& zeile) { return std::find(z.begin(), z.end(), zeile) != z.end(); };
  // Entries joined from pieces, and lines whose trailing blanks belong to them.
  for (const char* zeile : {
           "\"Aufräumen\" : mit diesem Button werden die noch beweglichen",
           "man dies innerhalb des Menüs unter \"Bearbeiten\" und  \"Buchstabe vom Brett",
           "wieder lösen\" wieder rückgängig machen",
           "\"Spielstand speichern\", \"Spielstand laden\" und \"Wort in Top-Liste",
           "übernehmen\" sind selbsterklärend.",
           "Bänkchen neu bestückt wurde. ",
           "dort noch die Möglichkeit \"Spielsituation legen\".",
           "\"Säckchen verbergen\" wird dann gefragt, ob die auf",
           "Da der Wunsch geäußert wurde, das Programm soll ohne nachfragen ",
           "E-Mail kopiert werden.",
       }) {
    EXPECT_TRUE(steht(zeile)) << zeile;
  }
  // Where this program differs, the help says what it does: the files lie where "Info" names them, the options
  // are under "Spiel", and what it adds has a section of its own.
  auto irgendwo = [&](const std::string& teil) {
    return std::any_of(z.begin(), z.end(),
                       [&](const std::string& zeile) { return zeile.find(teil) != std::string::npos; });
  };
  EXPECT_TRUE(irgendwo("\"?\" > \"Info\""));
  EXPECT_TRUE(irgendwo("(Spiel > Optionen)"));
  for (const char* falsch : {"Datei>Optionen", "\\Spiele", "gezippten"}) EXPECT_FALSE(irgendwo(falsch)) << falsch;
  for (const char* kopf : kHilfeAbschnitte) EXPECT_TRUE(steht(kopf)) << kopf;
  for (const char* teil : {"Strg+T", "Partie importieren (GCG)", "Strg+Z", "\"Wortlisten\""}) {
    EXPECT_TRUE(irgendwo(teil)) << teil;
  }
  const auto druck = hilfe_druckzeilen();
  ASSERT_EQ(druck.size(), z.size());
  EXPECT_EQ(druck[0], "                Wichtig:");
  EXPECT_EQ(std::string(kHilfeUeberschrift).find_first_not_of(' '), 24u);
}

TEST(Hilfe, InfoUndHardcopy) {
  const auto info = info_texte();
  ASSERT_EQ(info.size(), 4u);
  EXPECT_EQ(info[1], "Ich hoffe, Ihr habt viel Spaß damit.");

  test::FakeDialoge dialoge;
  dialoge.antworten = {false, true};
  EXPECT_FALSE(hardcopy_bestaetigt(dialoge));
  EXPECT_TRUE(hardcopy_bestaetigt(dialoge));
  EXPECT_EQ(dialoge.fragen[0].titel, "A C H T U N G !!!");
  EXPECT_EQ(dialoge.fragen[0].text, "Wollen Sie wirklich das Brett ausdrucken?");
  EXPECT_EQ(dialoge.fragen[0].symbol, Symbol::frage);
}

}  // namespace
}  // namespace kw
