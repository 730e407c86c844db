#include "files/application.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kw::ui {

void anwendung_einrichten(QApplication& app) {
  // The name only, never a display name: on X11 Qt appends a display name to every window title, and the titles are
  // exactly the program's own ("A c h t u n g !!!", the caption with its blanks).
  QApplication::setApplicationName(QStringLiteral("Kachelwort"));
  auto* deutsch = new QTranslator(&app);
  if (deutsch->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(deutsch);
  }
  QFont schrift;
  schrift.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  schrift.setStyleHint(QFont::SansSerif);
  schrift.setPointSize(9);
  QApplication::setFont(schrift);
}

}  // namespace kw::ui
