/*
 * Tests the options window against a game state and an options file in a temporary directory. Each
 * radio click changes the state's options at once and calls the given callback. Command1 writes
 * the file and hides the window, Command2 hides it without writing, and a failed write shows a
 * message box and keeps the window open. Reopening the window reads the buttons from the state
 * again.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "window_helpers.h"
#include "files/options_window.h"
#include "files/options_file.h"
#include "lists/result_list.h"
#include "temp_dir.h"

namespace kw::test {
namespace {

using OptionenFensterTest = MitVerzeichnis;

// The radio buttons are found by the object names Option1(0), Option1(1) and so on, one per option
// index.
QRadioButton* option(const QWidget& f, int k) { return finde<QRadioButton>(f, QStringLiteral("Option1(%1)").arg(k)); }

TEST_F(OptionenFensterTest, WahlWirktSofortUndSpeichernSchreibtDieDatei) {
  Spielstand st;
  for (int i = 0; i < 14; ++i) {
    // These are fourteen lines numbered 0 to 13, so turning on option 0 leaves the sorted view
    // shorter than the full list.
    st.Ergebnisliste.push_back(std::string(i < 10 ? "  " : " ") + std::to_string(i) + " WORT           H8 - H11");
  }
  int aufrufe = 0;
  ui::OptionenFenster f(st, pfad("optionen.ini"), [&] { ++aufrufe; });
  f.oeffnen();
  EXPECT_EQ(f.windowTitle(), "Optionen");
  for (int k = 0; k < Optionen::kAnzahl; ++k) EXPECT_EQ(option(f, k)->isChecked(), st.optionen.gewaehlt(k)) << k;

  QTest::mouseClick(option(f, 0), Qt::LeftButton);  // "maximal 10 Wörter": the sorted list is cut at once
  QTest::mouseClick(option(f, 5), Qt::LeftButton);  // random draw
  QTest::mouseClick(option(f, 9), Qt::LeftButton);  // "Spiel speichern" without asking
  EXPECT_EQ(aufrufe, 3);
  EXPECT_TRUE(st.optionen.maximal_10_woerter());
  EXPECT_EQ(st.ergebnis_sortiert, sortierte_ansicht(st.Ergebnisliste, true));
  EXPECT_LT(st.ergebnis_sortiert.size(), sortierte_ansicht(st.Ergebnisliste, false).size());
  EXPECT_TRUE(st.optionen.zufallsgenerator());
  EXPECT_TRUE(st.optionen.speichern_ohne_nachfrage());
  // The saved file has exactly one 1 in each pair (0,1), (2,3) and so on, and clicking 0 and 5
  // leaves 1 and 4 unchecked.
  EXPECT_FALSE(option(f, 1)->isChecked());
  EXPECT_FALSE(option(f, 4)->isChecked());

  QTest::mouseClick(finde<QPushButton>(f, "Command1"), Qt::LeftButton);
  EXPECT_FALSE(f.isVisible());
  // There is one line per option index, with 1 for chosen, twelve lines in all.
  EXPECT_EQ(zeilen(pfad("optionen.ini")),
            (std::vector<std::string>{"1", "0", "0", "1", "0", "1", "1", "0", "0", "1", "1", "0"}));
  Optionen gelesen;
  EXPECT_TRUE(optionen_lesen(gelesen, pfad("optionen.ini")).empty());
  EXPECT_EQ(gelesen, st.optionen);
}

TEST_F(OptionenFensterTest, ZeigtBeimOeffnenDenStandUndAbbrechenSchreibtNichts) {
  Spielstand st;
  ui::OptionenFenster f(st, pfad("optionen.ini"), [] {});
  f.oeffnen();
  QTest::mouseClick(option(f, 2), Qt::LeftButton);
  QTest::mouseClick(finde<QPushButton>(f, "Command2"), Qt::LeftButton);
  EXPECT_FALSE(f.isVisible());
  // Cancel writes no file, even though the click on option 2 has already changed the state.
  EXPECT_FALSE(std::filesystem::exists(pfad("optionen.ini")));
  EXPECT_TRUE(st.optionen.spielsituation_gleich_fixieren());  // stays in effect for this run

  // Changed elsewhere (a file read at start-up), including a pair with neither member set.
  st.optionen.waehlen(3);
  // With 6 cleared and 7 never set, neither button of that pair may stay checked after reopening.
  st.optionen.abwaehlen(6);
  f.oeffnen();
  EXPECT_TRUE(option(f, 3)->isChecked());
  EXPECT_FALSE(option(f, 2)->isChecked());
  EXPECT_FALSE(option(f, 6)->isChecked());
  EXPECT_FALSE(option(f, 7)->isChecked());
}

TEST_F(OptionenFensterTest, MisslungenesSpeichernMeldetEsUndBleibtOffen) {
  Spielstand st;
  // The parent directory does not exist, so the save fails.
  ui::OptionenFenster f(st, pfad("fehlt") / "optionen.ini", [] {});
  f.oeffnen();
  QString meldung;
  // The handler keeps the message text and closes the box so that the click below returns.
  bei_dialog([&](QWidget* d) {
    if (auto* box = qobject_cast<QMessageBox*>(d)) meldung = box->text();
    d->close();
  });
  QTest::mouseClick(finde<QPushButton>(f, "Command1"), Qt::LeftButton);
  EXPECT_TRUE(meldung.contains("optionen.ini")) << meldung.toStdString();
  EXPECT_TRUE(f.isVisible());
}

}  // namespace
}  // namespace kw::test
