#pragma once
// One game of two players played by the finder: a shuffled bag of the German set, racks of seven, moves chosen by
// each player's ranking, exchanges, passes and the end of game with the racks' values settled. Everything depends
// only on the seed, so the same seed deals the same tiles.

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "equity/leave_values.h"
#include "finder/gaddag.h"
#include "finder/generator.h"
#include "finder/snapshot.h"

namespace kw::selbstspiel {

// How a player ranks moves: by points alone (`werte` null) or by equity with the leave values.
struct Spieler {
  const equity::Restwerte* werte = nullptr;
};

// A turn as the learning run sees it: the full rack before the move and the best equity found for it.
struct Beobachtung {
  std::array<std::uint8_t, equity::kArten> bank{};
  double bester = 0;
};

struct Ergebnis {
  std::array<Punkte, 2> punkte{};  // final scores of seat 0 (moves first) and seat 1
  int zuege = 0;
};

class Partie {
 public:
  Partie(const finder::Wortgraph& g, std::uint64_t saat);
  // Plays to the end. `beobachten` (may be empty) hears every turn with seven tiles on the rack and at least
  // seven tiles left to draw beyond the opponent's rack.
  Ergebnis spielen(const std::array<Spieler, 2>& spieler,
                   const std::function<void(const Beobachtung&)>& beobachten = {});

 private:
  finder::Stellung stellung(int wer) const;
  void ziehen(int wer);
  void legen(int wer, const finder::Zug& z);
  void tauschen(int wer, const std::string& weg);
  int bankwert(int wer) const;

  const finder::Wortgraph& g_;
  std::mt19937_64 zufall_;
  std::array<char, kFelder + 1> brett_{};  // Windows-1252 letter, small for a blank; 0 free
  std::vector<char> beutel_;
  std::array<std::vector<char>, 2> bank_;
  std::vector<finder::Zug> zuege_;
};

// A seed for item `i` of run `saat`: neighbouring items get unrelated seeds.
std::uint64_t saat_fuer(std::uint64_t saat, std::uint64_t i);

// A number with `stellen` decimals and a decimal comma, as the tool's German reports write it: "26,32".
std::string mit_komma(double x, int stellen);

}  // namespace kw::selbstspiel
