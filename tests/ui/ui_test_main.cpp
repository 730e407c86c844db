// Runs the window tests inside one QApplication, with Qt's German texts loaded as the program loads them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>

int main(int argc, char** argv) {
#ifndef KW_ECHTES_FENSTER
  // Set before the application exists: test discovery runs this binary at build time, without a display.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
#endif
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QTranslator deutsch;
  if (deutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&deutsch);
  }
  return RUN_ALL_TESTS();
}
