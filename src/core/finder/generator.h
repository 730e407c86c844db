#pragma once
// The move generator: every placement of 1..7 tiles of the rack in one line whose main word and every cross word
// the word graph knows, scored exactly as `rechnen` scores it when laid by hand (letter values times the letter
// premium in force, the sum times every word premium in force, each cross word in full, 50 for seven tiles). Moves
// must touch a fixed tile unless the position counts as the first move (95 tiles left in the bag), and the centre
// square must hold a tile afterwards. Works from anchor squares with cross-check masks per square and direction.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "finder/gaddag.h"
#include "finder/proposal.h"
#include "finder/snapshot.h"

namespace kw::finder {

// A move in compact form, as the generator records it by the thousand.
struct Zug {
  Punkte punkte = 0;
  std::uint8_t start = 0;   // first square of the main word
  std::uint8_t laenge = 0;  // its letters
  std::uint8_t gelegt = 0;  // tiles laid
  bool waagrecht = true;
  std::uint16_t neu = 0;    // bit i: letter i of the main word is laid now
  std::array<std::uint8_t, 7> steine{};  // letter numbers of the laid tiles in order; kBlankoBit marks a blank
  static constexpr std::uint8_t kBlankoBit = 0x80;
};

// Appends every move of the position to `zuege`. Once `abbrechen` is set the search stops at the next anchor square,
// leaving only part of the moves.
void alle_zuege(const Wortgraph& g, const Stellung& s, std::vector<Zug>& zuege,
                const std::atomic<bool>* abbrechen = nullptr);

// The move as a proposal (word, squares, rest of the rack).
Vorschlag vorschlag_aus(const Zug& z, const Stellung& s);

// The best `anzahl` moves (0: all) as proposals, best first; none once `abbrechen` was set.
std::vector<Vorschlag> vorschlaege(const Wortgraph& g, const Stellung& s, std::size_t anzahl,
                                   const std::atomic<bool>* abbrechen = nullptr);

}  // namespace kw::finder
