// The window "Zugvorschläge" and the section "Wortlisten" of the options, with a small word list made here.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <fstream>
#include <set>

#include "board/bag_rack.h"
#include "engine/cp1252.h"
#include "equity/ranking.h"
#include "fake_dialogs.h"
#include "window_helpers.h"
#include "files/game_file.h"
#include "windows/word_lists_section.h"
#include "finder/generator.h"
#include "finder/proposal_choice.h"
#include "finder/word_sources.h"
#include "temp_dir.h"
#include "windows/finder_service.h"
#include "windows/proposals_window.h"

namespace kw::test {
namespace {

namespace fs = std::filesystem;
using ui::MainWindow;
using ui::ZugvorschlaegeFenster;

constexpr int kWarten = 30000;  // ms; builds run under the sanitizers on a shared machine

// The running game has ÄRGER and BÖGE fixed, the trial RSEe under the R and A N T Z on the rack.
const char* const kWoerter[] = {"ÄRGER", "BÖGE", "ÄRGERN", "ÄRGERT", "SATZ", "NETZ", "TANZ", "TANZE", "TANZEN",
                                "SENAT", "NASE", "NEST", "RAST", "REST", "ERST", "ZANGE", "GANZ", "GANS",
                                "TEE", "SEE", "ES", "EN", "AN", "ZEN", "ANSETZEN", "NETTE", "ASTER"};

class Zugvorschlaege : public MitVerzeichnis {
 protected:
  void SetUp() override {
    MitVerzeichnis::SetUp();
    spiele = pfad("Spiele");
    fs::create_directories(spiele);
    std::ofstream liste(pfad("liste.txt"), std::ios::binary);
    for (const char* w : kWoerter) liste << w << "\n";
  }

  // The window with the test list as a further list and no system list.
  void starten(std::vector<fs::path> weitere) {
    ASSERT_EQ(finder::listen_einstellung_schreiben(finder::listen_einstellung_datei(spiele), weitere), std::nullopt);
    f = std::make_unique<MainWindow>(&d);
    f->show();
    f->finder().starten(spiele, fs::path());
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->finder().wortschatz() && !f->finder().baut(); }, kWarten));
  }

  void laden(const char* datei) {
    ASSERT_EQ(laden_Click(f->stand(), std::string(KW_TESTDATEN) + "/" + datei, "x").art, Laden::Art::geladen);
    f->aktualisieren();
  }

  ZugvorschlaegeFenster* oeffnen() {
    finde<QAction>(*f, "mnu_zugvorschlaege")->trigger();
    auto* z = finde<ZugvorschlaegeFenster>(*f, "Zugvorschlaege");
    if (z != nullptr) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return z->aktuell(); }, kWarten));
    }
    return z;
  }

  // What the window should show for the board as it is now, in its order, to compare it with.
  std::vector<equity::Bewertet> erwartet(std::size_t anzahl = 20, bool einmal = true) {
    const auto werte = f->finder().nach_punkten() ? nullptr : f->finder().restwerte();
    return equity::gezeigte_bewertete(f->finder().wortschatz()->graph, finder::stellung_aus(f->stand()), werte.get(),
                                      werte ? equity::Ordnung::gleichwert : equity::Ordnung::punkte, {anzahl, einmal});
  }

  // The vocabulary built and the list computed for it.
  bool bereit(const ZugvorschlaegeFenster* z) { return !f->finder().baut() && z->aktuell(); }
  const Platz& auf(int n) { return f->stand().a[static_cast<std::size_t>(n)]; }
  // The panel as the player reads it: the word lines, then the sum standing apart.
  QString wortpunkte() {
    const QString summe = finde<QLabel>(*f, "wortpunkte_summe")->text();
    const QString zeilen = finde<QLabel>(*f, "wortpunkte")->text();
    return summe.isEmpty() ? zeilen : zeilen + '\n' + summe;
  }
  QString punkte() { return finde<QLineEdit>(*f, "punkte")->text(); }
  // The details of the word lists as "Details…" shows them.
  QString details(ZugvorschlaegeFenster* z) {
    QString text;
    bei_dialog([&](QWidget* w) {
      text = finde<QPlainTextEdit>(*w, "listen_details_text")->toPlainText();
      qobject_cast<QDialog*>(w)->reject();
    });
    QTest::mouseClick(finde<QPushButton>(*z, "listen_details"), Qt::LeftButton);
    return text;
  }

  FakeDialoge d;
  fs::path spiele;
  std::unique_ptr<MainWindow> f;
};

