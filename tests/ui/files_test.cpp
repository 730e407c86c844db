// Saving and loading through the window's panels, start-up and the close box.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "fake_dialogs.h"
#include "window_helpers.h"
#include "files/file_panel.h"
#include "files/game_file.h"
#include "temp_dir.h"

namespace kw::test {
namespace {

namespace fs = std::filesystem;
using ui::DateiPanel;
using ui::MainWindow;

// Fixture for the file tests: each test gets a fresh MainWindow started on an empty "Spiele"
// directory inside the test's temporary directory, with FakeDialoge d answering its questions and
// recording its messages.
class FensterDateien : public MitVerzeichnis {
 protected:
  void SetUp() override {
    // The base SetUp runs first so that pfad() has a directory to point into, and "Spiele" is
    // created before starten, which writes optionen.ini there, as the first test checks.
    MitVerzeichnis::SetUp();
    spiele = pfad("Spiele");
    fs::create_directories(spiele);
    fenster = std::make_unique<MainWindow>(&d);
    fenster->show();
    fenster->starten(spiele);
  }

  void klick(const char* name) { QTest::mouseClick(finde<QPushButton>(*fenster, QString::fromUtf8(name)), Qt::LeftButton); }
  // Index 0 is the save panel that Command4 opens and index 1 is the load panel that l_Command
  // opens; both are found by object name.
  DateiPanel* panel(int i) { return finde<DateiPanel>(*fenster, QStringLiteral("laden_speichern(%1)").arg(i)); }
  QString text(const QString& name) { return finde<QLineEdit>(*fenster, name)->text(); }

  // A trial on the board, as a player lays it from a loaded game.
  void spiel_auf_dem_brett() {
    // Loads the test file straight into the state without going through a panel. Clearing
    // brett_gesichert then marks the board as unsaved, so "neu" and closing ask the save question.
    // aktualisieren makes the widgets show the state.
    ASSERT_EQ(laden_Click(fenster->stand(), std::string(KW_TESTDATEN) + "/laufendes_spiel.txt", "x").art,
              Laden::Art::geladen);
    fenster->stand().brett_gesichert = false;
    fenster->aktualisieren();
  }

