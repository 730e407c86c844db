// The help window, the information window and the printouts, printed to PDF files without a dialog.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#include "commands/keyboard_laying.h"
#include "fake_dialogs.h"
#include "window_helpers.h"
#include "files/game_file.h"
#include "files/help_text.h"
#include "temp_dir.h"
#include "windows/printing.h"
#include "windows/help_window.h"
#include "windows/info_window.h"

namespace kw::test {
namespace {

using DruckTest = MitVerzeichnis;

// This printer writes a high-resolution PDF to the given file, so no print dialog or device is
// needed.
std::unique_ptr<QPrinter> pdf_drucker(const std::filesystem::path& datei) {
  auto d = std::make_unique<QPrinter>(QPrinter::HighResolution);
  d->setOutputFormat(QPrinter::PdfFormat);
  d->setOutputFileName(QString::fromStdString(datei.string()));
  return d;
}

// Asks the shell whether pdftotext can be found; any non-zero status counts as absent.
bool pdftotext_da() { return std::system("command -v pdftotext >/dev/null 2>&1") == 0; }

// Runs pdftotext with -layout and gathers its standard output in 4096-byte reads until fread
// returns 0. If popen fails, the text stays empty.
std::string pdf_text(const std::filesystem::path& datei) {
  std::string text;
  const std::string befehl = "pdftotext -layout '" + datei.string() + "' -";
  if (FILE* p = popen(befehl.c_str(), "r")) {
    char puffer[4096];
    for (std::size_t n; (n = fread(puffer, 1, sizeof puffer, p)) > 0;) text.append(puffer, n);
    pclose(p);
  }
  return text;
}

// The width given in the dictionary of the PDF's first image, or -1 without one.
int bildbreite(const std::string& pdf) {
  // Finds the first image object, steps back to the "<<" that opens its dictionary and reads the
  // number after "/Width "; the 7 skips that key and its space.
  const auto bild = pdf.find("/Subtype /Image");
  if (bild == std::string::npos) return -1;
  const auto anfang = pdf.rfind("<<", bild);
  const auto breite = pdf.find("/Width ", anfang);
  return breite == std::string::npos ? -1 : std::atoi(pdf.c_str() + breite + 7);
}

TEST(Hilfe, HaeltNachZweimaligemOeffnenJedeZeileEinmal) {
  ui::HilfeFenster h;
  std::vector<std::string> erwartet = hilfetext();
  // The list holds the help text followed by the keyboard help.
  for (const auto& z : tastatur_hilfe()) erwartet.push_back(z);
  // Opening twice checks that the list is refilled rather than appended to, so the count stays
  // equal to the expected lines.
  for (int mal = 0; mal < 2; ++mal) {
    h.oeffnen();
    ASSERT_EQ(h.liste()->count(), static_cast<int>(erwartet.size()));
    QTest::mouseClick(finde<QPushButton>(h, "ok"), Qt::LeftButton);
    EXPECT_FALSE(h.isVisible());
  }
  for (int i = 0; i < h.liste()->count(); ++i) EXPECT_EQ(h.liste()->item(i)->text().toStdString(), erwartet[i]);
  EXPECT_EQ(h.liste()->findItems("Tastatur", Qt::MatchExactly).size(), 1);
  EXPECT_TRUE(h.liste()->findItems("Zugvorschläge", Qt::MatchExactly).front()->font().bold());

  h.oeffnen();
  // The window must be active before Esc is sent, otherwise the key may not reach it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&h));
  QTest::keyClick(&h, Qt::Key_Escape);
  EXPECT_FALSE(h.isVisible());
}

TEST(Info, ZeigtDieTexteUndSchliesstBeimKlickAufsBild) {
  ui::InfoFenster i("/home/anna/.local/share/Kachelwort/Spiele");
  i.oeffnen();
  EXPECT_EQ(i.windowTitle(), "Info");
  EXPECT_EQ(finde<QLabel>(i, "Label2")->text(), QString::fromUtf8("Ich hoffe, Ihr habt viel Spaß damit."));
  // Beside the four texts: where the games are.
  EXPECT_TRUE(finde<QLabel>(i, "Ablage")->text().contains("„/home/anna/.local/share/Kachelwort/Spiele“"));
  auto* bild = finde<QLabel>(i, "Image1");
  EXPECT_FALSE(bild->pixmap().isNull());
  QTest::mouseClick(bild, Qt::LeftButton);
  EXPECT_FALSE(i.isVisible());

  // Closes like any small window: its button, and Esc.
  i.oeffnen();
  QTest::mouseClick(finde<QPushButton>(i, QStringLiteral("Schliessen")), Qt::LeftButton);
  EXPECT_FALSE(i.isVisible());
  i.oeffnen();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&i));
  QTest::keyClick(&i, Qt::Key_Escape);
  EXPECT_FALSE(i.isVisible());
}