TEST_F(Zugvorschlaege, MenueEintragMitKurzbefehlOeffnetEinFensterOhneSperre) {
  starten({pfad("liste.txt")});
  QAction* a = finde<QAction>(*f, "mnu_zugvorschlaege");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(), "Zugvorschläge…");
  EXPECT_EQ(a->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
  EXPECT_TRUE(finde<QMenu>(*f, "mnu_spiel")->actions().contains(a));
  auto* z = oeffnen();
  ASSERT_NE(z, nullptr);
  EXPECT_TRUE(z->isVisible());
  EXPECT_FALSE(z->isModal());
  EXPECT_EQ(z->windowTitle(), "Zugvorschläge");
}

// The window may be open before the vocabulary is there: it shows the progress and says the proposals will follow.
TEST_F(Zugvorschlaege, FortschrittBisDerWortschatzDaIst) {
  ASSERT_EQ(finder::listen_einstellung_schreiben(finder::listen_einstellung_datei(spiele), {pfad("liste.txt")}),
            std::nullopt);
  f = std::make_unique<MainWindow>(&d);
  f->show();
  laden("laufendes_spiel.txt");
  auto* z = oeffnen();
  ASSERT_NE(z, nullptr);
  auto* fortschritt = finde<QProgressBar>(*z, "listen_fortschritt");
  auto* hinweis = finde<QLabel>(*z, "vorschlaege_hinweis");
  f->finder().starten(spiele, fs::path());
  // The result comes back through the event loop, so until it is processed the build is under way; the main
  // window says so in its status line too.
  EXPECT_TRUE(fortschritt->isVisible());
  EXPECT_TRUE(f->statusBar()->isVisible());
  EXPECT_TRUE(f->statusBar()->currentMessage().startsWith("Der Wortschatz für die Zugvorschläge wird"))
      << f->statusBar()->currentMessage().toStdString();
  EXPECT_EQ(hinweis->text(), "Die Vorschläge folgen, sobald die Wortlisten gelesen sind.");
  EXPECT_TRUE(z->vorschlaege().empty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return bereit(z) && !z->vorschlaege().empty(); }, kWarten));
  EXPECT_FALSE(fortschritt->isVisible());
  EXPECT_FALSE(hinweis->isVisible());
  EXPECT_FALSE(f->statusBar()->isVisible());
}

// Loaded game: best first by equity, as the core ranks them, each with its points and equity; the summary names
// the words and lists. Ordered by points (kept in vorschlaege.ini) the list is the finder's by points.
TEST_F(Zugvorschlaege, ZeigtDieBestenZuegeZuerst) {
  starten({pfad("liste.txt")});
  ASSERT_NE(f->finder().restwerte(), nullptr) << f->finder().restwerte_meldung();
  laden("laufendes_spiel.txt");
  auto* z = oeffnen();
  ASSERT_NE(z, nullptr);
  auto* tabelle = finde<QTableWidget>(*z, "vorschlaege");
  const auto soll = erwartet();
  ASSERT_FALSE(soll.empty());
  EXPECT_EQ(z->vorschlaege(), soll);
  ASSERT_EQ(tabelle->rowCount(), static_cast<int>(soll.size()));
  for (int i = 0; i < tabelle->rowCount(); ++i) {
    const auto& b = soll[static_cast<std::size_t>(i)];
    EXPECT_EQ(tabelle->item(i, 0)->text().toStdString(), b.ist_tausch() ? "Tausch" : finder::position_text(b.v));
    EXPECT_EQ(tabelle->item(i, 1)->text().toStdString(),
              b.ist_tausch() ? equity::tausch_steine(b) : finder::wort_utf8(b.v));
    EXPECT_EQ(tabelle->item(i, 2)->text(), QString::number(b.v.punkte));
    EXPECT_EQ(tabelle->item(i, 3)->text().toStdString(), equity::gleichwert_text(b.gleichwert));
    EXPECT_EQ(tabelle->item(i, 4)->text().toStdString(), finder::rest_utf8(b.v));
    if (i > 0) {
      EXPECT_GE(soll[static_cast<std::size_t>(i - 1)].gleichwert, b.gleichwert);
    }
  }
  EXPECT_EQ(tabelle->horizontalHeaderItem(0)->text(), "Position");
  EXPECT_EQ(tabelle->horizontalHeaderItem(3)->text(), "Gleichwert");
  EXPECT_FALSE(tabelle->isColumnHidden(3));

  auto* nach_punkten = finde<QCheckBox>(*z, "nach_punkten");
  ASSERT_NE(nach_punkten, nullptr);
  EXPECT_FALSE(nach_punkten->isChecked());
  nach_punkten->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return z->aktuell() && z->vorschlaege() == erwartet(); }, kWarten));
  EXPECT_EQ(zeilen(spiele / "vorschlaege.ini"),
            (std::vector<std::string>{"20", "jedes_wort_einmal=ja", "ordnung=punkte"}));
  const auto nach_punkten_soll =
      finder::gezeigte_vorschlaege(f->finder().wortschatz()->graph, finder::stellung_aus(f->stand()), {20, true});
  ASSERT_EQ(z->vorschlaege().size(), nach_punkten_soll.size());
  for (std::size_t i = 0; i < nach_punkten_soll.size(); ++i) EXPECT_EQ(z->vorschlaege()[i].v, nach_punkten_soll[i]);
  nach_punkten->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return z->aktuell() && z->vorschlaege() == soll; }, kWarten));
  EXPECT_EQ(zeilen(spiele / "vorschlaege.ini"),
            (std::vector<std::string>{"20", "jedes_wort_einmal=ja", "ordnung=gleichwert"}));
  EXPECT_EQ(finde<QLabel>(*z, "listen_zusammenfassung")->text(),
            QStringLiteral("%1 verschiedene Wörter aus 1 Liste").arg(std::size(kWoerter)));
  EXPECT_FALSE(finde<QLabel>(*z, "vorschlaege_hinweis")->isVisible());
  EXPECT_FALSE(finde<QProgressBar>(*z, "listen_fortschritt")->isVisible());
}

