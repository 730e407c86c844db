#pragma once
// Which proposals the player is shown. On an empty board every move has a mirror image across the diagonal with the
// same points (H8 across and H8 down): only the move across is shown. With "jedes Wort nur einmal" a word appears
// once, at its best place; otherwise every placement is a row of its own.

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

#include "finder/gaddag.h"
#include "finder/proposal.h"
#include "finder/snapshot.h"

namespace kw::finder {

struct Vorschlagswahl {
  std::size_t anzahl = 20;        // 0: all
  bool jedes_wort_einmal = true;  // a word at its best place only
};

// No fixed tile and premiums that read the same across the diagonal: every move down is a move across mirrored.
bool spiegelgleich(const Stellung& s);
// A word whatever tiles make it: a blank's letter counts as the letter.
std::string wortschluessel(const Vorschlag& v);

// The proposals shown for the position, best first; none once `abbrechen` was set.
std::vector<Vorschlag> gezeigte_vorschlaege(const Wortgraph& g, const Stellung& s, const Vorschlagswahl& wahl,
                                            const std::atomic<bool>* abbrechen = nullptr);

}  // namespace kw::finder
