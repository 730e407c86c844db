/*
 * Finds the Spiele directory at start-up, prepares the panels and options, and answers the request
 * to end the program. spiele_ort passes the platform data directory to spiele_verzeichnis_waehlen.
 * That function tries a Spiele beside the program first, then one in the data directory, and tests
 * each with brauchbar. programmstart takes the chosen path, or an empty one, and points both
 * panels at it. Command7_Click and form_schliessen both rely on st.brett_gesichert: while it is
 * true, the program ends without a question.
 */
#include "files/start_exit.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "files/file_panels.h"
#include "files/game_file.h"
#include "files/options_file.h"
#include "files/text_file.h"

namespace kw {
namespace {

// A directory the program can keep its files in: present (or made now) and writable, which only a trial file tells
// for sure. Without making anything, a directory that is there has to do.
bool brauchbar(const std::filesystem::path& dir, Anlegen anlegen) {
  std::error_code ec;
  // No trial file is written here, so a directory that is there but read-only still counts as
  // usable.
  if (anlegen == Anlegen::nein) return std::filesystem::is_directory(dir, ec);
  // Any error from making the directory is dropped; the is_directory check that follows decides.
  std::filesystem::create_directories(dir, ec);
  if (!std::filesystem::is_directory(dir, ec)) return false;
  const auto probe = dir / ".kachelwort_probe";
  bool ok = false;
  {
    std::ofstream f(probe, std::ios::binary);
    // ok is true only when the file opened and one byte went in; the closing brace closes the
    // stream before the probe is removed.
    ok = f.good() && (f << "x").good();
  }
  std::filesystem::remove(probe, ec);
  return ok;
}

}  // namespace

// Ignoring SIGXFSZ makes a write beyond the size limit fail with an error, so the write reports it
// instead of the program ending.
void dateigroesse_begrenzt_ohne_abbruch() { std::signal(SIGXFSZ, SIG_IGN); }

SpieleOrt spiele_verzeichnis_waehlen(const std::filesystem::path& programmverzeichnis,
                                     const std::filesystem::path& datenverzeichnis, Anlegen anlegen) {
  std::error_code ec;
  const auto beim_programm = programmverzeichnis / "Spiele";
  // A Spiele beside the program is only used if it already exists, so brauchbar never creates one
  // there.
  const bool portabel = std::filesystem::exists(beim_programm, ec);
  if (portabel && brauchbar(beim_programm, anlegen)) return {beim_programm, {}};
  if (!datenverzeichnis.empty()) {
    const auto bei_den_daten = datenverzeichnis / "Spiele";
    if (brauchbar(bei_den_daten, anlegen)) return {bei_den_daten, {}};
  }
  std::vector<std::string> versucht;
  // Only places that were really tried are named. With both tried, the message reads "Das
  // Verzeichnis „A“ und auch „B“ kann nicht …".
  if (portabel) versucht.push_back("„" + anzeigename(beim_programm) + "“");
  if (!datenverzeichnis.empty()) versucht.push_back("„" + anzeigename(datenverzeichnis / "Spiele") + "“");
  std::string meldung;
  if (versucht.empty()) {
    meldung = "Es ist kein Verzeichnis für die Spiele bekannt (HOME ist nicht gesetzt).";
  } else {
    meldung = "Das Verzeichnis " + versucht.front() + (versucht.size() > 1 ? " und auch " + versucht.back() : "") +
              " kann nicht angelegt oder beschrieben werden.";
  }
  meldung +=
      " Das Programm läuft ohne seine Dateien: Optionen und eigenes Wörterbuch werden weder gelesen noch "
      "gespeichert, Spielstände nur dort, wo Sie es im Speichern-Fenster wählen.";
  return {{}, meldung};
}

std::filesystem::path datenverzeichnis_der_plattform() {
  const auto umgebung = [](const char* name) -> std::filesystem::path {
    const char* wert = std::getenv(name);
    return wert != nullptr ? std::filesystem::path(wert) : std::filesystem::path();
  };
#if defined(_WIN32)
  const auto basis = umgebung("APPDATA");
  if (basis.empty()) return {};
  return basis / "Kachelwort";
#else
  // The XDG rule: a relative XDG_DATA_HOME is to be ignored.
  if (const auto xdg = umgebung("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / "Kachelwort";
  const auto home = umgebung("HOME");
  if (home.empty()) return {};
#if defined(__APPLE__)
  return home / "Library" / "Application Support" / "Kachelwort";
#else
  return home / ".local" / "share" / "Kachelwort";
#endif
#endif
}

SpieleOrt spiele_ort(const std::filesystem::path& programmverzeichnis, Anlegen anlegen) {
  return spiele_verzeichnis_waehlen(programmverzeichnis, datenverzeichnis_der_plattform(), anlegen);
}

std::vector<std::string> programmstart(Spielstand& st, const std::filesystem::path& spiele) {
  auto& p = st.dateien;
  p.spiele = spiele;
  // The current game lies in Spiele from the start, so "Spiel speichern" always writes there and not into whatever
  // directory the program was started from.
  std::error_code ec;
  // With no Spiele directory, the panels start in the working directory; if current_path fails,
  // they get an empty path.
  const auto dir = spiele.empty() ? std::filesystem::current_path(ec) : spiele;
  for (auto& panel : p.panel) panel.Dir = dir;
  // laden_Click restores these values after a failed load, so they must describe the starting
  // state before any load.
  p.vor_dem_laden = {dir, p.panel[kLadepanel].Datei, p.panel[kLadepanel].file_komplett,
                     p.panel[kSpeicherpanel].file_komplett};

  std::vector<std::string> hinweise;
  if (!spiele.empty()) hinweise = optionen_lesen(st.optionen, optionen_datei(spiele));
  // The board is marked as saved before the new game is built, so an untouched start board never
  // asks the save question.
  st.brett_gesichert = true;
  neues_spiel_aufbauen(st);
  return hinweise;
}

Weiter Command7_Click(Spielstand& st, Dialoge& dialoge) {
  return speichern_nachfragen(st, dialoge, Danach::beenden);
}

Schliessen form_schliessen(Spielstand& st, Dialoge& dialoge) {
  if (st.brett_gesichert) return Schliessen::beenden;
  const Antwort antwort = dialoge.frage_mit_abbruch(kACHTUNG, kSichernFrage, Symbol::frage);
  if (antwort == Antwort::abbrechen) return Schliessen::offen_bleiben;
  if (antwort == Antwort::nein) {
    st.brett_gesichert = true;
    return Schliessen::beenden;
  }
  auto& p = st.dateien;
  std::optional<Dateifehler> fehler;
  // A game with no file and no Spiele directory cannot be written anywhere. The error leads to the
  // "Trotzdem beenden?" question, and "Nein" there opens the filled save panel.
  if (ohne_ablage(p)) {
    speicherpanel_fuellen(p);
    fehler = Dateifehler{"Das Spiel hat noch keine Datei, und es gibt kein Verzeichnis „Spiele“, in das es als "
                         "„(aktuell)“ gehen könnte."};
  } else {
    if (p.panel[kLadepanel].Datei.empty()) datei_aendern(p, kLadepanel, "(aktuell)");
    speicherpanel_fuellen(p);
    fehler = spielstand_schreiben(st, p.panel[kSpeicherpanel].file_komplett);
  }
  if (!fehler) {
    st.brett_gesichert = true;
    return Schliessen::beenden;
  }
  // "Ja" ends the program without writing anything, and brett_gesichert stays false.
  if (dialoge.frage(kACHTUNG, fehler->meldung + "\n\nDas Spiel wurde nicht gespeichert. Trotzdem beenden?",
                    Symbol::stopp)) {
    return Schliessen::beenden;
  }
  p.panel[kSpeicherpanel].sichtbar = true;
  return Schliessen::offen_bleiben;
}

}  // namespace kw