// Choosing the best lays it like a hand-laid move: points, per-word lines, the result list and one undo step.
TEST_F(Zugvorschlaege, LegenUebernehmenUndRueckgaengig) {
  starten({pfad("liste.txt")});
  laden("laufendes_spiel.txt");
  // The trial RSEe is no word of the list: marked, its points kept.
  EXPECT_EQ(wortpunkte().split('\n'),
            QStringList({"RSEe  H10 - K10  1 + 1 + 1 × 3 + 0 = 5  (nicht in den Wortlisten)", "Summe  5"}));
  const QString punkte_vorher = punkte();
  const auto brett_vorher = f->stand().a;

  auto* z = oeffnen();
  ASSERT_NE(z, nullptr);
  auto* tabelle = finde<QTableWidget>(*z, "vorschlaege");
  ASSERT_GT(tabelle->rowCount(), 0);
  ASSERT_FALSE(z->vorschlaege().front().ist_tausch());
  const finder::Vorschlag bester = z->vorschlaege().front().v;
  EXPECT_EQ(tabelle->currentRow(), 0);
  // A double click as the window system delivers it: a click, then the double click on the same row.
  const QPoint zeile_1 = tabelle->visualItemRect(tabelle->item(0, 1)).center();
  QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, zeile_1);
  QTest::mouseDClick(tabelle->viewport(), Qt::LeftButton, {}, zeile_1);

  EXPECT_EQ(punkte(), QString::number(bester.punkte));
  EXPECT_TRUE(wortpunkte().endsWith(QStringLiteral("Summe  %1").arg(bester.punkte))) << wortpunkte().toStdString();
  EXPECT_FALSE(wortpunkte().contains("nicht in den Wortlisten")) << wortpunkte().toStdString();
  for (const auto& s : bester.steine) EXPECT_EQ(auf(s.feld).satz.buchstabe(), s.buchstabe);
  EXPECT_EQ(d.pieptoene, std::vector<int>{1});
  EXPECT_TRUE(d.meldungen.empty());
  // The proposals are for the board after "Aufräumen": laying one leaves the list as it was.
  EXPECT_TRUE(z->aktuell());
  EXPECT_EQ(z->vorschlaege().front().v, bester);

  QTest::mouseClick(finde<QPushButton>(*z, "Uebernehmen"), Qt::LeftButton);
  auto* ergebnis = finde<QListWidget>(*f, "ergebnis_sortiert");
  bool drin = false;
  for (int i = 0; i < ergebnis->count(); ++i) {
    drin = drin || ergebnis->item(i)->text().startsWith(QStringLiteral(" %1 ").arg(bester.punkte));
  }
  EXPECT_TRUE(drin);

  finde<QAction>(*f, "mnu_rueckgaengig")->trigger();  // the take-over
  finde<QAction>(*f, "mnu_rueckgaengig")->trigger();  // the laying, in one step
  for (int n = 1; n <= kFelder; ++n) EXPECT_EQ(auf(n).satz, brett_vorher[static_cast<std::size_t>(n)].satz) << n;
  EXPECT_EQ(punkte(), punkte_vorher);
  EXPECT_TRUE(wortpunkte().contains("(nicht in den Wortlisten)"));
}

