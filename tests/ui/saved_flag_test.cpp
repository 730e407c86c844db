// The saved flag as the player meets it: only what changes the board asks the save question later.

#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>

#include "fake_dialogs.h"
#include "window_helpers.h"

namespace kw::test {
namespace {

void neues_spiel(ui::MainWindow& f) { QTest::mouseClick(finde<QPushButton>(f, "neu"), Qt::LeftButton); }

TEST(FensterGesichert, EscAufUnberuehrtemBrettFragtSpaeterNicht) {
  FakeDialoge d;  // no answers: any question fails the test
  ui::MainWindow f(&d);
  f.show();
  QTest::keyClick(&f, Qt::Key_Escape);
  EXPECT_TRUE(f.stand().brett_gesichert);
  neues_spiel(f);
  EXPECT_TRUE(d.fragen.empty());
}

// "Nein" to the save question, then no game imported: the board stays unsaved and the next "Neues Spiel" asks.
TEST(FensterGesichert, AbgebrochenerGcgImportAendertNichts) {
  FakeDialoge d;
  ui::MainWindow f(&d);
  f.show();
  f.stand().brett_gesichert = false;  // a trial lies on the board
  auto* importieren = finde<QAction>(f, "mnu_gcg");

  d.antworten = {false};
  bei_dialog([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });  // the file dialog
  importieren->trigger();
  EXPECT_FALSE(f.stand().brett_gesichert);

  d.antworten = {false};
  bei_dialog([](QWidget* w) {
    auto* dateien = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dateien, nullptr);
    dateien->selectFile(QStringLiteral(KW_TESTDATEN "/vereinsabend.gcg"));
    bei_dialog([](QWidget* wahl) { qobject_cast<QDialog*>(wahl)->reject(); });  // the move choice
    QMetaObject::invokeMethod(dateien, "accept", Qt::QueuedConnection);
  });
  importieren->trigger();
  EXPECT_FALSE(f.stand().brett_gesichert);
  EXPECT_EQ(d.fragen.size(), 2u);

  d.antworten = {false};
  neues_spiel(f);
  EXPECT_EQ(d.fragen.size(), 3u);
}

}  // namespace
}  // namespace kw::test
