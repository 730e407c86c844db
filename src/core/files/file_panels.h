#pragma once
// The rules of the two file panels: the full path of a panel, the events of its name field, file list, directory
// list and "Abbruch", and how the save panel is prepared with the current game. The shell lists the drives,
// directories and files itself and forwards what the player chose.

#include <filesystem>
#include <string>

#include "state/panel_state.h"

namespace kw {

// Directory, separator, name and ".txt"; the name is joined as text, so it never replaces the directory.
std::filesystem::path spieldatei(const std::filesystem::path& dir, const std::string& name_utf8);

// The text of the name field Datei(i) changed (typed, or set by the program). Only a real change recomputes
// file_komplett(i); returns whether the text changed.
bool datei_aendern(Dateipanels& p, int i, const std::string& name_utf8);

// A file name (UTF-8, without directory) was clicked or double-clicked in the file list of panel i: the name field
// gets the name without its last four characters (a name of four characters or fewer is taken whole), and both
// panels' full paths become Dir(i) with that name.
void datei_geklickt(Dateipanels& p, int i, const std::string& dateiname_utf8);

// Another drive or directory was chosen in panel i; the full path keeps showing the previous file.
void verzeichnis_waehlen(Dateipanels& p, int i, const std::filesystem::path& dir);

// "Abbruch" of panel i: hides it, nothing else changes.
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
