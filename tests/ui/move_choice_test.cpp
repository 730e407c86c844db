/*
 * Checks the move-choice dialog for a game read from a GCG test file. The list has one row more
 * than the game has moves, the last row starts selected and shows the line of the final move, and
 * the dialog returns the chosen row on OK and no value on Abbrechen.
 */
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "window_helpers.h"
#include "files/move_choice_dialog.h"
#include "gcg/gcg_replay.h"

namespace kw::test {
namespace {

TEST(ZugAuswahl, ListetDieZuegeMitDemLetztenGewaehltUndGibtDieAnzahlZurueck) {
  auto gelesen = gcg::gcg_datei_lesen(std::string(KW_TESTDATEN) + "/vereinsabend.gcg");
  ASSERT_TRUE(std::holds_alternative<gcg::Partie>(gelesen));
  const auto& partie = std::get<gcg::Partie>(gelesen);
  const int n = static_cast<int>(partie.zuege.size());

  // Row -1 leaves the preselection alone, so OK returns n. Row 0, before any move, is a valid
  // answer too.
  for (const auto& [zeile, knopf, erwartet] : {std::tuple{-1, "OK", std::optional<int>(n)},
                                               std::tuple{3, "OK", std::optional<int>(3)},
                                               std::tuple{0, "OK", std::optional<int>(0)},
                                               std::tuple{3, "Abbrechen", std::optional<int>()}}) {
    // The bindings are copied in by name, because a lambda cannot capture structured bindings
    // before C++20.
    bei_dialog([&, zeile = zeile, knopf = knopf](QWidget* d) {
      EXPECT_EQ(d->windowTitle(), "Partie importieren");
      auto* liste = finde<QListWidget>(*d, "Zuege");
      EXPECT_EQ(liste->count(), n + 1);
      EXPECT_EQ(liste->currentRow(), n);
      EXPECT_EQ(liste->item(n)->text().toStdString(), gcg::zug_zeile(partie, n - 1));
      if (zeile >= 0) liste->setCurrentRow(zeile);
      for (auto* b : d->findChildren<QPushButton*>()) {
        if (b->text() == knopf) QTest::mouseClick(b, Qt::LeftButton);
      }
    });
    EXPECT_EQ(ui::ZugAuswahlDialog::fragen(partie, nullptr), erwartet) << zeile << " " << knopf;
  }
}

}  // namespace
}  // namespace kw::test