  // Members are destroyed in reverse order, so the window, which holds &d, is gone before d.
  FakeDialoge d;
  fs::path spiele;
  std::unique_ptr<MainWindow> fenster;
};

TEST_F(FensterDateien, SpeichernNeuesSpielUndLadenGebenDasselbeSpiel) {
  EXPECT_TRUE(fs::exists(spiele / "optionen.ini"));
  spiel_auf_dem_brett();
  // A copy, so it can be compared after the board has been cleared and reloaded.
  const Spielstand vorher = fenster->stand();

  klick("Command4");
  ASSERT_TRUE(panel(0)->isVisible());
  auto* name = finde<QLineEdit>(*panel(0), "Datei(0)");
  name->clear();
  // The name is typed with an umlaut. The full-path label follows the typed text and adds ".txt",
  // and u8path keeps the Ä as UTF-8 in the expected path.
  QTest::keyClicks(name, QStringLiteral("Spiel mit Ä"));
  EXPECT_EQ(finde<QLabel>(*panel(0), "file_komplett(0)")->text(),
            ui::qpfad(spiele / fs::u8path("Spiel mit Ä.txt")));
  klick("speichern");
  // No message means the save succeeded; the panel then closes and the caption takes the game's
  // name.
  EXPECT_TRUE(d.meldungen.empty());
  EXPECT_FALSE(panel(0)->isVisible());
  ASSERT_TRUE(fs::exists(spiele / fs::u8path("Spiel mit Ä.txt")));
  EXPECT_TRUE(fenster->windowTitle().endsWith("Spiel: Spiel mit Ä"));

  klick("neu");  // saved: no question
  EXPECT_TRUE(d.fragen.empty());
  // Square 130 holds a tile in the loaded game, so an empty square 130 shows the new game really
  // cleared the board.
  EXPECT_FALSE(fenster->stand().a[130].hat_bild());

  klick("l_Command");
  ASSERT_TRUE(panel(1)->isVisible());
  // Emitting the signal stands in for a click in the list without waiting for its rows. The name
  // field shows the file name without ".txt".
  emit panel(1)->datei_geklickt(QStringLiteral("Spiel mit Ä.txt"));
  EXPECT_EQ(text("Datei(1)"), "Spiel mit Ä");
  klick("laden");
  EXPECT_TRUE(d.meldungen.empty());
  EXPECT_FALSE(panel(1)->isVisible());
  const Spielstand& nachher = fenster->stand();
  // Compares each board square, all 8 rack slots and every tile's record, then the laid log, the
  // result list and the points shown.
  for (int n = 1; n <= kFelder; ++n) EXPECT_EQ(nachher.a[n].satz, vorher.a[n].satz) << n;
  for (int i = 0; i < 8; ++i) EXPECT_EQ(nachher.bb[i].satz, vorher.bb[i].satz) << i;
  for (int i = 1; i <= kSteine; ++i) EXPECT_EQ(nachher.s[i].satz, vorher.s[i].satz) << i;
  EXPECT_EQ(nachher.gelegt, vorher.gelegt);
  EXPECT_EQ(nachher.Ergebnisliste, vorher.Ergebnisliste);
  EXPECT_EQ(text("punkte"), QString::number(vorher.punkte));
  EXPECT_TRUE(fenster->windowTitle().endsWith("Spiel: Spiel mit Ä"));
}

TEST_F(FensterDateien, AbgeschnitteneDateiAendertNichtsAmBildschirm) {
  spiel_auf_dem_brett();
  std::ifstream ganz(std::string(KW_TESTDATEN) + "/laufendes_spiel.txt", std::ios::binary);
  const std::string inhalt_ganz((std::istreambuf_iterator<char>(ganz)), std::istreambuf_iterator<char>());
  // Only the first half of the good file's bytes is written, so the game in it is cut off
  // mid-record.
  schreibe(spiele / "kaputt.txt", inhalt_ganz.substr(0, inhalt_ganz.size() / 2));
  // Counts as saved, as after a save, so the only dialog expected is the load's error message.
  fenster->stand().brett_gesichert = true;
  const Spielstand vorher = fenster->stand();
  const QString titel = fenster->windowTitle();

  klick("l_Command");
  emit panel(1)->datei_geklickt(QStringLiteral("kaputt.txt"));
  klick("laden");
  // Exactly one message, and it names the file; the board, the list and the caption stay as they
  // were.
  ASSERT_EQ(d.meldungen.size(), 1u);
  EXPECT_NE(d.meldungen[0].find("kaputt.txt"), std::string::npos) << d.meldungen[0];
  for (int n = 1; n <= kFelder; ++n) EXPECT_EQ(fenster->stand().a[n].satz, vorher.a[n].satz) << n;
  EXPECT_EQ(fenster->stand().Ergebnisliste, vorher.Ergebnisliste);
  EXPECT_EQ(fenster->windowTitle(), titel);
}

// A damaged file clicked in the list and refused: name, both full paths and the highlight go back to the current
// game together, so "laden" loads the file the panel shows.
TEST_F(FensterDateien, NachAbgelehntemLadenStimmenNamePfadeUndMarkierungUeberein) {
  spiel_auf_dem_brett();
  fenster->stand().brett_gesichert = true;
  // spielstand_schreiben returns nullopt on success, so gut.txt is a complete game.
  ASSERT_EQ(spielstand_schreiben(fenster->stand(), spiele / "gut.txt"), std::nullopt);
  std::ifstream ganz(std::string(KW_TESTDATEN) + "/laufendes_spiel.txt", std::ios::binary);
  const std::string inhalt_ganz((std::istreambuf_iterator<char>(ganz)), std::istreambuf_iterator<char>());
  schreibe(spiele / "kaputt.txt", inhalt_ganz.substr(0, inhalt_ganz.size() / 3));

  auto* liste = finde<QListView>(*panel(1), "File(1)");
  // The list's rows may appear only after a while, so qWaitFor polls for up to 30000 ms for the
  // row with this name (the last match wins). The mouse click then lands on the centre of that row
  // in the viewport, as a real click would.
  const auto klick_auf = [&](const QString& name) {
    QModelIndex k;
    const bool da = QTest::qWaitFor([&] {
      for (int r = 0; r < liste->model()->rowCount(liste->rootIndex()); ++r) {
        const QModelIndex i = liste->model()->index(r, 0, liste->rootIndex());
        if (i.data().toString() == name) k = i;
      }
      return k.isValid();
    }, 30000);
    ASSERT_TRUE(da) << name.toStdString();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(k).center());
  };
  // The selected names, joined with commas, e.g. "gut.txt".
  const auto markiert = [&] {
    QStringList namen;
    for (const QModelIndex& i : liste->selectionModel()->selectedIndexes()) namen << i.data().toString();
    return namen.join(',').toStdString();
  };

  // gut.txt is loaded first so that it is the current game the panel must fall back to.
  klick("l_Command");
  klick_auf(QStringLiteral("gut.txt"));
  klick("laden");
  ASSERT_TRUE(d.meldungen.empty());

