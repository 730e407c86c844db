// What the player sees and where the keys go while and after a dialog of the main window is open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "board/blank_dialog.h"
#include "board/place_widget.h"
#include "window_helpers.h"

namespace kw::test {
namespace {

// A blank dropped from the rack: while its dialog is open the rack slot is already empty and the blank lies on
// the square (never both); once the letter is chosen, the keys go to the main window again, so Ctrl+Z undoes the
// drop at once.
TEST(FensterFokus, BlankoDialogZeigtDenSteinEinmalUndGibtDieTastaturZurueck) {
  ui::MainWindow f;
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  QTest::mouseClick(finde<QPushButton>(f, "Command2"), Qt::LeftButton);
  QTest::mouseDClick(f.platz_widget(Ort::sack(101)), Qt::LeftButton);
  QTest::mouseClick(finde<QPushButton>(f, "Command2"), Qt::LeftButton);
  ASSERT_EQ(f.platz_widget(Ort::bank(0))->gezeigtes_bild(), Bild::vorlage(101));

  Bild bank_waehrenddessen, feld_waehrenddessen;
  bei_dialog([&](QWidget* w) {
    bank_waehrenddessen = f.platz_widget(Ort::bank(0))->gezeigtes_bild();
    feld_waehrenddessen = f.platz_widget(Ort::brett(113))->gezeigtes_bild();
    finde<QLineEdit>(*w, "Text1(0)")->setText(QStringLiteral("e"));
    QTest::mouseClick(finde<QPushButton>(*w, "ok"), Qt::LeftButton);
  });
  ziehen(f, Ort::bank(0), Ort::brett(113));
  EXPECT_TRUE(bank_waehrenddessen.ist_leer());
  EXPECT_EQ(feld_waehrenddessen, Bild::vorlage(101));
  ASSERT_EQ(f.stand().a[113].bild, Bild::blanko(5));

  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  ASSERT_EQ(QApplication::focusWidget(), &f);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(f.stand().a[113].hat_bild());
  EXPECT_TRUE(f.stand().bb[0].hat_bild());
}

}  // namespace
}  // namespace kw::test
