// The main window at the sizes of small, common and large screens: every control lies inside the window and inside
// its frame, buttons show their whole captions, the board keeps readable squares beside the side columns, and the
// points of every word stay in sight.

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include "board/bag_rack.h"
#include "board/option_choice.h"
#include "board/place_widget.h"
#include "engine/scoring.h"
#include "fake_dialogs.h"
#include "window_helpers.h"
#include "position.h"

// The sizes by name in the test's output.
void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }

namespace kw::test {
namespace {

// Runs the pending layouts.
void auslegen() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
  }
}

// Inside a scroll area a widget may be larger than what shows it; the area itself is checked.
bool in_rollbereich(const QWidget* w, const QWidget* fenster) {
  for (const QWidget* p = w->parentWidget(); p != nullptr && p != fenster; p = p->parentWidget()) {
    if (qobject_cast<const QAbstractScrollArea*>(p) != nullptr) return true;
  }
  return false;
}

// What is cut off: a shown control reaching out of the window or out of its parent, or a button narrower than its
// caption.
std::vector<std::string> abgeschnitten(ui::MainWindow& f) {
  std::vector<std::string> fehler;
  const QRect fenster = f.rect();
  for (QWidget* w : f.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&f) || w->isWindow() || in_rollbereich(w, &f)) continue;
    const QRect r(w->mapTo(&f, QPoint(0, 0)), w->size());
    const std::string name = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString();
    if (!fenster.contains(r)) fehler.push_back(name + " ragt aus dem Fenster");
    if (w->parentWidget() != nullptr && !w->parentWidget()->rect().contains(w->geometry())) {
      fehler.push_back(name + " ragt aus " + w->parentWidget()->objectName().toStdString());
    }
    if (auto* k = qobject_cast<QPushButton*>(w); k != nullptr && k->width() < k->sizeHint().width()) {
      fehler.push_back(name + " zeigt seine Beschriftung nicht ganz");
    }
  }
  return fehler;
}

class FensterAufteilung : public ::testing::TestWithParam<QSize> {};

TEST_P(FensterAufteilung, NichtsAbgeschnittenUndDasBrettLesbar) {
  FakeDialoge d;
  ui::MainWindow f(&d);
  // A long main word with its cross words: the longest lines the points panel shows.
  test::fixiere(f.stand(), "I4", 'w', "ESSEN");
  test::lege(f.stand(), "H2", 'w', "ZAUBERT");
  rechnen(f.stand());
  ASSERT_GT(f.stand().punkte, 50);
  f.aktualisieren();
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  EXPECT_LE(f.minimumSizeHint().width(), 1024);
  EXPECT_LE(f.minimumSizeHint().height(), 600);
  f.resize(GetParam());
  auslegen();
  ASSERT_EQ(f.size(), GetParam());

  const auto zustand = [&](const char* was) {
    auslegen();
    for (const auto& fehler : abgeschnitten(f)) ADD_FAILURE() << was << ": " << fehler;
  };
  zustand("Punkte");

  // The board beside the columns, with squares big enough to read.
  auto* links = finde(f, "linke_spalte");
  auto* rechts = finde(f, "rechte_spalte");
  const QRect a1(f.platz_widget(Ort::brett(1))->mapTo(&f, QPoint(0, 0)), f.platz_widget(Ort::brett(1))->size());
  const QRect o15(f.platz_widget(Ort::brett(225))->mapTo(&f, QPoint(0, 0)), f.platz_widget(Ort::brett(225))->size());
  const QRect zeile_a(finde(f, "Label1(15)")->mapTo(&f, QPoint(0, 0)), finde(f, "Label1(15)")->size());
  EXPECT_GE(a1.width(), 28);
  EXPECT_GT(zeile_a.left(), links->mapTo(&f, QPoint(0, 0)).x() + links->width());
  EXPECT_LT(o15.right(), rechts->mapTo(&f, QPoint(0, 0)).x());

  // Every word line wraps inside the points panel and the sum stands below it.
  auto* wortpunkte = finde<QLabel>(f, "wortpunkte");
  auto* rahmen = finde<QScrollArea>(f, "wortpunkte_rahmen");
  EXPECT_TRUE(wortpunkte->text().contains(QStringLiteral("ZAUBERT")));
  EXPECT_LE(wortpunkte->width(), rahmen->viewport()->width());
  EXPECT_TRUE(finde<QLabel>(f, "wortpunkte_summe")->isVisible());
  EXPECT_TRUE(finde<QLabel>(f, "wortpunkte_summe")->text().startsWith(QStringLiteral("Summe")));

  // The bag open, with "Buchstaben ziehen" beside "Säckchen verbergen", and the log shown.
  option_waehlen(f.stand(), 5);
  saeckchen_umschalten(f.stand(), d);
  f.stand().gelegt_sichtbar = true;
  f.aktualisieren();
  ASSERT_TRUE(finde(f, "Saeckchen")->isVisible());
  ASSERT_TRUE(finde(f, "Command9")->isVisible());
  zustand("Säckchen");
  EXPECT_GE(f.platz_widget(Ort::sack(102))->width(), 20);
}