  klick("l_Command");
  klick_auf(QStringLiteral("kaputt.txt"));
  EXPECT_EQ(text("Datei(1)"), "kaputt");
  EXPECT_EQ(markiert(), "kaputt.txt");
  klick("laden");
  // The refused load leaves the load panel open. Its name field, full-path label and highlight all
  // go back to gut, and the save panel's path does not take up the refused file either.
  ASSERT_EQ(d.meldungen.size(), 1u);
  EXPECT_TRUE(panel(1)->isVisible());
  EXPECT_EQ(text("Datei(1)"), "gut");
  const QString gut = ui::qpfad(spiele / "gut.txt");
  EXPECT_EQ(finde<QLabel>(*panel(1), "file_komplett(1)")->text(), gut);
  EXPECT_NE(finde<QLabel>(*panel(0), "file_komplett(0)")->text(), ui::qpfad(spiele / "kaputt.txt"));
  EXPECT_EQ(markiert(), "gut.txt");
}

TEST_F(FensterDateien, ListeZeigtDieSpieleUndDoppelklickSpeichertUnterDerDatei) {
  // These files share the directory with the games but must not be listed. The char8_t cast makes
  // the path read the bytes as UTF-8, so "ö" reaches the file system intact.
  for (const char* eigen : {"wortlisten.txt", "mein_wörterbuch.txt", "vorschlaege.ini", "wortgraph.bin"}) {
    std::ofstream(spiele / fs::path(reinterpret_cast<const char8_t*>(eigen))) << "eigen";
  }
  std::ofstream(spiele / "alt.txt") << "alt";
  spiel_auf_dem_brett();
  klick("Command4");
  auto* liste = finde<QListView>(*panel(0), "File(0)");
  const auto namen = [&] {
    QStringList n;
    const QModelIndex wurzel = liste->rootIndex();
    for (int z = 0; z < liste->model()->rowCount(wurzel); ++z) {
      n << liste->model()->index(z, 0, wurzel).data().toString();
    }
    n.sort();
    return n;
  };
  // The list is filled with a delay, so the comparison is retried for up to 10 s; only alt.txt may
  // show.
  QTRY_COMPARE_WITH_TIMEOUT(namen(), QStringList({"alt.txt"}), 10000);

  // A name typed with its ".txt" is saved under that name.
  auto* name = finde<QLineEdit>(*panel(0), "Datei(0)");
  name->clear();
  QTest::keyClicks(name, "laufendes_spiel.txt");
  const auto liste_vorher = fenster->stand().Ergebnisliste;
  // Return saves under the name as typed, without a second ".txt".
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_TRUE(fs::exists(spiele / "laufendes_spiel.txt"));
  EXPECT_TRUE(d.meldungen.empty());
  EXPECT_EQ(fenster->stand().Ergebnisliste, liste_vorher);  // the Enter went no further than the panel

  // A double click on a file saves under it after the overwrite question.
  fenster->stand().brett_gesichert = false;
  klick("Command4");
  QTRY_COMPARE_WITH_TIMEOUT(namen(), QStringList({"alt.txt", "laufendes_spiel.txt"}), 10000);
  const QModelIndex alt = liste->model()->index(0, 0, liste->rootIndex());
  // The row must lie inside the visible viewport before it is clicked, or the click would miss it.
  QTRY_VERIFY_WITH_TIMEOUT(liste->viewport()->rect().contains(liste->visualRect(alt)), 10000);
  // The one queued answer says yes to the overwrite question.
  d.antworten = {true};
  // As a mouse sends it: a click, then the second press that makes it a double click.
  const QPoint mitte = liste->visualRect(alt).center();
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mitte);
  QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, mitte);
  ASSERT_EQ(d.fragen.size(), 1u);
  EXPECT_EQ(d.fragen[0].text, "die Datei exisiert schon, soll sie überschrieben werden");
  // alt.txt now holds the saved game, while wortlisten.txt, which is not a game, keeps its
  // content.
  EXPECT_NE(inhalt(spiele / "alt.txt"), "alt");
  EXPECT_FALSE(panel(0)->isVisible());
  EXPECT_EQ(inhalt(spiele / "wortlisten.txt"), "eigen");
}

// Answering yes to the close question saves to "(aktuell).txt"; answering no lets "Ende"
// (Command7) close the window without writing it.
TEST_F(FensterDateien, SchliessfeldSpeichertAlsAktuellOderNicht) {
  spiel_auf_dem_brett();
  d.antworten = {true};  // "Sollte das derzeitige Brett noch gesichert werden?"
  EXPECT_TRUE(fenster->close());
  ASSERT_EQ(d.fragen.size(), 1u);
  EXPECT_EQ(d.fragen[0].text, "Sollte das derzeitige Brett noch gesichert werden?");
  EXPECT_TRUE(fs::exists(spiele / "(aktuell).txt"));

  fs::remove(spiele / "(aktuell).txt");
  // Replacing the pointer destroys the closed window and gives a fresh one on the same directory.
  fenster = std::make_unique<MainWindow>(&d);
  fenster->starten(spiele);
  fenster->show();
  spiel_auf_dem_brett();
  d.antworten = {false};
  klick("Command7");
  EXPECT_FALSE(fenster->isVisible());
  EXPECT_FALSE(fs::exists(spiele / "(aktuell).txt"));
}

}  // namespace
}  // namespace kw::test
