#pragma once
// The player's own word list mein_wörterbuch.txt: read at the first opening of its window in a run, extended with
// the words of the result list, viewed through a length and a first-letter filter, and saved whole. Words are kept
// in Windows-1252 like the file; the shell shows them through ansicht_utf8.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/text_file.h"

namespace kw {

// mein_wörterbuch.txt in the Spiele directory; empty when the program runs without one (the list then starts empty
// and cannot be saved).
std::filesystem::path woerterbuch_datei(const std::filesystem::path& spiele);

struct Woerterbuch {
  std::filesystem::path datei;
  std::vector<std::string> List2;  // the whole list, sorted, Windows-1252
  std::vector<std::string> List1;  // the view: the words of List2 that pass the filter
  bool alle = true;                // Option1(0) "alle Wörter"; false: Option1(1) "nur"
  std::string Text1 = "4";         // the length of "nur" N "Buchstaben"
  std::string Text2;               // "beginnend mit", UTF-8, upper case
  bool aufnehmen_aktiv = true;     // Command1 "gelegte Wörter aufnehmen"
  bool speichern_aktiv = false;    // Command2 "Wörterbuch speichern / Ende"
  bool gelesen = false;            // the file was read in this run
};

// First opening in a run: reads the file into a fresh list showing all words. A missing or empty file gives an empty
// list; a file that is there but cannot be read too, and its German message comes back for the player.
std::optional<std::string> woerterbuch_oeffnen(Woerterbuch& wb, const std::filesystem::path& datei);

// Its window opened: the first time in a run the list's file is read as woerterbuch_oeffnen reads it; later the
// list stays as it is, unsaved changes and all.
std::optional<std::string> woerterbuch_bereitstellen(Woerterbuch& wb);

// Command1: takes the words of the result list (characters 5 to 19 of each entry, up to the first blank after the
// first character) in upper case into the list, once each. With "nur" selected the view stays empty until the
// filter is applied again. Disables Command1, enables Command2.
void woerter_aufnehmen(Woerterbuch& wb, const std::vector<std::string>& ergebnisliste);

// The player chose Option1(k): 0 "alle Wörter", 1 "nur". Does nothing more while the length field is empty.
void filter_waehlen(Woerterbuch& wb, int k);

// The length field Text1 changed: the view empties; a length 2..15 selects "nur" and filters by it.
void laenge_aendern(Woerterbuch& wb, const std::string& text1);

// The letter field Text2 changed: kept in upper case, "alle Wörter" selected and the filter applied. Returns the
// text the field shows now.
std::string buchstabe_aendern(Woerterbuch& wb, const std::string& text2_utf8);

// Command2: writes the whole list (also while the view is filtered), one word a line; a word that a plain line
// would not give back (leading blanks, a leading double quote, a comma) in double quotes. Success disables Command2
// and the shell hides the window; on failure the old file stays, the list keeps its changes and the German message
// comes back.
std::optional<Dateifehler> woerterbuch_speichern(Woerterbuch& wb);

// The load panel opened: words can be taken in again.
void aufnehmen_freigeben(Woerterbuch& wb);

// The view in UTF-8 for the list box.
std::vector<std::string> ansicht_utf8(const Woerterbuch& wb);

}  // namespace kw
