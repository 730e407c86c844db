// Starts the window. Qt's own texts (the "Ja"/"Nein" of the question boxes) are German whatever the locale.

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "board/main_window.h"
#include "board/texte.h"
#include "files/datei_panel.h"
#include "files/start_exit.h"

namespace {

// Without a display Qt would abort; say so in German instead.
bool anzeige_vorhanden() {
  if (std::getenv("QT_QPA_PLATFORM") != nullptr) return true;
#if defined(__linux__)
  return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
#else
  return true;
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
  kw::dateigroesse_begrenzt_ohne_abbruch();
  if (!anzeige_vorhanden()) {
    std::fputs("kachelwort: Kein Bildschirm gefunden (DISPLAY ist nicht gesetzt). "
               "Das Programm braucht eine grafische Oberfläche.\n",
               stderr);
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kachelwort"));
  QApplication::setApplicationDisplayName(QStringLiteral("Kachelwort-Vavavizoza"));
  QTranslator qt_deutsch;
  if (qt_deutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qt_deutsch);
  }
  QFont schrift;
  schrift.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  schrift.setStyleHint(QFont::SansSerif);
  schrift.setPointSize(9);
  QApplication::setFont(schrift);

  // Spiele beside the program, else in the player's data directory; without either the program runs without files.
  const auto spiele = kw::spiele_verzeichnis_waehlen(
      kw::ui::fspfad(QApplication::applicationDirPath()),
      kw::ui::fspfad(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
  kw::ui::MainWindow fenster;
  fenster.show();
  if (!spiele.meldung.empty()) {
    QMessageBox::warning(&fenster, QStringLiteral("Kachelwort-Vavavizoza"), kw::ui::aus_utf8(spiele.meldung));
  }
  fenster.starten(spiele.pfad);
  return app.exec();
}
