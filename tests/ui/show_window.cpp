// Opens the main window with a game file loaded through the core, to look at it as a player would.

#include <QApplication>
#include <cstdio>

#include "main/main_window.h"
#include "files/application.h"
#include "files/game_file.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  kw::ui::anwendung_einrichten(app);
  kw::ui::MainWindow fenster;
  if (argc > 1) {
    const auto ergebnis = kw::laden_Click(fenster.stand(), argv[1], "Vorschau");
    if (ergebnis.art == kw::Laden::Art::fehler) std::fprintf(stderr, "%s\n", ergebnis.meldung.c_str());
    fenster.aktualisieren();
  }
  fenster.show();
  return app.exec();
}
