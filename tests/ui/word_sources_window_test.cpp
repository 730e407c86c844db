// The word sources in the section "Wortlisten" of the options, switched there, and the window "Wort prüfen", with
// small sources made here.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "fake_dialogs.h"
#include "finder/package_sources.h"
#include "source_places.h"
#include "temp_dir.h"
#include "window_helpers.h"
#include "windows/finder_service.h"
#include "windows/word_check_window.h"
#include "windows/word_lists_section.h"

namespace kw::test {
namespace {

namespace fs = std::filesystem;
using ui::MainWindow;

constexpr int kWarten = 30000;  // ms; builds run under the sanitizers on a shared machine

// Gives each test a fresh folder holding a games folder, a small "ngerman" list and a "de-en"
// file. orte_in points the package places there. The fixture then opens the main window with fake
// dialogs and waits for the finder's first build.
class Wortquellen : public MitVerzeichnis {
 protected:
  void SetUp() override {
    MitVerzeichnis::SetUp();
    spiele = pfad("Spiele");
    fs::create_directories(spiele);
    // BND is the one all-capital entry; the tooltip later reports it as "1 Großbuchstaben".
    schreibe(pfad("ngerman"), "Haus\nBND\nvgl\nsingen\n");
    // The "singen {vi}" entry is what makes SING known later, since switching trans-de-en off
    // removes it.
    schreibe(pfad("de-en"), "Haus {n} :: house\nvergleiche /vgl./ :: compare\nsingen {vi} :: to sing\n");
    orte = orte_in(pfad(""));
    f = std::make_unique<MainWindow>(&d);
    f->show();
    f->finder().starten(spiele, orte.ngerman, orte);
    // A build that never finishes aborts the test here, before any check runs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fertig(); }, kWarten));
  }

  bool fertig() { return f->finder().wortschatz() && !f->finder().baut(); }

  FakeDialoge d;
  fs::path spiele;
  finder::Paketorte orte;
  // Declared after d, so the window, which holds a pointer to the fake dialogs, is destroyed
  // before them.
  std::unique_ptr<MainWindow> f;
};

TEST_F(Wortquellen, OptionenZeigenJedeQuelleUndSchaltenSie) {
  finde<QAction>(*f, "mnu_optionen")->trigger();
  auto* abschnitt = finde<ui::WortlistenAbschnitt>(*f, "Wortlisten");
  ASSERT_NE(abschnitt, nullptr);
  auto* quellen = finde<QListWidget>(*abschnitt, "wortquellen");
  // One row per package plus two more. In this setup row 0 is ngerman, row 1 the hunspell package
  // and row 2 trans-de-en.
  ASSERT_EQ(quellen->count(), finder::kPakete + 2);
  EXPECT_EQ(quellen->item(0)->text(), "ngerman – 4 Wörter");
  EXPECT_EQ(quellen->item(0)->checkState(), Qt::Checked);
  EXPECT_TRUE(quellen->item(0)->toolTip().contains("1 Großbuchstaben")) << quellen->item(0)->toolTip().toStdString();
  EXPECT_EQ(quellen->item(1)->text(), "hunspell (de_DE_frami) – Paket hunspell-de-de-frami nicht installiert");
  // A package that is not installed shows why and gets no checkbox.
  EXPECT_FALSE(quellen->item(1)->flags() & Qt::ItemIsUserCheckable);
  EXPECT_EQ(quellen->item(2)->text(), "trans-de-en – 4 Wörter");
  // The system list stands among the sources, not among the lists.
  EXPECT_EQ(finde<QListWidget>(*abschnitt, "aktive_listen")->count(), 1);
  // The summary counts three sources; the package that is not installed is not among them.
  EXPECT_TRUE(finde<QLabel>(*abschnitt, "listen_zusammenfassung")->text().endsWith("Wörter aus 3 Quellen"))
      << finde<QLabel>(*abschnitt, "listen_zusammenfassung")->text().toStdString();
  EXPECT_TRUE(finde<QLabel>(*abschnitt, "listen_meldungen")->text().isEmpty());  // a missing package is no fault
  // SING comes only from the trans-de-en source, so its presence shows that source is switched on.
  EXPECT_TRUE(f->finder().wortschatz()->graph.enthaelt("SING"));

  quellen->item(2)->setCheckState(Qt::Unchecked);
  // Unchecking writes the source choice to the games folder at once, before any rebuild.
  EXPECT_FALSE(finder::quellenwahl_lesen(finder::quellenwahl_datei(spiele)).wahl.an(finder::Paket::trans));
  // The rebuild runs in the background: the test waits until it finishes and SING is gone.
  ASSERT_TRUE(QTest::qWaitFor([&] { return fertig() && !f->finder().wortschatz()->graph.enthaelt("SING"); }, kWarten));
  EXPECT_EQ(quellen->item(2)->text(), "trans-de-en – ausgeschaltet");
  EXPECT_EQ(quellen->item(2)->checkState(), Qt::Unchecked);
}

TEST_F(Wortquellen, WortPruefenAntwortetBeimTippen) {
  auto* menue = finde<QAction>(*f, "mnu_wort_pruefen");
  ASSERT_NE(menue, nullptr);
  EXPECT_EQ(menue->text(), "Wort prüfen…");
  menue->trigger();
  auto* fenster = finde<ui::WortPruefenFenster>(*f, "WortPruefen");
  ASSERT_NE(fenster, nullptr);
  EXPECT_TRUE(fenster->isVisible());
  EXPECT_FALSE(fenster->isModal());
  auto* eingabe = finde<QLineEdit>(*fenster, "pruefwort");
  eingabe->setText("vgl.");
  // The check answers asynchronously, so the test waits for bereit before reading the answer.
  ASSERT_TRUE(QTest::qWaitFor([&] { return fenster->bereit(); }, kWarten));
  // VGL is in both sources yet unknown, because the filter drops it as an abbreviation.
  EXPECT_EQ(fenster->antwort(), "VGL: unbekannt, vom Filter entfernt: Abkürzung (in ngerman, trans-de-en)");
  eingabe->setText("sing");
  // The second answer is read straight after setText, with no wait.
  EXPECT_EQ(fenster->antwort(), "SING: bekannt (erzeugte Formen: Befehlsform)");
}

}  // namespace
}  // namespace kw::test
