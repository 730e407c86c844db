/*
 * Drives MainWindow through its named widgets and checks what it shows. A fake dialog object
 * answers questions and counts beeps, and bei_dialog handles the real modal dialogs. Small helpers
 * find line edits and buttons by object name, double-click a place, and load a test game straight
 * into the state before refreshing the window. The tests check the object names and captions, a
 * whole first move from bag to list, that fixed tiles refuse clicks and drops, the blank dialog
 * after a drag ends, the German question buttons, and the result list's context menus with the
 * clipboard.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "board/blank_dialog.h"
#include "board/place_widget.h"
#include "fake_dialogs.h"
#include "window_helpers.h"
#include "files/game_file.h"

namespace kw::test {
namespace {

using ui::MainWindow;

QString text_von(const QObject& f, const char* name) { return finde<QLineEdit>(f, QString::fromUtf8(name))->text(); }

void klick(const QObject& f, const char* name) {
  QTest::mouseClick(finde<QPushButton>(f, QString::fromUtf8(name)), Qt::LeftButton);
}

void doppelklick(MainWindow& f, Ort ort) { QTest::mouseDClick(f.platz_widget(ort), Qt::LeftButton); }

// ASSERT_EQ in this void helper ends only the helper, not the calling test. aktualisieren is
// needed so that the widgets show the loaded state.
void laden(MainWindow& f, const char* datei) {
  ASSERT_EQ(laden_Click(f.stand(), std::string(KW_TESTDATEN) + "/" + datei, "x").art, Laden::Art::geladen);
  f.aktualisieren();
}

// Returns the first action whose text matches exactly; if there is none, it records a failure and
// returns nullptr.
QAction* aktion(QMenu* menue, const QString& text) {
  for (QAction* a : menue->actions()) {
    if (a->text() == text) return a;
  }
  ADD_FAILURE() << text.toStdString();
  return nullptr;
}

TEST(Fenster, TraegtJedesSteuerelementUnterSeinemNamen) {
  FakeDialoge d;
  MainWindow f(&d);
  EXPECT_EQ(f.objectName(), "Kachelwort");
  // The whole caption is 66 characters, and only its start is checked literally.
  EXPECT_EQ(f.windowTitle().size(), 66);
  EXPECT_TRUE(f.windowTitle().startsWith("Kachelwort-Vavavizoza  V 2.5.1"));
  // Board squares a(1..225), rack slots bb(0..7) and bag tiles s(1..102) are found by name with
  // their index in parentheses.
  for (const char* name : {"a(1)", "a(113)", "a(225)", "bb(0)", "bb(7)", "s(1)", "s(12)", "s(102)", "Label1(0)",
                           "Label1(29)", "punkte", "Top_5", "Top_10", "Top_20", "Text2", "Check1", "gelegt",
                           "ergebnis_sortiert", "Spielsituation", "Saeckchen", "Punkte", "Baenkchen"}) {
    EXPECT_NE(f.findChild<QWidget*>(QString::fromUtf8(name)), nullptr) << name;
  }
  // Each button's object name paired with the caption it must show.
  const std::pair<const char*, const char*> knoepfe[] = {
      {"neu", "Neues Spiel"}, {"Command9", "Buchstaben ziehen"}, {"Command2", "Säckchen zeigen"},
      {"Command5", "Spielsituation legen"}, {"Command3", "Buchstaben auf Brett fixieren"},
      {"Command1", "Aufräumen"}, {"Command6", "Wort in Top-Liste übernehmen"}, {"Command10", "Liste bereinigen"},
      {"Command12", "Spiel speichern"}, {"Command4", "Spiel speichern unter"}, {"l_Command", "Spielstand laden"},
      {"Command8", "Hardcopy"}, {"Command11", "Mein Wörter-buch"}, {"Command7", "Ende"}};
  for (const auto& [name, text] : knoepfe) {
    auto* k = finde<QPushButton>(f, QString::fromUtf8(name));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->text(), QString::fromUtf8(text));
  }
  EXPECT_EQ(finde<QLabel>(f, "Label1(7)")->text(), "8");
  EXPECT_EQ(finde<QLabel>(f, "Label1(22)")->text(), "H");
  EXPECT_EQ(finde<QLabel>(f, "Spielsituation")->text(), "Eine  Spielsituation darf  gelegt werden");
  // popup(1) holds the actions for one word and popup(2) the actions for the whole list, in this
  // order.
  QStringList popup1, popup2;
  for (QAction* a : f.popup(1)->actions()) popup1 << a->text();
  for (QAction* a : f.popup(2)->actions()) popup2 << a->text();
  EXPECT_EQ(popup1, QStringList({"Wort legen", "Wort in die Zwischenablage", "Wort löschen"}));
  EXPECT_EQ(popup2, QStringList({"Top 5 in die Zwischenablage", "Top 10 in die Zwischenablage",
                                 "alle in die Zwischenablege", "Liste löschen"}));
}

// Dealing seven tiles from the bag, laying HAUS on H8 and taking it into the list, all through the window.
TEST(Fenster, ZugVomSaeckchenUeberDieBankAufsBrett) {
  FakeDialoge d;
  MainWindow f(&d);
  f.show();
  klick(f, "Command2");
  EXPECT_TRUE(finde(f, "Saeckchen")->isVisible());
  EXPECT_FALSE(finde(f, "Punkte")->isVisible());
  EXPECT_EQ(finde<QPushButton>(f, "Command2")->text(), "Säckchen verbergen");
  // H A U S E N T: the first move counts only with seven tiles drawn.
  for (int stein : {34, 1, 87, 74, 14, 54, 81}) doppelklick(f, Ort::sack(stein));
  EXPECT_FALSE(f.stand().s[34].hat_bild());
  klick(f, "Command2");
  EXPECT_TRUE(finde(f, "Punkte")->isVisible());
  // Closing the bag after seven tiles are drawn puts the board in move mode.
  ASSERT_TRUE(f.stand().zugmodus);

  for (int i = 0; i < 4; ++i) ziehen(f, Ort::bank(i), Ort::brett(113 + i));
  EXPECT_EQ(text_von(f, "punkte"), "10");  // (2 + 1 + 1 + 1) x 2
  // The fake records each beep, and the sum counts one per laid tile.
  EXPECT_EQ(d.piepsumme(), 4);             // one beep per laid tile

  klick(f, "Command6");
  auto* liste = finde<QListWidget>(f, "ergebnis_sortiert");
  ASSERT_EQ(liste->count(), 1);
  // The points are padded with a leading space, followed by the word and its squares from first to
  // last.
  EXPECT_EQ(liste->item(0)->text(), " 10 HAUS H8 - H11");

  // A double click on the S sends it back to the first free rack slot, bb(0). The word HAU then
  // scores (2 + 1 + 1) × 2 = 8.
  doppelklick(f, Ort::brett(116));
  EXPECT_EQ(text_von(f, "punkte"), "8");
  EXPECT_TRUE(f.stand().bb[0].hat_bild());

  // The click at (5, 5) hits the check box itself. It shows the log, which holds three lines.
  QTest::mouseClick(finde<QCheckBox>(f, "Check1"), Qt::LeftButton, {}, QPoint(5, 5));
  auto* gelegt = finde<QListWidget>(f, "gelegt");
  EXPECT_TRUE(gelegt->isVisible());
  EXPECT_EQ(gelegt->count(), 3);
  EXPECT_EQ(gelegt->item(0)->text(), "+113 H02 M 1 2 034");
}

// A click on a laid tile drops it back where it was; a drop on a fixed tile changes nothing, wherever it came from.
TEST(Fenster, KlickUndAbwurfAufFesteSteineAendernNichts) {
  FakeDialoge d;
  MainWindow f(&d);
  f.show();
  laden(f, "laufendes_spiel.txt");
  d.antworten = {false};  // open and close the bag without fixing: the board is in move mode
  klick(f, "Command2");
  klick(f, "Command2");
  const std::string punkte = text_von(f, "punkte").toStdString();
  const auto gelegt = f.stand().gelegt;
  ASSERT_NE(punkte, "0");

  // Square 130 holds a fixed tile in the loaded game, so the click neither lifts it nor changes
  // the points or the log.
  QTest::mouseClick(f.platz_widget(Ort::brett(130)), Qt::LeftButton);
  EXPECT_EQ(text_von(f, "punkte").toStdString(), punkte);
  EXPECT_EQ(f.stand().gelegt, gelegt);

  const auto vorher = f.stand().a;
  ziehen(f, Ort::bank(0), Ort::brett(113));
  // Both drops land on square 113, which is fixed; each is refused with a beep of 1. The drag that
  // ends outside every place adds no beep, which is why exactly {1, 1} is expected.
  ziehen(f, Ort::brett(130), Ort::brett(113));
  f.druecken(Ort::brett(145));  // a drag that ends outside every place
  f.ziehen_beginnt(Ort::brett(145));
  f.ziehen_beendet(Ort::brett(145));
  EXPECT_EQ(d.pieptoene, (std::vector<int>{1, 1}));
  for (int n = 1; n <= kFelder; ++n) EXPECT_EQ(f.stand().a[n].satz, vorher[n].satz) << n;
  EXPECT_EQ(f.stand().gelegt, gelegt);
  EXPECT_EQ(text_von(f, "punkte").toStdString(), punkte);
}

// The blank dialog opens only after the drag has ended, and comes back until it has a letter; the question boxes
// answer "Ja"/"Nein".
TEST(Fenster, BlankoDialogNachDemZiehenUndDeutscheKnoepfe) {
  // Without a fake, the real dialogs open, so bei_dialog must answer them.
  MainWindow f;
  f.show();
  klick(f, "Command2");
  doppelklick(f, Ort::sack(101));
  klick(f, "Command2");

  int dialoge = 0;
  bool offen_waehrend_des_ziehens = false;
  // The first answer, "ß", is refused and the dialog comes back, so the handler registers itself
  // again before clicking OK. The second opening gets "E", making two dialogs in all.
  std::function<void(QWidget*)> antworte = [&](QWidget* w) {
    auto* dialog = qobject_cast<ui::BlankoDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Blanko-Ersatz");
    auto* feld = finde<QLineEdit>(*dialog, "Text1(0)");
    feld->setText(++dialoge == 1 ? QStringLiteral("ß") : QStringLiteral("E"));
    if (dialoge == 1) bei_dialog(antworte);
    QTest::mouseClick(finde<QPushButton>(*dialog, "ok"), Qt::LeftButton);
  };
  // The drag is driven step by step. After the drop and pending events, no modal dialog is open
  // yet; it opens inside ziehen_beendet, so its handler must be registered before that call.
  ASSERT_TRUE(f.druecken(Ort::bank(0)));
  f.ziehen_beginnt(Ort::bank(0));
  f.abgelegt(Ort::brett(113), Ort::bank(0));
  QApplication::processEvents();
  offen_waehrend_des_ziehens = QApplication::activeModalWidget() != nullptr;
  bei_dialog(antworte);
  f.ziehen_beendet(Ort::bank(0));
  EXPECT_FALSE(offen_waehrend_des_ziehens);
  EXPECT_EQ(dialoge, 2);
  EXPECT_EQ(f.stand().a[113].satz.str(), "113 e00 M 1 2 101");
  // The blank keeps its own image kind but carries the chosen letter.
  EXPECT_EQ(f.stand().a[113].bild, Bild::blanko(5));

  // The save question: Esc is "Abbrechen" and leaves the board; "Nein" lets the new game go on.
  QStringList knoepfe;
  QString titel;
  bei_dialog([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    titel = box->windowTitle();
    for (QAbstractButton* k : box->buttons()) knoepfe << k->text().remove('&');
    // On this three-button box, Esc acts as "Abbrechen": the new game does not start, and the
    // board keeps its tile and stays unsaved.
    QTest::keyClick(box, Qt::Key_Escape);
  });
  klick(f, "neu");
  EXPECT_EQ(titel, "A C H T U N G !!!");
  knoepfe.sort();
  EXPECT_EQ(knoepfe, QStringList({"Abbrechen", "Ja", "Nein"}));
  EXPECT_TRUE(f.stand().a[113].hat_bild());
  EXPECT_FALSE(f.stand().brett_gesichert);
  // "Nein" discards the unsaved board, and the new game clears square 113.
  bei_dialog([&](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::No)->click(); });
  klick(f, "neu");
  EXPECT_FALSE(f.stand().a[113].hat_bild());
}

TEST(Fenster, KontextmenuesDerErgebnislisteUndZwischenablage) {
  FakeDialoge d;
  MainWindow f(&d);
  f.show();
  laden(f, "laufendes_spiel.txt");
  auto* liste = finde<QListWidget>(f, "ergebnis_sortiert");
  // The loaded game brings three words into the result list.
  ASSERT_EQ(liste->count(), 3);
  const QPoint zeile_2 = liste->visualItemRect(liste->item(1)).center();

  // A left press on the second row selects it (auswahl 1) and opens the word menu.
  QTest::mousePress(liste->viewport(), Qt::LeftButton, {}, zeile_2);
  EXPECT_EQ(f.stand().auswahl, 1);
  EXPECT_TRUE(f.popup(1)->isVisible());
  aktion(f.popup(1), "Wort in die Zwischenablage")->trigger();
  f.popup(1)->close();
  EXPECT_EQ(QApplication::clipboard()->text(), " 14 RÖSTE H8 - H12");

  // A right press opens the list menu instead. "alle" copies every row sorted by points, highest
  // first: a newline comes first and each row ends with a newline.
  QTest::mousePress(liste->viewport(), Qt::RightButton, {}, zeile_2);
  EXPECT_TRUE(f.popup(2)->isVisible());
  aktion(f.popup(2), "alle in die Zwischenablege")->trigger();
  f.popup(2)->close();
  EXPECT_EQ(QApplication::clipboard()->text(), "\n 21 QUARK J1 - J5\n 14 RÖSTE H8 - H12\n  7 BÄR A1 - A3\n");

  // "Liste löschen" empties the whole list.
  aktion(f.popup(2), "Liste löschen")->trigger();
  EXPECT_EQ(liste->count(), 0);

  // A middle press opens neither menu.
  QTest::mousePress(liste->viewport(), Qt::MiddleButton, {}, zeile_2);
  EXPECT_FALSE(f.popup(1)->isVisible());
  EXPECT_FALSE(f.popup(2)->isVisible());
}

}  // namespace
}  // namespace kw::test