// "Wort in Top-Liste übernehmen" takes the chosen proposal, laying it first (one step for both); with nothing chosen
// and nothing laid the player is told what to do.
TEST_F(Zugvorschlaege, UebernehmenNimmtDenGewaehltenVorschlag) {
  starten({pfad("liste.txt")});
  laden("laufendes_spiel.txt");
  auto* z = oeffnen();
  ASSERT_NE(z, nullptr);
  auto* tabelle = finde<QTableWidget>(*z, "vorschlaege");
  ASSERT_GT(tabelle->rowCount(), 2);
  tabelle->selectRow(2);
  const finder::Vorschlag dritter = z->vorschlaege()[2].v;
  const auto brett_vorher = f->stand().a;
  auto* ergebnis = finde<QListWidget>(*f, "ergebnis_sortiert");
  const int eintraege = ergebnis->count();
  QTest::mouseClick(finde<QPushButton>(*z, "Uebernehmen"), Qt::LeftButton);
  for (const auto& s : dritter.steine) EXPECT_EQ(auf(s.feld).satz.buchstabe(), s.buchstabe);
  bool drin = false;
  for (int i = 0; i < ergebnis->count(); ++i) {
    drin = drin || ergebnis->item(i)->text().startsWith(QStringLiteral(" %1 ").arg(dritter.punkte));
  }
  EXPECT_TRUE(drin);
  EXPECT_TRUE(d.meldungen.empty());
  finde<QAction>(*f, "mnu_rueckgaengig")->trigger();  // laying and taking over in one step
  for (int n = 1; n <= kFelder; ++n) EXPECT_EQ(auf(n).satz, brett_vorher[static_cast<std::size_t>(n)].satz) << n;
  EXPECT_EQ(ergebnis->count(), eintraege);

  finde<QAction>(*f, "mnu_aufräumen")->trigger();
  tabelle->clearSelection();
  QTest::mouseClick(finde<QPushButton>(*z, "Uebernehmen"), Qt::LeftButton);
  EXPECT_EQ(d.meldungen, std::vector<std::string>{kNichtsZuUebernehmen});
  EXPECT_EQ(ergebnis->count(), eintraege);
}

// The keys while the proposals have the keyboard: Enter lays and gives the keyboard back to the main window, so
// Ctrl+Z at once undoes the laying; the main window's shortcuts work from the list; Esc closes the proposals.
TEST_F(Zugvorschlaege, TastenImVorschlagsfenster) {
  starten({pfad("liste.txt")});
  laden("laufendes_spiel.txt");
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  auto* z = oeffnen();
  ASSERT_NE(z, nullptr);
  auto* tabelle = finde<QTableWidget>(*z, "vorschlaege");
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == tabelle; }, kWarten));
  const auto brett_vorher = f->stand().a;
  QTest::keyClick(tabelle, Qt::Key_Return);
  EXPECT_EQ(punkte(), QString::number(z->vorschlaege().front().v.punkte));
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == f.get(); }, kWarten));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  for (int n = 1; n <= kFelder; ++n) EXPECT_EQ(auf(n).satz, brett_vorher[static_cast<std::size_t>(n)].satz) << n;

  // Redo from the list itself.
  tabelle->setFocus();
  QTest::keyClick(tabelle, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(punkte(), QString::number(z->vorschlaege().front().v.punkte));

  QTest::keyClick(tabelle, Qt::Key_Escape);
  EXPECT_FALSE(z->isVisible());
  EXPECT_TRUE(finde(*f, "rechte_spalte")->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), f.get());
}

// With "jedes Wort nur einmal" (the default) a word appears once, at its best place; off, every placement shows.
// The choice is kept in vorschlaege.ini.
TEST_F(Zugvorschlaege, JedesWortNurEinmal) {
  starten({pfad("liste.txt")});
  laden("laufendes_spiel.txt");
  auto* z = oeffnen();
  ASSERT_NE(z, nullptr);
  auto* einmal = finde<QCheckBox>(*z, "jedes_wort_einmal");
  EXPECT_TRUE(einmal->isChecked());
  std::set<std::string> woerter;
  for (const auto& b : z->vorschlaege()) {
    if (!b.ist_tausch()) {
      EXPECT_TRUE(woerter.insert(finder::wort_utf8(b.v)).second) << b.v.wort;
    }
  }
  EXPECT_EQ(z->vorschlaege(), erwartet());

  einmal->setChecked(false);
  ASSERT_TRUE(QTest::qWaitFor([&] { return z->aktuell() && z->vorschlaege() == erwartet(20, false); }, kWarten));
  EXPECT_NE(z->vorschlaege(), erwartet(20, true));
  EXPECT_EQ(zeilen(spiele / "vorschlaege.ini"),
            (std::vector<std::string>{"20", "jedes_wort_einmal=nein", "ordnung=gleichwert"}));
}

