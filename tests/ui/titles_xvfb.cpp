// The titles as the window system sees them: exactly the program's own texts, with nothing appended.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QProcess>
#include <QTest>

#include "files/new_game.h"
#include "board/qt_dialogs.h"
#include "board/texts.h"
#include "fake_dialogs.h"
#include "window_helpers.h"

namespace kw::test {
namespace {

// The name the X server holds for the window, as a window manager would show it.
std::string fenstername(QWidget* w) {
  EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
  QProcess p;
  p.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), QString::number(w->winId())});
  EXPECT_TRUE(p.waitForFinished(30000));
  QString name = QString::fromUtf8(p.readAllStandardOutput());
  if (name.endsWith(QLatin1Char('\n'))) name.chop(1);  // only xdotool's line end: the caption ends in blanks
  return name.toStdString();
}

TEST(EchtesFenster, TitelSindGenauDieTexteDesProgramms) {
  FakeDialoge d;
  ui::MainWindow f(&d);
  f.show();
  EXPECT_EQ(fenstername(&f), f.stand().titel);
  EXPECT_EQ(ui::aus_utf8(fenstername(&f)).size(), 66);

  ui::QtDialoge dialoge(&f);
  std::string titel;
  bei_dialog([&](QWidget* w) {
    titel = fenstername(w);
    qobject_cast<QMessageBox*>(w)->button(QMessageBox::No)->click();
  });
  dialoge.frage(kACHTUNG, kSichernFrage, Symbol::frage);
  EXPECT_EQ(titel, "A C H T U N G !!!");

  bei_dialog([&](QWidget* w) {
    titel = fenstername(w);
    qobject_cast<QDialog*>(w)->accept();
  });
  dialoge.blankoersatz();
  EXPECT_EQ(titel, "Blanko-Ersatz");
}

}  // namespace
}  // namespace kw::test
