#pragma once
// The commands that save and load through the file panels: "&speichern" of the save panel with its overwrite
// question, "Spiel speichern" without a panel, "Spielstand laden" opening the load panel and "&laden".

#include <optional>
#include <string>

#include "state/dialogs.h"
#include "files/new_game.h"
#include "state/game_state.h"
#include "files/game_file.h"
#include "files/text_file.h"

namespace kw {

struct Woerterbuch;

inline constexpr const char* kUeberschreibenFrage = "die Datei exisiert schon, soll sie überschrieben werden";

// Writing to a path ending in this name never asks before replacing the file.
inline constexpr const char* kLetztesBrett = "letztes_brett.txt";

struct Gespeichert {
  enum class Art { geschrieben, abgelehnt, fehler };
  Art art = Art::geschrieben;
  std::string meldung;  // German reason when art is fehler
};

// "&speichern" of the save panel: writes the game to file_komplett(0), asking first when that file exists (except
// the last-board file). A path without a name, a name with a directory separator and the program's own files are
// refused with a message before anything is asked; the typed name stays. Written: the panel hides and the board
// counts as saved. Declined: nothing is written and the panel stays open. Both name the game after Datei(0) (without
// a typed ".txt") in the caption and in the load panel. A failed write changes nothing, keeps the panel open and
// comes back with the German message.
Gespeichert speichern_Click(Spielstand& st, Dialoge& dialoge);

// "Spiel speichern" (Command12): writes the current game into the Spiele directory without asking, as "(aktuell)"
// when it has no name yet. The caption stays. std::nullopt on success (the board counts as saved), else the German
// message and the board still counts as unsaved. Without a Spiele directory a game with no name yet opens the save
// panel instead.
std::optional<Dateifehler> Command12_Click(Spielstand& st);

// "Spielstand laden" (l_Command) and "&Spiel laden": after the save question, shows the load panel in the Spiele
// directory and counts the board as saved; the open word list may take in words again. Weiter::halt when the
// player chose to save first (the save panel is open instead).
Weiter l_Command_Click(Spielstand& st, Dialoge& dialoge, Woerterbuch* woerterbuch = nullptr);

// "&laden" of the load panel: loads file_komplett(1) and names the game after Datei(1). A path that is no game
// file closes the panel without a message; a name with a directory separator is refused before anything changes.
// A file that cannot be loaded changes nothing on screen, puts the current game's name, directory and both full
// paths back and leaves the panel open; the result carries the German message. A name that names no file stays in
// the name field, to be corrected.
Laden laden_Click(Spielstand& st);

}  // namespace kw
