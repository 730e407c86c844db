// Drags tiles with the real mouse in a real window: xdotool presses, moves beyond the drag distance, moves to
// the target and releases, each step taken once the window shows the previous one arrived. Keys go where the X
// server sends them, so the tests also see who has the keyboard after a dialog.

#include <gtest/gtest.h>

#include <QCursor>
#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "board/bag_rack.h"
#include "board/place_widget.h"
#include "fake_dialogs.h"
#include "window_helpers.h"
#include "files/game_file.h"

namespace kw::test {
namespace {

void xdotool(const QStringList& argumente) {
  ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), argumente), 0) << argumente.join(' ').toStdString();
}

QStringList zu(QPoint p) { return {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())}; }

QPoint mitte(ui::MainWindow& f, Ort ort) {
  QWidget* w = f.platz_widget(ort);
  return w->mapToGlobal(w->rect().center());
}

template <typename P>
bool warte_bis(P bedingung) {
  for (int i = 0; i < 2000 && !bedingung(); ++i) QTest::qWait(10);
  return bedingung();
}

// Press on `von`, then (while the drag runs in its own event loop) move past the drag distance, go to `nach` and
// release there.
void mit_der_maus_ziehen(ui::MainWindow& f, Ort von, Ort nach) {
  const QPoint start = mitte(f, von);
  const QPoint ziel = mitte(f, nach);
  xdotool(zu(start));
  ASSERT_TRUE(warte_bis([&] { return QCursor::pos() == start; }));
  xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});

  int schritt = 0;
  QTimer takt;
  takt.setInterval(20);
  QObject::connect(&takt, &QTimer::timeout, [&] {
    if (schritt == 0) {
      QProcess::startDetached(QStringLiteral("xdotool"), zu(start + QPoint(12, 12)));
      schritt = 1;
    } else if (schritt == 1 && f.zieht()) {
      QProcess::startDetached(QStringLiteral("xdotool"), zu(ziel));
      schritt = 2;
    } else if (schritt == 2 && (QCursor::pos() - ziel).manhattanLength() <= 2) {
      QProcess::startDetached(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
      schritt = 3;
    } else if (schritt == 3 && !f.zieht()) {
      takt.stop();
      schritt = 4;
    }
  });
  takt.start();
  ASSERT_TRUE(warte_bis([&] { return schritt == 4; })) << "Schritt " << schritt;
}

TEST(EchtesFenster, SteinMitDerMausVomBaenkchenAufsBrett) {
  FakeDialoge d;
  ui::MainWindow f(&d);
  ASSERT_EQ(laden_Click(f.stand(), std::string(KW_TESTDATEN) + "/laufendes_spiel.txt", "x").art,
            Laden::Art::geladen);
  d.antworten = {false};
  saeckchen_umschalten(f.stand(), d);  // open and close the bag: move mode
  saeckchen_umschalten(f.stand(), d);
  f.aktualisieren();
  f.move(0, 0);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  auto* punkte = finde<QLineEdit>(f, "punkte");
  const QString vorher = punkte->text();

  // The A from the rack under the column of S, E, e: the word grows and the points change.
  mit_der_maus_ziehen(f, Ort::bank(0), Ort::brett(175));
  ASSERT_TRUE(warte_bis([&] { return f.stand().a[175].hat_bild(); }));
  EXPECT_EQ(f.stand().a[175].satz.str(), "175 A01 M 1 1 001");
  EXPECT_FALSE(f.stand().bb[0].hat_bild());
  EXPECT_NE(punkte->text(), vorher);
  EXPECT_EQ(punkte->text(), QString::number(f.stand().punkte));

  // The N onto the fixed G of H8: one beep, nothing moves.
  const auto brett = f.stand().a;
  const QString danach = punkte->text();
  mit_der_maus_ziehen(f, Ort::bank(1), Ort::brett(113));
  ASSERT_TRUE(warte_bis([&] { return !d.pieptoene.empty() && d.pieptoene.back() == 1 && d.pieptoene.size() == 2; }));
  for (int n = 1; n <= kFelder; ++n) EXPECT_EQ(f.stand().a[n].satz, brett[n].satz) << n;
  EXPECT_TRUE(f.stand().bb[1].hat_bild());
  EXPECT_EQ(punkte->text(), danach);
}

// The window that has the keyboard as the X server sees it.
WId x_fokus() {
  QProcess p;
  p.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
  p.waitForFinished(30000);
  return static_cast<WId>(p.readAllStandardOutput().trimmed().toULongLong());
}

// The blank dialog answered from the keyboard; right after it the main window has the keyboard again and Ctrl+Z
// takes the blank back to the rack.
TEST(EchtesFenster, NachDemBlankoDialogNimmtStrgZDenZugZurueck) {
  ui::MainWindow f;
  FakeDialoge d;
  saeckchen_umschalten(f.stand(), d);
  sack_doppelklick(f.stand(), 101);
  saeckchen_umschalten(f.stand(), d);
  f.aktualisieren();
  f.move(0, 0);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  f.activateWindow();
  ASSERT_TRUE(warte_bis([&] { return x_fokus() == f.winId(); }));

  // The dialog opens once the drop is done, inside the drag's end: it is answered once it has the keyboard.
  bei_dialog([](QWidget* dialog) {
    if (!warte_bis([&] { return x_fokus() == dialog->winId(); })) {
      ADD_FAILURE() << "Der Blanko-Dialog bekommt die Tastatur nicht";
      dialog->findChild<QLineEdit*>()->setText(QStringLiteral("e"));
      return qobject_cast<QDialog*>(dialog)->accept();
    }
    xdotool({QStringLiteral("type"), QStringLiteral("e")});
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
  });
  mit_der_maus_ziehen(f, Ort::bank(0), Ort::brett(113));
  ASSERT_TRUE(warte_bis([&] { return f.stand().a[113].bild == Bild::blanko(5); }));

  ASSERT_TRUE(warte_bis([&] { return x_fokus() == f.winId() && f.isActiveWindow(); }));
  xdotool({QStringLiteral("key"), QStringLiteral("ctrl+z")});
  EXPECT_TRUE(warte_bis([&] { return !f.stand().a[113].hat_bild(); }));
  EXPECT_TRUE(f.stand().bb[0].hat_bild());
}

}  // namespace
}  // namespace kw::test
