#pragma once
// What the two file panels of the main window hold: panel 0 saves, panel 1 loads. The load panel's name and
// directory are the current game; "&speichern" and "&laden" use whatever full path their panel shows.

#include <array>
#include <filesystem>
#include <string>

namespace kw {

inline constexpr int kSpeicherpanel = 0;
inline constexpr int kLadepanel = 1;

struct Dateipanel {
  std::filesystem::path Dir;            // the directory chosen in the panel
  std::string Datei;                    // the name field: the game name without ".txt" (UTF-8)
  std::filesystem::path file_komplett;  // the full path the panel's button uses
  bool sichtbar = false;
};

// The current game of the load panel as it was when the panel opened, put back when a load fails, with the save
// panel's full path, which a click in the load panel changes too.
struct AktuellesSpiel {
  std::filesystem::path Dir;
  std::string Datei;
  std::filesystem::path file_komplett;
  std::filesystem::path speicherpfad;
};

// The command that asked the save question and was answered "Ja": it goes on once the save panel has written the
// game.
enum class Danach { nichts, neues_spiel, laden, importieren, beenden };

struct Dateipanels {
  std::array<Dateipanel, 2> panel;
  std::filesystem::path spiele;  // the program's Spiele directory; empty when the program runs without one
  AktuellesSpiel vor_dem_laden;
  Danach nach_dem_sichern = Danach::nichts;
};

}  // namespace kw
