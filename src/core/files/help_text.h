#pragma once
// The texts of the help and information windows and of the printouts, in UTF-8.

#include <filesystem>
#include <string>
#include <vector>

#include "state/dialogs.h"

namespace kw {

// The lines of the help list, in order; " " stands for an empty line between paragraphs. After the paragraphs of
// the buttons come short sections on what this program adds, each under its heading.
std::vector<std::string> hilfetext();
inline constexpr const char* kHilfeAbschnitte[] = {"Zugvorschläge", "Wortlisten", "Partie importieren",
                                                   "Rückgängig"};

// The printout of the help: its bold heading, then every line of the list indented by kHilfeEinzug blanks.
inline constexpr const char* kHilfeUeberschrift = "                        Zorbels Kachelwort-Vavavizoza:";
inline constexpr int kHilfeEinzug = 16;
std::vector<std::string> hilfe_druckzeilen();

// The four labels of the information window, top to bottom.
std::vector<std::string> info_texte();

// Beside them: where the player's files are (the Spiele directory chosen at start-up, empty when there is none).
std::string ablage_text(const std::filesystem::path& spiele);

// "Hardcopy": true when the player wants the board printed.
bool hardcopy_bestaetigt(Dialoge& dialoge);

}  // namespace kw
