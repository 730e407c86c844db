#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QListWidget>

#include "fake_dialogs.h"
#include "window_helpers.h"
#include "temp_dir.h"

namespace kw::test {
namespace {

class FensterGcgErsterZug : public MitVerzeichnis {};

// A record that names only the tiles laid (">Anna: HAUS 8G HAUS"), imported up to "0 (vor dem ersten Zug)": the
// player is told how to complete the rack, and the recorded move laid on four drawn tiles names the real reason
// for its 0 points.
TEST_F(FensterGcgErsterZug, NurGelegteSteineAufgezeichnetNenntDenWahrenGrund) {
  schreibe(pfad("haus.gcg"), "#player1 Anna\n#player2 Bert\n>Anna: HAUS 8G HAUS +10 10\n>Bert: EIN 9G EIN +4 4\n");
  FakeDialoge d;
  ui::MainWindow f(&d);
  f.show();
  bei_dialog([](QWidget* w) {
    w->findChild<QListWidget*>()->setCurrentRow(0);
    qobject_cast<QDialog*>(w)->accept();
  });
  f.partie_importieren(pfad("haus.gcg"));
  ASSERT_EQ(d.meldungen.size(), 1u);
  EXPECT_NE(d.meldungen[0].find("nur 4 Steine des Bänkchens (HAUS)"), std::string::npos) << d.meldungen[0];
  EXPECT_NE(d.meldungen[0].find("„Säckchen zeigen“"), std::string::npos) << d.meldungen[0];

  for (int i = 0; i < 4; ++i) ziehen(f, Ort::bank(i), Ort::brett(112 + i));  // H7 .. H10
  EXPECT_EQ(f.stand().punkte, 0);
  EXPECT_EQ(finde<QLabel>(f, "wortpunkte")->text(), "erster Zug: erst sieben Steine ziehen (noch 98 im Säckchen)");
}

}  // namespace
}  // namespace kw::test
