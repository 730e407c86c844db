/*
 * Drives the dictionary window with Qt Test in a temporary directory. SetUp writes a word file and
 * gives the game state four result entries, and each test then builds and opens the window.
 * Command1 takes the result words into the list, Text1 and Text2 narrow only the view, and
 * Command2 saves the whole list and hides the window. The second test blocks the save and checks
 * that the window keeps its changes.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "window_helpers.h"
#include "lists/text_list.h"
#include "temp_dir.h"
#include "windows/dictionary_window.h"

namespace kw::test {
namespace {

// A result entry: score in four characters, the word padded to 15, first and last square.
std::string eintrag(int punkte, const std::string& wort) {
  // The score is padded to three places and the word to 15 bytes, so punkte must stay below 1000
  // and wort must be at most 15 bytes long. For example, eintrag(9, "\xF6LEN") gives "  9 ", then
  // the four word bytes, 11 spaces and "H8 - H12".
  std::string p = std::to_string(punkte);
  return std::string(3 - p.size(), ' ') + p + " " + wort + std::string(15 - wort.size(), ' ') + "H8 - H12";
}

class WoerterbuchFensterTest : public MitVerzeichnis {
 protected:
  void SetUp() override {
    MitVerzeichnis::SetUp();
    // The word file starts with HAUS and ÄPFEL, stored as CP1252 bytes.
    schreibe_zeilen(woerterbuch_datei(dir_), {"HAUS", "\xC4PFEL"});
    // HAUS repeats a saved word and ÖLEN is given in lower case, so the take-in has to drop the
    // duplicate and upper-case the word.
    st.Ergebnisliste = {eintrag(20, "BAUM"), eintrag(12, "HAUS"), eintrag(9, "\xF6LEN"), eintrag(7, "QUARK")};
  }
  std::vector<std::string> ansicht() const {
    std::vector<std::string> w;
    auto* l = finde<QListWidget>(*f, "List1");
    for (int i = 0; i < l->count(); ++i) w.push_back(l->item(i)->text().toStdString());
    return w;
  }
  QPushButton* knopf(const char* name) const { return finde<QPushButton>(*f, name); }

  Spielstand st;
  std::unique_ptr<ui::WoerterbuchFenster> f = nullptr;
};

TEST_F(WoerterbuchFensterTest, NimmtWoerterAufFiltertUndSpeichert) {
  f = std::make_unique<ui::WoerterbuchFenster>(st, dir_);
  f->oeffnen();
  EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Mein Wörterbuch"));
  EXPECT_EQ(ansicht(), (std::vector<std::string>{"HAUS", "ÄPFEL"}));
  EXPECT_TRUE(knopf("Command1")->isEnabled());
  EXPECT_FALSE(knopf("Command2")->isEnabled());
  EXPECT_TRUE(finde<QListWidget>(*f, "List1")->font().fixedPitch());

  QTest::mouseClick(knopf("Command1"), Qt::LeftButton);
  // The words sort by byte value, so ÄPFEL (0xC4) and ÖLEN (0xD6) come after QUARK.
  EXPECT_EQ(ansicht(), (std::vector<std::string>{"BAUM", "HAUS", "QUARK", "ÄPFEL", "ÖLEN"}));
  EXPECT_FALSE(knopf("Command1")->isEnabled());
  EXPECT_TRUE(knopf("Command2")->isEnabled());

  auto* laenge = finde<QLineEdit>(*f, "Text1");
  laenge->clear();
  QTest::keyClicks(laenge, "5");
  EXPECT_TRUE(finde<QRadioButton>(*f, "Option1(1)")->isChecked());
  // Entering a length checks Option1(1) and keeps only the five-letter words.
  EXPECT_EQ(ansicht(), (std::vector<std::string>{"QUARK", "ÄPFEL"}));
  QTest::sendKeyEvent(QTest::Click, finde<QLineEdit>(*f, "Text2"), Qt::Key_Odiaeresis, QString::fromUtf8("ö"),
                      Qt::NoModifier);
  // The typed ö appears upper-cased, checks Option1(0) and filters the view by first letter.
  EXPECT_EQ(finde<QLineEdit>(*f, "Text2")->text(), QString::fromUtf8("Ö"));
  EXPECT_TRUE(finde<QRadioButton>(*f, "Option1(0)")->isChecked());
  EXPECT_EQ(ansicht(), (std::vector<std::string>{"ÖLEN"}));

  // The whole list is saved, though the view shows one word.
  QTest::mouseClick(knopf("Command2"), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(zeilen(woerterbuch_datei(dir_)),
            (std::vector<std::string>{"BAUM", "HAUS", "QUARK", "\xC4PFEL", "\xD6LEN"}));

  // Reopened in the same run: the list as it was left; the load panel frees the take-in again.
  f->oeffnen();
  // Both buttons stay disabled until aufnehmen_freigeben is called.
  EXPECT_EQ(ansicht(), (std::vector<std::string>{"ÖLEN"}));
  EXPECT_FALSE(knopf("Command1")->isEnabled());
  EXPECT_FALSE(knopf("Command2")->isEnabled());
  f->aufnehmen_freigeben();
  EXPECT_TRUE(knopf("Command1")->isEnabled());
}

TEST_F(WoerterbuchFensterTest, MisslungenesSpeichernMeldetEsUndBehaeltDieAenderungen) {
  f = std::make_unique<ui::WoerterbuchFenster>(st, dir_);
  f->oeffnen();
  QTest::mouseClick(knopf("Command1"), Qt::LeftButton);
  // Something in the way where the file belongs: it cannot be replaced.
  std::filesystem::remove(woerterbuch_datei(dir_));
  std::filesystem::create_directory(woerterbuch_datei(dir_));
  std::filesystem::create_directory(woerterbuch_datei(dir_) / "belegt");
  QString meldung;
  // Records the text of any message box and closes every dialog, so the test can go on past the
  // click.
  bei_dialog([&](QWidget* d) {
    if (auto* box = qobject_cast<QMessageBox*>(d)) meldung = box->text();
    d->close();
  });
  QTest::mouseClick(knopf("Command2"), Qt::LeftButton);
  EXPECT_FALSE(meldung.isEmpty());
  EXPECT_TRUE(f->isVisible());
  EXPECT_TRUE(knopf("Command2")->isEnabled());
  // All five words that were taken in are still in the list, and Command2 stays enabled so the
  // save can be tried again.
  EXPECT_EQ(ansicht().size(), 5u);
}

}  // namespace
}  // namespace kw::test
