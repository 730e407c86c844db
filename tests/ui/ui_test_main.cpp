// Runs the window tests inside one QApplication, set up as the program sets itself up (German texts of Qt, fonts,
// no display name in the titles).

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "files/application.h"

int main(int argc, char** argv) {
#ifndef KW_ECHTES_FENSTER
  // Set before the application exists: test discovery runs this binary at build time, without a display.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
#endif
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  kw::ui::anwendung_einrichten(app);
  return RUN_ALL_TESTS();
}
