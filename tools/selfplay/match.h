#pragma once
// Matches between two rankings in mirrored pairs: each deal is played twice with the seats swapped, so the luck of
// the tiles falls on both sides alike. The share of games the first ranking wins (draws count half) comes with its
// standard error over the pairs.

#include <atomic>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "finder/gaddag.h"
#include "game.h"

namespace kw::selbstspiel {

struct Vergleichsergebnis {
  int paare = 0;
  int siege = 0, remis = 0, niederlagen = 0;  // games, seen from the first ranking
  double anteil = 0;                          // share of games won by the first, draws half
  double fehler = 0;                          // standard error of that share
  double punkte_mehr = 0;                     // average final score of the first minus the second
};

// Plays `paare` pairs (deals saat_fuer(saat, 0..)) on `threads` threads, telling the standing in `log` now and
// then; stops early when `halt` is set and gives what was played.
Vergleichsergebnis vergleichen(const finder::Wortgraph& g, Spieler erster, Spieler zweiter, int paare,
                               std::uint64_t saat, int threads, const std::atomic<bool>& halt, std::ostream& log);

// "61,3 % ± 0,4 % (3.000 Paare; 3.640 Siege, 60 Remis, 2.300 Niederlagen; +12,1 Punkte je Partie)"
std::string ergebnis_text(const Vergleichsergebnis& e);

}  // namespace kw::selbstspiel
