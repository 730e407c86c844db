// The proposals with the real keyboard: Enter in the list lays the chosen proposal, the X server then sends the keys
// to the main window, and Ctrl+Z at once takes the laying back.

#include <gtest/gtest.h>

#include <QAction>
#include <QProcess>
#include <QTableWidget>
#include <QTest>

#include "fake_dialogs.h"
#include "files/game_file.h"
#include "finder/word_sources.h"
#include "temp_dir.h"
#include "window_helpers.h"
#include "windows/finder_service.h"
#include "windows/proposals_window.h"

namespace kw::test {
namespace {

// The limit for every wait below and for xdotool to finish in x_fokus.
constexpr int kWarten = 30000;  // ms

void xdotool(const QStringList& argumente) {
  ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), argumente), 0) << argumente.join(' ').toStdString();
}

// The X window that has the keyboard.
WId x_fokus() {
  // Reads the decimal window id. Empty or unparsable output gives 0, which matches no window, so
  // the waits keep polling.
  QProcess p;
  p.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
  p.waitForFinished(kWarten);
  return static_cast<WId>(p.readAllStandardOutput().trimmed().toULongLong());
}

using EchtesVorschlagsfenster = MitVerzeichnis;

TEST_F(EchtesVorschlagsfenster, EingabeLegtUndStrgZNimmtZurueck) {
  const auto spiele = pfad("Spiele");
  std::filesystem::create_directories(spiele);
  // Twelve words written as the only list for the games folder, which the finder builds its
  // vocabulary from.
  schreibe(pfad("liste.txt"), "ÄRGERN\nÄRGERT\nNETZ\nTANZ\nTANZE\nTANZEN\nSATZ\nZANGE\nGANZ\nRAST\nREST\nNEST\n");
  ASSERT_EQ(finder::listen_einstellung_schreiben(finder::listen_einstellung_datei(spiele), {pfad("liste.txt")}),
            std::nullopt);
  FakeDialoge d;
  ui::MainWindow f(&d);
  ASSERT_EQ(laden_Click(f.stand(), std::string(KW_TESTDATEN) + "/laufendes_spiel.txt", "x").art,
            Laden::Art::geladen);
  f.aktualisieren();
  f.move(0, 0);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  // Proposals need a finished vocabulary, so the test waits until one exists and no build is
  // running.
  f.finder().starten(spiele, std::filesystem::path());
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.finder().wortschatz() && !f.finder().baut(); }, kWarten));
  // A copy of the board before laying, compared square by square after Ctrl+Z.
  const auto brett_vorher = f.stand().a;

  f.activateWindow();
  // xdotool types into whatever window has the X focus, so keys are sent only once the server
  // reports the main window focused.
  ASSERT_TRUE(QTest::qWaitFor([&] { return x_fokus() == f.winId(); }, kWarten));
  xdotool({QStringLiteral("key"), QStringLiteral("ctrl+t")});
  ui::ZugvorschlaegeFenster* z = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (z = f.findChild<ui::ZugvorschlaegeFenster*>()) != nullptr; }, kWarten));
  ASSERT_TRUE(QTest::qWaitFor([&] { return z->isVisible() && z->aktuell() && !z->vorschlaege().empty(); }, kWarten));
  auto* tabelle = z->findChild<QTableWidget*>(QStringLiteral("vorschlaege"));
  // Return must reach the table, which needs both Qt's focus on it and the X focus on the
  // proposals window.
  ASSERT_TRUE(QTest::qWaitFor([&] { return tabelle->hasFocus() && x_fokus() == z->window()->winId(); }, kWarten));

  // The first proposal is the one Enter lays; its points are what the score is checked against.
  const auto bester = z->vorschlaege().front().v;
  xdotool({QStringLiteral("key"), QStringLiteral("Return")});
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.stand().punkte == bester.punkte; }, kWarten));
  // Ctrl+Z goes to the main window only after the X focus and Qt's focus have come back to it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return x_fokus() == f.winId() && f.hasFocus(); }, kWarten));
  xdotool({QStringLiteral("key"), QStringLiteral("ctrl+z")});
  const auto wie_vorher = [&] {
    for (int n = 1; n <= kFelder; ++n) {
      // Only each square's `satz` is compared, over squares 1..kFelder.
      if (!(f.stand().a[static_cast<std::size_t>(n)].satz == brett_vorher[static_cast<std::size_t>(n)].satz)) {
        return false;
      }
    }
    return true;
  };
  ASSERT_TRUE(QTest::qWaitFor(wie_vorher, kWarten));

  // Esc from the list closes the proposals.
  tabelle->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return tabelle->hasFocus(); }, kWarten));
  xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
  EXPECT_TRUE(QTest::qWaitFor([&] { return !z->isVisible(); }, kWarten));
}

}  // namespace
}  // namespace kw::test
