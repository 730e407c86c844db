// Starts the window: the Spiele directory is chosen and the start-up has run before the window is first shown, so
// its first picture is the ready board.

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "main/main_window.h"
#include "board/qt_dialogs.h"
#include "board/texts.h"
#include "files/application.h"
#include "files/file_panel.h"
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
  kw::ui::anwendung_einrichten(app);

  const auto spiele = kw::spiele_ort(kw::ui::fspfad(QApplication::applicationDirPath()));
  kw::ui::MainWindow fenster;
  fenster.starten(spiele.pfad);
  fenster.show();
  if (!spiele.meldung.empty()) {
    QMessageBox::warning(&fenster, QStringLiteral("Kachelwort-Vavavizoza"), kw::ui::aus_utf8(spiele.meldung));
    kw::ui::fokus_zurueck(&fenster);
  }
  return app.exec();
}
