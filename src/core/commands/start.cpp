/*
 * Resolves the games directory once, derives the options and dictionary paths from it, and starts
 * the game there. The dictionary's file is set before programmstart runs.
 */
#include "commands/start.h"

#include "files/options_file.h"
#include "files/start_exit.h"

namespace kw {

Datenorte datenorte(const std::filesystem::path& spiele) {
  return {spiele, optionen_datei(spiele), woerterbuch_datei(spiele)};
}

Datenorte datenorte_des_programms(const std::filesystem::path& programmverzeichnis, Anlegen anlegen) {
  return datenorte(spiele_ort(programmverzeichnis, anlegen).pfad);
}

std::vector<std::string> spiel_starten(Spielstand& st, Woerterbuch& woerterbuch, const Datenorte& orte) {
  woerterbuch.datei = orte.woerterbuch;
  return programmstart(st, orte.spiele);
}

}  // namespace kw