// Many missing lists: the notes take two lines, the window stays within the screen, and the details name them all.
TEST_F(Zugvorschlaege, VieleMeldungenZweiZeilenUndDetails) {
  std::vector<fs::path> listen{pfad("liste.txt")};
  for (int i = 0; i < 60; ++i) listen.push_back(pfad("fehlt_" + std::to_string(i) + ".txt"));
  starten(listen);
  laden("laufendes_spiel.txt");
  auto* z = oeffnen();
  ASSERT_NE(z, nullptr);
  auto* meldungen = finde<QLabel>(*z, "listen_meldungen");
  EXPECT_TRUE(meldungen->isVisible());
  EXPECT_EQ(meldungen->text().count('\n'), 1) << meldungen->text().toStdString();
  EXPECT_TRUE(meldungen->text().contains("59 weitere")) << meldungen->text().toStdString();
  EXPECT_LE(z->window()->frameGeometry().height(), z->screen()->availableGeometry().height());
  EXPECT_FALSE(z->vorschlaege().empty());

  const QString text = details(z);
  for (int i = 0; i < 60; ++i) EXPECT_TRUE(text.contains(QStringLiteral("fehlt_%1.txt").arg(i))) << i;
  EXPECT_TRUE(text.contains("verschiedene Wörter aus 1 Liste")) << text.toStdString();
}

// Fixing the laid move changes the position: the list follows with the proposals of the new board.
TEST_F(Zugvorschlaege, ListeFolgtDemBrett) {
  starten({pfad("liste.txt")});
  laden("laufendes_spiel.txt");
  auto* z = oeffnen();
  ASSERT_NE(z, nullptr);
  const auto vorher = z->vorschlaege();
  QTest::mouseClick(finde<QPushButton>(*z, "Legen"), Qt::LeftButton);
  QTest::mouseClick(finde<QPushButton>(*f, "Command3"), Qt::LeftButton);  // "Buchstaben auf Brett fixieren"
  ASSERT_TRUE(QTest::qWaitFor([&] { return z->aktuell(); }, kWarten));
  EXPECT_NE(z->vorschlaege(), vorher);
  EXPECT_EQ(z->vorschlaege(), erwartet());
  EXPECT_EQ(finde<QTableWidget>(*z, "vorschlaege")->rowCount(), static_cast<int>(z->vorschlaege().size()));
}

// Before seven tiles are drawn for the first move the window says why instead of listing moves worth nothing.
TEST_F(Zugvorschlaege, ErsterZugErstMitSiebenSteinen) {
  starten({pfad("liste.txt")});
  auto* z = oeffnen();
  ASSERT_NE(z, nullptr);
  auto* hinweis = finde<QLabel>(*z, "vorschlaege_hinweis");
  auto& st = f->stand();
  saeckchen_umschalten(st, d);
  // N E S T A Z and one more E, by their places in the bag.
  const auto ziehe = [&](char buchstabe) {
    for (int i = 1; i <= kSteine; ++i) {
      const Platz& p = st.s[static_cast<std::size_t>(i)];
      if (p.hat_bild() && p.satz.buchstabe() == buchstabe) {
        return sack_doppelklick(st, i);
      }
    }
    FAIL() << buchstabe;
  };
  for (char c : {'N', 'E', 'S'}) ziehe(c);
  f->aktualisieren();
  ASSERT_TRUE(QTest::qWaitFor([&] { return z->aktuell(); }, kWarten));
  EXPECT_TRUE(hinweis->isVisible());
  EXPECT_TRUE(hinweis->text().startsWith("Der erste Zug zählt erst, wenn genau sieben Steine"))
      << hinweis->text().toStdString();
  EXPECT_EQ(finde<QTableWidget>(*z, "vorschlaege")->rowCount(), 0);

  for (char c : {'T', 'A', 'Z', 'E'}) ziehe(c);
  saeckchen_umschalten(st, d);
  f->aktualisieren();
  ASSERT_TRUE(QTest::qWaitFor([&] { return z->aktuell(); }, kWarten));
  EXPECT_FALSE(hinweis->isVisible()) << hinweis->text().toStdString();
  ASSERT_FALSE(z->vorschlaege().empty());
  for (const auto& b : z->vorschlaege()) EXPECT_TRUE(b.ist_tausch() || b.v.punkte > 0) << b.v.wort;
  EXPECT_TRUE(finde<QPushButton>(*z, "Legen")->isEnabled());

  // Enter in the list lays the chosen proposal, the best one at first.
  z->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(z));
  auto* tabelle = finde<QTableWidget>(*z, "vorschlaege");
  tabelle->setFocus();
  QTest::keyClick(tabelle, Qt::Key_Return);
  EXPECT_EQ(punkte(), QString::number(z->vorschlaege().front().v.punkte));
}

