#pragma once
// Checking the scores of a recorded game: every move is replayed and scored as the player would score it on the
// board, and compared with the score the record gives.

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "gcg/gcg_record.h"

namespace kw::gcg {

struct Zugpruefung {
  int nr = 0;          // 1 .. number of moves
  int spieler = 0;     // 0 or 1
  std::string position;  // squares of a laid word, "H7-H10"; empty for other lines
  std::string wort;    // the word as it lies on the board, or what the line does ("Tausch EHN"); UTF-8
  int aufgezeichnet = 0;
  std::int64_t berechnet = 0;
  bool geprueft = false;  // false for lines whose score cannot be computed (challenge bonus, time penalty)
  bool weicht_ab() const { return geprueft && aufgezeichnet != berechnet; }
};

struct Pruefung {
  std::vector<Zugpruefung> zuege;
  // Wide enough for the scores of every line a readable file can hold.
  std::array<std::int64_t, 2> summe_aufgezeichnet{};  // each player's last recorded total
  std::array<std::int64_t, 2> summe_berechnet{};      // each player's computed scores added up
  bool stimmt() const;
};

// Replays the whole game; a German message naming the move when it cannot be laid.
std::variant<Pruefung, std::string> punkte_pruefen(const Partie& partie);

}  // namespace kw::gcg
