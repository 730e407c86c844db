#pragma once
// How the points of the move on the board come about, as lines for the player (UTF-8): one line per word, the
// bonus for seven tiles and the total, or the one reason why the move scores nothing. Read from what `rechnen`
// left on the board, so the lines always tell the points shown.

#include <optional>
#include <string>
#include <vector>

#include "engine/game_board.h"

namespace kw {

inline constexpr const char* kGrundLuecke = "Lücke im Wort";
inline constexpr const char* kGrundOhneAnschluss = "keine Verbindung zu den festen Steinen";
// The first move (no tile fixed yet) counts only with 95 tiles left in the bag: "erster Zug: erst sieben Steine
// ziehen (noch 98 im Säckchen)".
std::string grund_erster_zug(int im_saeckchen);
inline constexpr const char* kGrundMitteLeer = "Mittelfeld H8 ist leer";
inline constexpr const char* kGrundNichtInReihe = "Steine liegen nicht in einer Reihe";
inline constexpr const char* kGrundZuViele = "mehr als sieben Steine";

// The rule that made `rechnen` give the move 0 points, in the order `rechnen` applies them; nullopt when none did
// (also when nothing is laid).
std::optional<std::string> ablehnungsgrund(const Spielbrett& b);

// "HAUS  H8 - H11  (2 + 1 + 1 + 1) × 2 = 10" for every word of two or more letters (main word first, a blank's
// letter in lower case), then "Bonus für sieben Steine  50" where it applies, then "Summe  60" equal to `punkte`.
// A refused move gives its reason as the only line; nothing laid gives no lines. Call it after `rechnen`; while a
// game situation is laid nothing is scored and the shell shows no lines.
std::vector<std::string> wortpunkte_zeilen(const Spielbrett& b);

}  // namespace kw
