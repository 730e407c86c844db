#pragma once
// The rules of the two file panels: the full path of a panel, the events of its name field, file list, directory
// list and "Abbruch", and how the save panel is prepared with the current game. The shell lists the drives,
// directories and files itself and forwards what the player chose.

#include <filesystem>
#include <optional>
#include <string>

#include "state/panel_state.h"

namespace kw {

// Directory, separator, name and ".txt"; the name is joined as text, so it never replaces the directory.
std::filesystem::path spieldatei(const std::filesystem::path& dir, const std::string& name_utf8);

// The game a typed name means: a name that already ends in ".txt" names its file, "x.txt" is x, not x.txt.txt
// (and ".txt" alone names nothing).
std::string spielname(const std::string& name_utf8);

// Why a typed name cannot name a game file in the panel's directory (German), or nothing: a name with a directory
// separator in it would go somewhere else than the directory the panel shows.
std::optional<std::string> namensfehler(const std::string& name_utf8);

// The program's own files, which lie beside the games in Spiele: what a file name (without directory) is, when it
// is one of them. The last-board file is a game and none of them.
std::optional<std::string> eigene_datei(const std::string& dateiname_utf8);

// A game is never written over one of the program's own files: the German reason, or nothing when `ziel` may take a
// game.
std::optional<std::string> kein_spielziel(const std::filesystem::path& ziel);

// The text of the name field Datei(i) changed (typed, or set by the program). Only a real change recomputes
// file_komplett(i), with the name as spielname reads it; returns whether the text changed.
bool datei_aendern(Dateipanels& p, int i, const std::string& name_utf8);

// A file name (UTF-8, without directory) was clicked or double-clicked in the file list of panel i: the name field
// gets the name without its last four characters (a name of four characters or fewer is taken whole), and both
// panels' full paths become Dir(i) with that name.
void datei_geklickt(Dateipanels& p, int i, const std::string& dateiname_utf8);

// Another drive or directory was chosen in panel i; the full path keeps showing the previous file.
void verzeichnis_waehlen(Dateipanels& p, int i, const std::filesystem::path& dir);

// "Abbruch" of panel i: hides it; a command waiting for the save panel's write waits no more.
void abbruch_Click(Dateipanels& p, int i);

// "Spiel speichern unter" and its menu entry: shows the save panel in the Spiele directory, prefilled with the
// current game. The shell then lists the files of Dir(0).
void speichern_vorbereiten(Dateipanels& p);

// The same without showing the panel: Spiele as directory, the current game's full path, then its name.
void speicherpanel_fuellen(Dateipanels& p);

// The program runs without a Spiele directory and the current game has no file yet: there is no place to write it
// without asking the player.
bool ohne_ablage(const Dateipanels& p);

}  // namespace kw
