#pragma once
// Words of the move on the board that no active list holds. They are only marked: the points stay as they are and
// the player's judgement is final.

#include <string>
#include <vector>

#include "engine/game_board.h"
#include "finder/gaddag.h"

namespace kw::finder {

inline constexpr const char* kNichtInListen = "nicht in den Wortlisten";

// The words of two or more letters that `rechnen` found for the laid move (main word first, then the cross words)
// and the graph does not know, Windows-1252 capitals. Empty when the graph knows no word at all (no list active).
std::vector<std::string> unbekannte_woerter(const Spielbrett& b, const Wortgraph& g);

struct Wortpunktezeile {
  std::string text;         // UTF-8, as wortpunkte_zeilen gives it; an unknown word's line ends in its mark
  bool unbekannt = false;
};

// The lines of wortpunkte_zeilen, each word's line marked "  (nicht in den Wortlisten)" when the graph does not know
// the word. A refused move keeps its reason as the only line; without words known (`g` null or empty) nothing is
// marked.
std::vector<Wortpunktezeile> wortpunkte_zeilen_geprueft(const Spielbrett& b, const Wortgraph* g);

}  // namespace kw::finder
