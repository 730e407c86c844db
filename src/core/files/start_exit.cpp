#include "files/start_exit.h"

#include <csignal>
#include <fstream>
#include <system_error>

#include "board/file_panels.h"
#include "files/game_file.h"
#include "files/options.h"
#include "files/text_file.h"

namespace kw {
namespace {

// A directory the program can keep its files in: present (or made now) and writable, which only a trial file tells
// for sure.
bool brauchbar(const std::filesystem::path& dir, bool mit_eltern) {
  std::error_code ec;
  if (mit_eltern) {
    std::filesystem::create_directories(dir, ec);
  } else {
    std::filesystem::create_directory(dir, ec);
  }
  if (!std::filesystem::is_directory(dir, ec)) return false;
  const auto probe = dir / ".kachelwort_probe";
  bool ok = false;
  {
    std::ofstream f(probe, std::ios::binary);
    ok = f.good() && (f << "x").good();
  }
  std::filesystem::remove(probe, ec);
  return ok;
}

}  // namespace

void dateigroesse_begrenzt_ohne_abbruch() { std::signal(SIGXFSZ, SIG_IGN); }

SpieleOrt spiele_verzeichnis_waehlen(const std::filesystem::path& programmverzeichnis,
                                     const std::filesystem::path& datenverzeichnis) {
  const auto beim_programm = programmverzeichnis / "Spiele";
  if (brauchbar(beim_programm, false)) return {beim_programm, {}};
  if (!datenverzeichnis.empty()) {
    const auto bei_den_daten = datenverzeichnis / "Spiele";
    if (brauchbar(bei_den_daten, true)) return {bei_den_daten, {}};
  }
  std::string meldung = "Das Verzeichnis „" + anzeigename(beim_programm) + "“";
  if (!datenverzeichnis.empty()) meldung += " und auch „" + anzeigename(datenverzeichnis / "Spiele") + "“";
  meldung +=
      " kann nicht angelegt oder beschrieben werden. Das Programm läuft ohne seine Dateien: Optionen und eigenes "
      "Wörterbuch werden nicht gelesen, Spielstände nur dort gespeichert, wo Sie es im Speichern-Fenster wählen.";
  return {{}, meldung};
}

std::vector<std::string> programmstart(Spielstand& st, const std::filesystem::path& spiele) {
  auto& p = st.dateien;
  p.spiele = spiele;
  // The current game lies in Spiele from the start, so "Spiel speichern" always writes there and not into whatever
  // directory the program was started from.
  std::error_code ec;
  const auto dir = spiele.empty() ? std::filesystem::current_path(ec) : spiele;
  for (auto& panel : p.panel) panel.Dir = dir;
  p.vor_dem_laden = {dir, p.panel[kLadepanel].Datei, p.panel[kLadepanel].file_komplett};

  std::vector<std::string> hinweise;
  if (!spiele.empty()) hinweise = optionen_lesen(st.optionen, spiele / "optionen.ini");
  st.brett_gesichert = true;
  neues_spiel_aufbauen(st);
  return hinweise;
}

Weiter Command7_Click(Spielstand& st, Dialoge& dialoge) { return speichern_nachfragen(st, dialoge); }

Schliessen form_schliessen(Spielstand& st, Dialoge& dialoge) {
  if (st.brett_gesichert) return Schliessen::beenden;
  if (!dialoge.frage(kACHTUNG, kSichernFrage, Symbol::frage)) {
    st.brett_gesichert = true;
    return Schliessen::beenden;
  }
  auto& p = st.dateien;
  if (p.panel[kLadepanel].Datei.empty()) datei_aendern(p, kLadepanel, "(aktuell)");
  speicherpanel_fuellen(p);
  const auto fehler = spielstand_schreiben(st, p.panel[kSpeicherpanel].file_komplett);
  if (!fehler) {
    st.brett_gesichert = true;
    return Schliessen::beenden;
  }
  if (dialoge.frage(kACHTUNG, fehler->meldung + "\n\nDas Spiel wurde nicht gespeichert. Trotzdem beenden?",
                    Symbol::stopp)) {
    return Schliessen::beenden;
  }
  p.panel[kSpeicherpanel].sichtbar = true;
  return Schliessen::offen_bleiben;
}

}  // namespace kw
