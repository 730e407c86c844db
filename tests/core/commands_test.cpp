// The window's commands as one call each into the core, with the player's answers scripted.

#include <gtest/gtest.h>

#include "board/fixing.h"
#include "board/placing.h"
#include "commands/board_release.h"
#include "fake_dialoge.h"
#include "position.h"

namespace kw {
namespace {

using test::feld;

class Befehle : public ::testing::Test {
 protected:
  Spielstand st;
  test::FakeDialoge dialoge;
  Schreibmarke marke;
};

TEST_F(Befehle, DrueckenUndLoslassenOhneZiehenLegtDenSteinZurueck) {
  test::lege(st, "H8", 'w', "HAUS");
  const auto gelegt = st.gelegt;
  const int punkte = st.punkte;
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

TEST_F(Befehle, LoslassenAufLeeremFeldZeigtUndDrehtDieSchreibmarke) {
  brett_losgelassen(st, dialoge, marke, feld("C3"), false);
  EXPECT_TRUE(marke.sichtbar);
  EXPECT_EQ(marke.feld, feld("C3"));
  EXPECT_FALSE(marke.senkrecht);
  brett_losgelassen(st, dialoge, marke, feld("C3"), false);
  EXPECT_TRUE(marke.senkrecht);
}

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

}  // namespace
}  // namespace kw