// Tiles that form no word: only the best exchanges are proposed, and none of them can be laid; the row says why.
TEST_F(Zugvorschlaege, TauschWirdVorgeschlagenAberNichtGelegt) {
  starten({pfad("liste.txt")});
  auto* z = oeffnen();
  ASSERT_NE(z, nullptr);
  auto& st = f->stand();
  saeckchen_umschalten(st, d);
  for (const char* c : {"Ä", "Ö", "Y", "Q", "V", "X", "C"}) {
    const char buchstabe = cp1252::aus_utf8(c)->front();
    for (int i = 1; i <= kSteine; ++i) {
      const Platz& p = st.s[static_cast<std::size_t>(i)];
      if (p.hat_bild() && p.satz.buchstabe() == buchstabe) {
        sack_doppelklick(st, i);
        break;
      }
    }
  }
  saeckchen_umschalten(st, d);
  f->aktualisieren();
  ASSERT_TRUE(QTest::qWaitFor([&] { return z->aktuell() && !z->vorschlaege().empty(); }, kWarten));
  EXPECT_EQ(z->vorschlaege(), erwartet());
  ASSERT_EQ(z->vorschlaege().size(), 3u);
  auto* tabelle = finde<QTableWidget>(*z, "vorschlaege");
  EXPECT_EQ(tabelle->item(0, 0)->text(), "Tausch");
  EXPECT_EQ(tabelle->item(0, 2)->text(), "0");
  EXPECT_TRUE(tabelle->item(0, 0)->toolTip().contains("wird nicht gelegt"));
  tabelle->selectRow(0);
  auto* hinweis = finde<QLabel>(*z, "vorschlaege_hinweis");
  EXPECT_TRUE(hinweis->isVisible());
  EXPECT_TRUE(hinweis->text().startsWith("Tausch: ")) << hinweis->text().toStdString();
  EXPECT_FALSE(finde<QPushButton>(*z, "Legen")->isEnabled());
  const auto brett_vorher = f->stand().a;
  tabelle->setFocus();
  QTest::keyClick(tabelle, Qt::Key_Return);
  for (int n = 1; n <= kFelder; ++n) EXPECT_EQ(auf(n).satz, brett_vorher[static_cast<std::size_t>(n)].satz) << n;
}

// Without the leave values (missing or damaged) the proposals go by points, and one sentence says so.
TEST_F(Zugvorschlaege, BeschaedigteRestwerteOrdnenNachPunkten) {
  schreibe(pfad("restwerte.txt"), "Kachelwort-Restwerte 1\neinzeln ? 1 zwanzig\nende 1\n");
  ASSERT_EQ(finder::listen_einstellung_schreiben(finder::listen_einstellung_datei(spiele), {pfad("liste.txt")}),
            std::nullopt);
  f = std::make_unique<MainWindow>(&d);
  f->show();
  f->finder().starten(spiele, fs::path(), {}, pfad("restwerte.txt"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return f->finder().wortschatz() && !f->finder().baut(); }, kWarten));
  EXPECT_EQ(f->finder().restwerte(), nullptr);
  laden("laufendes_spiel.txt");
  auto* z = oeffnen();
  ASSERT_NE(z, nullptr);
  const auto soll =
      finder::gezeigte_vorschlaege(f->finder().wortschatz()->graph, finder::stellung_aus(f->stand()), {20, true});
  ASSERT_EQ(z->vorschlaege().size(), soll.size());
  for (std::size_t i = 0; i < soll.size(); ++i) EXPECT_EQ(z->vorschlaege()[i].v, soll[i]);
  auto* hinweis = finde<QLabel>(*z, "vorschlaege_hinweis");
  EXPECT_TRUE(hinweis->isVisible());
  EXPECT_EQ(hinweis->text().toStdString(), "Die Restwerte „" + pfad("restwerte.txt").string() +
                                               "“ sind beschädigt (Zeile 2): kein brauchbarer Wert; die Vorschläge "
                                               "sind nach Punkten geordnet.");
  EXPECT_TRUE(finde<QTableWidget>(*z, "vorschlaege")->isColumnHidden(3));
}

