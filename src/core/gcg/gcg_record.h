#pragma once
// A game record in the GCG format, the plain text that club and tournament programs write: pragmas ("#player1",
// "#title", ...) and one line per move (">Anna: AEHNSTU 8G HAUS +10 10"). Reading turns the whole file into a
// Partie or gives one German message naming the line; nothing half-read comes back.
//
// All texts of a Partie are Windows-1252, like the records: letters "A".."Z", "Ä", "Ö", "Ü"; a blank on a rack is
// "?", a blank laid on the board is its letter in lower case.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "files/text_file.h"

namespace kw::gcg {

enum class Zugart {
  legen,            // ">Anna: EHNRSTU 8G HAUS +10 10"
  tauschen,         // ">Anna: EHNRSTU -EHN +0 10" (or "-3" when only the count is known)
  passen,           // ">Anna: EHNRSTU - +0 10"
  zurueckgenommen,  // ">Anna: EHNRSTU -- -10 0": the player's word just before was challenged off the board
  einspruch,        // ">Anna: EHNRSTU (challenge) +5 15": bonus for a word challenged in vain
  restbuchstaben,   // ">Anna: (EHN) +8 300" gained, ">Bert: EHN (EHN) -4 280" lost at the end of the game
  zeitstrafe,       // ">Anna: EHN (time) -10 290"
};

// One tile of a laid word, on its square of this program (1..225).
struct Wortstein {
  int feld = 0;
  char buchstabe = '.';     // capital = tile, lower case = blank standing for it, '.' = played through, unnamed
  bool durchgespielt = false;  // marked as lying on the board already; an unmarked letter may lie there too
};

struct Zug {
  int zeile = 0;    // line of the file, from 1
  int spieler = 0;  // 0 = #player1, 1 = #player2
  Zugart art = Zugart::legen;
  std::string bank;        // the recorded rack, may be empty
  std::string position;    // as written, "8G" or "G8" (legen only)
  bool senkrecht = false;
  std::vector<Wortstein> wort;  // legen: every square of the word in reading order
  std::string steine;      // tauschen: the exchanged tiles (empty when only counted); restbuchstaben: the rack
  int tauschanzahl = 0;    // tauschen: number of tiles exchanged
  int punkte = 0;          // recorded score of the line, with its sign
  int summe = 0;           // recorded total of the player after the line
  std::vector<std::string> notizen;  // "#note" lines that follow the move
};

struct Spieler {
  std::string kurz;  // the name the move lines use
  std::string name;  // the full name, or the short one
};

struct Partie {
  std::array<Spieler, 2> spieler;
  // "#orientation lettered-rows": positions name rows by letters and columns by numbers, as this program's board
  // does ("H8" across, "8H" down); by default rows are numbered ("8H" across, "H8" down).
  bool reihen_mit_buchstaben = false;
  std::string titel, beschreibung, lexikon;
  std::vector<std::string> notizen;  // "#note" lines before the first move
  std::vector<std::pair<std::string, std::string>> weitere_angaben;  // other pragmas: name without "#", rest
  std::vector<Zug> zuege;
};

// The most points a move line may record, either way.
inline constexpr int kHoechstensPunkte = 10000;

// Reads the text of a GCG file: UTF-8, or Windows-1252 where a line is no valid UTF-8; lines ended by CR LF, LF or
// a lone CR.
std::variant<Partie, std::string> gcg_lesen(std::string_view inhalt);

// Reads the file; messages name the file too.
std::variant<Partie, Dateifehler> gcg_datei_lesen(const std::filesystem::path& datei);

// The word of a laid move as written, letters already on the board in parentheses: "VR(O)W"; "." where the record
// does not name them. Windows-1252.
std::string wort_text(const Zug& zug);

// What a move line says in a word list: the word, "Tausch EHN", "Passen", ... (Windows-1252).
std::string zug_beschreibung(const Zug& zug);

// The name for the caption: the title, else "Anna gegen Bert".
std::string partie_name(const Partie& partie);

}  // namespace kw::gcg
