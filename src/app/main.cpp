// Starts the window. Qt's own texts (the "Ja"/"Nein" of the question boxes) are German whatever the locale.

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "board/main_window.h"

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

  kw::ui::MainWindow fenster;
  fenster.show();
  return app.exec();
}