// While the bag is open tiles go only to the rack: the list stays, "Legen" waits and says why.
TEST_F(Zugvorschlaege, OffenesSaeckchenLegtNicht) {
  starten({pfad("liste.txt")});
  laden("laufendes_spiel.txt");
  auto* z = oeffnen();
  ASSERT_NE(z, nullptr);
  QTest::mouseClick(finde<QPushButton>(*f, "Command2"), Qt::LeftButton);
  auto* hinweis = finde<QLabel>(*z, "vorschlaege_hinweis");
  EXPECT_TRUE(hinweis->isVisible());
  EXPECT_EQ(hinweis->text(), QString::fromUtf8(kSaeckchenOffen));
  EXPECT_FALSE(finde<QPushButton>(*z, "Legen")->isEnabled());
  EXPECT_FALSE(z->vorschlaege().empty());
}

// A further list that is missing is named; the other lists still give their proposals.
TEST_F(Zugvorschlaege, FehlendeListeWirdGemeldetDieAnderenGelten) {
  starten({pfad("fehlt.txt"), pfad("liste.txt")});
  laden("laufendes_spiel.txt");
  auto* z = oeffnen();
  ASSERT_NE(z, nullptr);
  auto* meldungen = finde<QLabel>(*z, "listen_meldungen");
  EXPECT_TRUE(meldungen->isVisible());
  EXPECT_LE(meldungen->text().count('\n'), 1) << meldungen->text().toStdString();
  EXPECT_TRUE(details(z).contains("fehlt.txt")) << details(z).toStdString();
  EXPECT_FALSE(z->vorschlaege().empty());
  EXPECT_EQ(finde<QLabel>(*z, "listen_zusammenfassung")->text(),
            QStringLiteral("%1 verschiedene Wörter aus 1 Liste").arg(std::size(kWoerter)));
}

// The section "Wortlisten": lists added and removed are stored in wortlisten.txt, the count in vorschlaege.ini,
// optionen.ini keeps its twelve lines, and the window follows.
TEST_F(Zugvorschlaege, OptionenWortlistenUndAnzahl) {
  starten({});
  laden("laufendes_spiel.txt");
  auto* z = oeffnen();
  ASSERT_NE(z, nullptr);
  EXPECT_TRUE(z->vorschlaege().empty());
  EXPECT_TRUE(finde<QLabel>(*z, "vorschlaege_hinweis")->text().startsWith("Keine Wortliste enthält"));

  finde<QAction>(*f, "mnu_optionen")->trigger();
  auto* abschnitt = finde<ui::WortlistenAbschnitt>(*f, "Wortlisten");
  ASSERT_NE(abschnitt, nullptr);
  EXPECT_TRUE(abschnitt->isVisible());
  EXPECT_EQ(abschnitt->title(), "Wortlisten");
  auto* listen = finde<QListWidget>(*abschnitt, "aktive_listen");
  EXPECT_EQ(listen->count(), 1);  // the player's own list, not yet saved
  abschnitt->hinzufuegen(QString::fromStdString(pfad("liste.txt").string()));
  EXPECT_EQ(finder::listen_einstellung_lesen(finder::listen_einstellung_datei(spiele)).weitere,
            std::vector<fs::path>{pfad("liste.txt")});
  ASSERT_TRUE(QTest::qWaitFor([&] { return bereit(z) && !z->vorschlaege().empty(); }, kWarten));
  EXPECT_EQ(listen->count(), 2);
  EXPECT_TRUE(listen->item(1)->text().contains("liste.txt")) << listen->item(1)->text().toStdString();

  auto* anzahl = finde<QSpinBox>(*abschnitt, "vorschlaege_anzahl");
  EXPECT_EQ(anzahl->value(), 20);
  anzahl->setValue(3);
  ASSERT_TRUE(QTest::qWaitFor([&] { return z->aktuell() && z->vorschlaege().size() == 3; }, kWarten));
  EXPECT_EQ(zeilen(spiele / "vorschlaege.ini"), (std::vector<std::string>{"3", "jedes_wort_einmal=ja", "ordnung=gleichwert"}));
  EXPECT_EQ(finde<QTableWidget>(*z, "vorschlaege")->rowCount(), 3);
  EXPECT_EQ(z->vorschlaege(), erwartet(3));

  listen->setCurrentRow(0);
  EXPECT_FALSE(finde<QPushButton>(*abschnitt, "Entfernen")->isEnabled());  // the player's own list stays
  listen->setCurrentRow(1);
  QTest::mouseClick(finde<QPushButton>(*abschnitt, "Entfernen"), Qt::LeftButton);
  EXPECT_TRUE(finder::listen_einstellung_lesen(finder::listen_einstellung_datei(spiele)).weitere.empty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return bereit(z) && z->vorschlaege().empty(); }, kWarten));
  EXPECT_EQ(listen->count(), 1);
  EXPECT_FALSE(fs::exists("optionen.ini"));  // nothing written beside the tests
}