TEST_F(DruckTest, HilfeAlsPdfMitUeberschriftUndTasten) {
  auto drucker = pdf_drucker(pfad("hilfe.pdf"));
  ASSERT_EQ(ui::hilfe_drucken(*drucker, ui::hilfe_druckliste()), std::nullopt);
  // hilfe_drucken returns nullopt on success, and the file must begin with the PDF header before
  // its text is read.
  ASSERT_EQ(inhalt(pfad("hilfe.pdf")).substr(0, 5), "%PDF-");
  if (!pdftotext_da()) GTEST_SKIP() << "pdftotext fehlt: der Text der PDF-Datei bleibt ungeprüft";
  const std::string text = pdf_text(pfad("hilfe.pdf"));
  EXPECT_NE(text.find("Zorbels Kachelwort-Vavavizoza:"), std::string::npos) << text;
  EXPECT_NE(text.find("Originalreihenfolge"), std::string::npos);
  EXPECT_NE(text.find("Strg+Y oder Strg+Umschalt+Z"), std::string::npos);  // the last line, past the first page
}

TEST_F(DruckTest, HardcopyNurNachJaUndMitDemBildDesFensters) {
  FakeDialoge d;
  ui::MainWindow f(&d);
  ASSERT_EQ(laden_Click(f.stand(), std::string(KW_TESTDATEN) + "/laufendes_spiel.txt", "x").art, Laden::Art::geladen);
  f.aktualisieren();
  f.resize(1200, 800);

  // The fake dialogs answer the one confirmation with no, so hardcopy returns abgebrochen and
  // creates no file.
  d.antworten = {false};
  EXPECT_EQ(ui::hardcopy(f, d, pdf_drucker(pfad("nein.pdf")).get()), ui::Druck::abgebrochen);
  EXPECT_FALSE(std::filesystem::exists(pfad("nein.pdf")));
  ASSERT_EQ(d.fragen.size(), 1u);
  EXPECT_EQ(d.fragen[0].titel, kACHTUNG);
  EXPECT_EQ(d.fragen[0].text, "Wollen Sie wirklich das Brett ausdrucken?");
  EXPECT_EQ(d.fragen[0].symbol, Symbol::frage);

  d.antworten = {true};
  EXPECT_EQ(ui::hardcopy(f, d, pdf_drucker(pfad("ja.pdf")).get()), ui::Druck::gedruckt);
  // The printout holds the window's grab as an image, so the PDF's first image is as wide as the
  // grabbed window.
  EXPECT_EQ(bildbreite(inhalt(pfad("ja.pdf"))), f.grab().width());
}

TEST_F(DruckTest, EinDruckerOhneAusgabeMeldetEsUndDrucktNichts) {
  // The target directory does not exist, so the printer cannot write; hilfe_drucken returns a
  // message instead of nullopt.
  const auto ziel = pfad("fehlt") / "x.pdf";
  auto drucker = pdf_drucker(ziel);
  const auto fehler = ui::hilfe_drucken(*drucker, ui::hilfe_druckliste());
  ASSERT_TRUE(fehler.has_value());
  EXPECT_NE(fehler->find("kann nicht geschrieben werden"), std::string::npos) << *fehler;

  FakeDialoge d;
  d.antworten = {true};
  ui::MainWindow f(&d);
  QString meldung;
  // hardcopy reports its failure in a message box, and the handler keeps the text and closes the
  // box so the call returns.
  bei_dialog([&](QWidget* box) {
    if (auto* m = qobject_cast<QMessageBox*>(box)) meldung = m->text();
    box->close();
  });
  EXPECT_EQ(ui::hardcopy(f, d, drucker.get()), ui::Druck::fehler);
  EXPECT_TRUE(meldung.contains("Es wurde nichts gedruckt")) << meldung.toStdString();
  EXPECT_FALSE(std::filesystem::exists(ziel));
}

// The print dialog is the platform's: the window's green frames stay in the window.
TEST(Druckdialog, BehaeltDasAussehenDerPlattform) {
  FakeDialoge d;
  ui::MainWindow f(&d);
  f.show();
  QPrinter drucker;
  // The dialog is a child of the shown main window, which is the case under test: the window's
  // frame colour must not reach it.
  QPrintDialog dialog(&drucker, &f);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  const auto rahmen = dialog.findChildren<QGroupBox*>();
  ASSERT_FALSE(rahmen.isEmpty());
  for (QGroupBox* g : rahmen) {
    // Only frames the user can see are checked.
    if (!g->isVisible()) continue;
    const QImage bild = g->grab().toImage();
    // Samples the middle of the row three pixels above each frame's lower edge, and that pixel
    // must not be the program's green (51, 102, 51).
    EXPECT_NE(QColor(bild.pixel(bild.width() / 2, bild.height() - 3)), QColor(51, 102, 51))
        << g->title().toStdString();
  }
  // The program's own frames keep their colour.
  auto* baenkchen = finde<QGroupBox>(f, "Baenkchen");
  const QImage bank = baenkchen->grab().toImage();
  // Near the left end of the same row, the program's own frame must show that green, which shows
  // that the sampling finds the colour where it is set.
  EXPECT_EQ(QColor(bank.pixel(3, bank.height() - 3)), QColor(51, 102, 51));
}

}  // namespace
}  // namespace kw::test
