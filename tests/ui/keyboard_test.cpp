// Laying by keyboard, the word panel and undo in the window.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "board/colours.h"
#include "board/place_widget.h"
#include "board/tile_painting.h"
#include "fake_dialogs.h"
#include "window_helpers.h"

namespace kw::test {
namespace {

// With the bag open, typed letters draw those tiles into the rack. With it closed, a click on
// square 113 (H8) sets the cursor, and typing lays rack tiles rightwards from there, moving the
// cursor on by one square per letter: four letters end it on 117.
TEST(FensterTastatur, RackEintippenWortTippenPunkteLesenRueckgaengig) {
  FakeDialoge d;
  ui::MainWindow f(&d);
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));  // shortcuts reach an active window only
  QTest::mouseClick(finde<QPushButton>(f, "Command2"), Qt::LeftButton);
  QTest::keyClicks(&f, QStringLiteral("HAUSENT"));  // into the open bag: a dealt rack in seconds
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(f.stand().bb[i].hat_bild()) << i;
  QTest::mouseClick(finde<QPushButton>(f, "Command2"), Qt::LeftButton);

  QTest::mouseClick(f.platz_widget(Ort::brett(113)), Qt::LeftButton);
  EXPECT_TRUE(f.marke().sichtbar);
  QTest::keyClicks(&f, QStringLiteral("haus"));
  for (int n = 113; n <= 116; ++n) EXPECT_TRUE(f.stand().a[n].hat_bild()) << n;
  EXPECT_EQ(f.marke().feld, 117);
  const QString zeilen = finde<QLabel>(f, "wortpunkte")->text();
  // H counts 2 and A, U and S 1 each; the sum of 5 doubled gives the 10 that the total line
  // repeats.
  EXPECT_TRUE(zeilen.startsWith(QStringLiteral("HAUS  H8 - H11  (2 + 1 + 1 + 1) × 2 = 10"))) << zeilen.toStdString();
  EXPECT_EQ(finde<QLabel>(f, "wortpunkte_summe")->text(), QStringLiteral("Summe  10"));

  auto* rueck = finde<QAction>(f, "mnu_rueckgaengig");
  auto* vor = finde<QAction>(f, "mnu_wiederholen");
  EXPECT_TRUE(rueck->isEnabled());
  EXPECT_FALSE(vor->isEnabled());
  // Each Ctrl+Z takes back one laid tile, the last first: after two, squares 116 and 115 are
  // empty, 114 keeps its tile and the cursor is back on 115. Only now is redo enabled.
  QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(f.stand().a[116].hat_bild());
  EXPECT_FALSE(f.stand().a[115].hat_bild());
  EXPECT_TRUE(f.stand().a[114].hat_bild());
  EXPECT_EQ(f.marke().feld, 115);
  EXPECT_TRUE(vor->isEnabled());
  // Ctrl+Y lays the tile on 115 again, and the board stays unsaved.
  QTest::keyClick(&f, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_TRUE(f.stand().a[115].hat_bild());
  EXPECT_FALSE(f.stand().brett_gesichert);
}

// A word typed up to the board's edge: the cursor stays on its last tile, which shows whole (only a thin frame at
// the square's border marks it).
TEST(FensterTastatur, SchreibmarkeAmRandVerdecktKeinenStein) {
  FakeDialoge d;
  ui::MainWindow f(&d);
  // A fixed size, so the squares have a known size to compare against.
  f.resize(1366, 768);
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  QTest::mouseClick(finde<QPushButton>(f, "Command2"), Qt::LeftButton);
  QTest::keyClicks(&f, QStringLiteral("BLINDER"));
  QTest::mouseClick(finde<QPushButton>(f, "Command2"), Qt::LeftButton);
  // "blind" laid from square 11 fills squares 11 to 15, the last one at the row's edge, where the
  // cursor cannot move further.
  QTest::mouseClick(f.platz_widget(Ort::brett(11)), Qt::LeftButton);
  QTest::keyClicks(&f, QStringLiteral("blind"));
  ASSERT_TRUE(f.stand().a[15].hat_bild());
  ASSERT_TRUE(f.marke().sichtbar);
  ASSERT_EQ(f.marke().feld, 15);

  auto* feld = f.platz_widget(Ort::brett(15));
  const QImage gezeigt = feld->grab().toImage();
  QImage soll(gezeigt.size(), gezeigt.format());
  soll.setDevicePixelRatio(gezeigt.devicePixelRatio());
  {
    QPainter p(&soll);
    // The expected image is the same square painted without the cursor (last argument false).
    ui::platz_malen(p, QRectF(feld->rect()), ui::farbe::feld(praemie(15)), f.stand().a[15].bild, false);
  }
  // The border strip, 3 device pixels wide (6 at a ratio of 2), is left out of the comparison,
  // since the cursor's frame may show there; every pixel inside must match.
  const int rand = static_cast<int>(3 * gezeigt.devicePixelRatio());
  int anders = 0;
  for (int y = rand; y < gezeigt.height() - rand; ++y) {
    for (int x = rand; x < gezeigt.width() - rand; ++x) anders += gezeigt.pixel(x, y) != soll.pixel(x, y);
  }
  EXPECT_EQ(anders, 0);
}

}  // namespace
}  // namespace kw::test