// A list whose name is no UTF-8 (a Latin-1 name) and one whose name looks like HTML: the program starts, "Optionen"
// opens, and names and messages are shown as they are, never rendered.
TEST_F(Zugvorschlaege, SeltsameListennamenImFenster) {
  const fs::path latin1 = pfad("w\xF6rter.txt");
  const fs::path html = pfad("<h1 style='color:red'>rot</h1>.txt");
  std::ofstream(latin1, std::ios::binary) << "Satz\n";
  starten({latin1, html});
  EXPECT_TRUE(f->finder().wortschatz()->graph.enthaelt("SATZ"));
  laden("laufendes_spiel.txt");
  auto* z = oeffnen();
  ASSERT_NE(z, nullptr);
  finde<QAction>(*f, "mnu_optionen")->trigger();
  auto* abschnitt = finde<ui::WortlistenAbschnitt>(*f, "Wortlisten");
  ASSERT_NE(abschnitt, nullptr);
  EXPECT_EQ(finde<QListWidget>(*abschnitt, "aktive_listen")->count(), 3);
  const QString text = "<h1 style='color:red'>rot</h1>.txt“ gibt es nicht";
  auto* meldungen = finde<QLabel>(*abschnitt, "listen_meldungen");
  EXPECT_EQ(meldungen->textFormat(), Qt::PlainText);
  EXPECT_TRUE(meldungen->text().contains(text)) << meldungen->text().toStdString();
  // The proposals show two lines of it, cut to their width, and the whole in the details.
  EXPECT_EQ(finde<QLabel>(*z, "listen_meldungen")->textFormat(), Qt::PlainText);
  EXPECT_TRUE(details(z).contains(text)) << details(z).toStdString();
}

// Lists changed while the vocabulary is still being built: the running build gives way, and what comes out is the
// vocabulary of the lists as they are now.
TEST_F(Zugvorschlaege, ListenGeaendertWaehrendDesAufbaus) {
  std::ofstream(pfad("extra.txt"), std::ios::binary) << "quarkig\n";
  ui::FinderDienst dienst;
  int neue_wortschaetze = 0;
  QObject::connect(&dienst, &ui::FinderDienst::wortschatz_neu, [&] { ++neue_wortschaetze; });
  dienst.starten(spiele, fs::path());
  ASSERT_TRUE(dienst.baut());  // its result can only arrive through the event loop
  EXPECT_EQ(dienst.weitere_setzen({pfad("liste.txt"), pfad("extra.txt")}), std::nullopt);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dienst.baut() && dienst.wortschatz(); }, kWarten));
  EXPECT_TRUE(dienst.wortschatz()->graph.enthaelt("QUARKIG"));
  EXPECT_TRUE(dienst.wortschatz()->graph.enthaelt("SATZ"));
  EXPECT_EQ(dienst.wortschatz()->bericht.gelesene_listen(), 2u);
  EXPECT_EQ(finder::listen_einstellung_lesen(finder::listen_einstellung_datei(spiele)).weitere,
            (std::vector<fs::path>{pfad("liste.txt"), pfad("extra.txt")}));
  EXPECT_GE(neue_wortschaetze, 1);
}

// Saving the player's own list builds the vocabulary again: a word added there is no longer marked.
TEST_F(Zugvorschlaege, EigeneListeGespeichertWirktOhneNeustart) {
  starten({pfad("liste.txt")});
  laden("laufendes_spiel.txt");
  EXPECT_TRUE(wortpunkte().contains("(nicht in den Wortlisten)"));
  std::ofstream(spiele / "mein_wörterbuch.txt", std::ios::binary) << "RSEE\r\n";
  ASSERT_TRUE(QTest::qWaitFor([&] { return !wortpunkte().contains("nicht in den Wortlisten"); }, kWarten))
      << wortpunkte().toStdString();
}

}  // namespace
}  // namespace kw::test