// The proposals open where they hide no square: on a window that fills the screen as a panel in the right
// column's place, with board, rack and proposals all in sight; closed, the right column is back.
TEST_P(FensterAufteilung, ZugvorschlaegeVerdeckenKeinFeld) {
  FakeDialoge d;
  ui::MainWindow f(&d);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  f.resize(GetParam());
  auslegen();
  finde<QAction>(f, "mnu_zugvorschlaege")->trigger();
  auslegen();
  auto* z = finde(f, "Zugvorschlaege");
  ASSERT_NE(z, nullptr);
  ASSERT_TRUE(z->isVisible());
  const auto im_fenster = [&](QWidget* w) { return QRect(w->mapTo(&f, QPoint(0, 0)), w->size()); };
  const QRect tafel = im_fenster(z);
  EXPECT_TRUE(f.rect().contains(tafel));
  for (int n = 1; n <= kFelder; ++n) {
    ASSERT_FALSE(tafel.intersects(im_fenster(f.platz_widget(Ort::brett(n))))) << n;
  }
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(tafel.intersects(im_fenster(f.platz_widget(Ort::bank(i))))) << i;
  EXPECT_GE(f.platz_widget(Ort::brett(1))->width(), 22);
  EXPECT_GE(finde(*z, "vorschlaege")->height(), 100);
  EXPECT_TRUE(finde(*z, "Legen")->isVisible());
  EXPECT_FALSE(finde(f, "rechte_spalte")->isVisible());
  for (const auto& fehler : abgeschnitten(f)) ADD_FAILURE() << fehler;

  z->close();
  auslegen();
  EXPECT_TRUE(finde(f, "rechte_spalte")->isVisible());
}

// Rack and bag tiles grow with the board's squares where the left column has room, so their values stay readable.
TEST_P(FensterAufteilung, SteineWachsenMitDemBrett) {
  FakeDialoge d;
  ui::MainWindow f(&d);
  option_waehlen(f.stand(), 5);
  saeckchen_umschalten(f.stand(), d);
  f.aktualisieren();
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  f.resize(GetParam());
  auslegen();
  const int feld = f.platz_widget(Ort::brett(1))->width();
  const int bank = f.platz_widget(Ort::bank(0))->width();
  const int sack = f.platz_widget(Ort::sack(1))->width();
  EXPECT_GE(bank, std::min(feld - 2, 25)) << feld;
  EXPECT_LE(bank, feld + 2);
  // The bag's ten columns fill the left column's width, up to the board's squares.
  const int spalte = finde(f, "linke_spalte")->width();
  EXPECT_GE(sack, std::min(feld - 2, (spalte - 40) / 10)) << feld << " " << spalte;
  EXPECT_GE(sack, 21);
}

INSTANTIATE_TEST_SUITE_P(Bildschirme, FensterAufteilung,
                         ::testing::Values(QSize(1024, 600), QSize(1366, 768), QSize(1920, 1080)),
                         [](const auto& fall) {
                           return std::to_string(fall.param.width()) + "x" + std::to_string(fall.param.height());
                         });

}  // namespace
}  // namespace kw::test
