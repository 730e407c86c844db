#pragma once
// Start-up of the game in the main window: where the player's files live, decided once and handed to whatever reads
// or writes them, and the game set up from there.

#include <filesystem>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "files/personal_dictionary.h"
#include "files/start_exit.h"

namespace kw {

struct Datenorte {
  std::filesystem::path spiele;       // the games; empty when the program runs without one
  std::filesystem::path optionen;     // optionen.ini in it (empty without Spiele)
  std::filesystem::path woerterbuch;  // mein_wörterbuch.txt in it (empty without Spiele)
};

Datenorte datenorte(const std::filesystem::path& spiele);

// The places as the program decides them for a program lying in `programmverzeichnis` (spiele_ort); the command
// line asks with Anlegen::nein, so that a query makes no directory.
Datenorte datenorte_des_programms(const std::filesystem::path& programmverzeichnis, Anlegen anlegen);

// programmstart in those places, and the personal word list kept in its file there. Returns the notes about the
// options file for the player.
std::vector<std::string> spiel_starten(Spielstand& st, Woerterbuch& woerterbuch, const Datenorte& orte);

}  // namespace kw
