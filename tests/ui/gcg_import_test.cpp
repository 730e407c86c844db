#include <gtest/gtest.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "fake_dialogs.h"
#include "window_helpers.h"

namespace kw::test {
namespace {

// Importing a recorded game up to move 3: the tiles of the three moves lie fixed, the rack holds the recorded rack
// of move 4, and the caption names the game.
TEST(FensterGcg, ImportBisZugDreiZeigtFesteSteineUndDasBaenkchenVonZugVier) {
  FakeDialoge d;
  ui::MainWindow f(&d);
  f.show();
  bei_dialog([](QWidget* w) {
    auto* liste = w->findChild<QListWidget*>();
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->currentRow(), liste->count() - 1);  // the last move is preselected
    liste->setCurrentRow(3);
    qobject_cast<QDialog*>(w)->accept();
  });
  f.partie_importieren(std::string(KW_TESTDATEN) + "/vereinsabend.gcg");
  EXPECT_TRUE(d.meldungen.empty()) << d.meldungen.front();

  const Spielstand& st = f.stand();
  for (const auto& [feld, text] : std::vector<std::pair<int, const char*>>{
           {109, "109 K04 F 1 1"}, {114, "114 L02 F 1 1"}, {67, "067 N01 F 1 1"}, {127, "127 T01 F 1 1"},
           {64, "064 W03 F 1 1"}}) {
    EXPECT_EQ(st.a[feld].satz.text().substr(0, 13), text) << feld;
  }
  std::string bank;
  for (const auto& p : st.bb) {
    if (p.hat_bild()) bank += p.satz.buchstabe();
  }
  std::sort(bank.begin(), bank.end());
  EXPECT_EQ(bank, "EEHHNRR");
  EXPECT_TRUE(f.windowTitle().contains("Vereinsabend")) << f.windowTitle().toStdString();
  EXPECT_FALSE(st.brett_gesichert);
}

}  // namespace
}  // namespace kw::test
