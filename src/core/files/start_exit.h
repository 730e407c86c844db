#pragma once
// Start-up and exit: where the files live, the options read at start, a new game, and the save question before the
// program ends.

#include <filesystem>
#include <string>
#include <vector>

#include "state/dialogs.h"
#include "files/new_game.h"
#include "state/game_state.h"

namespace kw {

// First thing at start-up: a write beyond a file-size limit (ulimit -f) would end the program at once, unsaved game
// and all; with the signal ignored the write fails instead, the save reports it and the old file stays.
void dateigroesse_begrenzt_ohne_abbruch();

struct SpieleOrt {
  std::filesystem::path pfad;  // empty when no Spiele directory could be had
  std::string meldung;         // German, only when pfad is empty
};

// Whether choosing the Spiele directory may make it: the window does, a query from the command line makes nothing
// and takes only a directory that is there.
enum class Anlegen { ja, nein };

// The Spiele directory, decided once at start-up and handed to everything that reads or writes a file: a Spiele
// that already stands beside the program and can be written in (a portable installation), else Spiele in the
// player's data directory (made with its parents if need be), else none, with a message for the player. Nothing is
// ever made beside the program, which may well lie inside a build tree.
SpieleOrt spiele_verzeichnis_waehlen(const std::filesystem::path& programmverzeichnis,
                                     const std::filesystem::path& datenverzeichnis, Anlegen anlegen = Anlegen::ja);

// The player's data directory of this program on this platform, from the environment: $XDG_DATA_HOME/Kachelwort,
// else ~/.local/share/Kachelwort (%APPDATA%\Kachelwort on Windows); empty when the environment names no home.
std::filesystem::path datenverzeichnis_der_plattform();

// Both together, as the program starts.
SpieleOrt spiele_ort(const std::filesystem::path& programmverzeichnis, Anlegen anlegen = Anlegen::ja);

// Start-up once the Spiele directory is chosen (empty: none): both panels look at Spiele, the options come from
// optionen.ini there (written first with the design values when missing), the board counts as saved and a new
// game is set up. Returns German notes about the options file for the player (empty when all went well).
std::vector<std::string> programmstart(Spielstand& st, const std::filesystem::path& spiele);

// "Ende" (Command7) and its menu entry: Weiter::ja when the program may close (the shell then closes its windows
// and the main window, whose close asks nothing more); Weiter::halt leaves it running with the save panel open.
Weiter Command7_Click(Spielstand& st, Dialoge& dialoge);

enum class Schliessen { beenden, offen_bleiben };

// The close box of the main window. While the board is unsaved it asks the save question; "Ja" writes the game to
// the current game's file in Spiele ("(aktuell)" when it has none) without an overwrite question. When that write
// fails, or there is no Spiele directory for a game without a file, the player is told and asked whether to end
// anyway; "Nein" keeps the program running with the save panel open. "Abbrechen" to the save question keeps it
// running as it was. Every other way ends the program.
Schliessen form_schliessen(Spielstand& st, Dialoge& dialoge);

}  // namespace kw
