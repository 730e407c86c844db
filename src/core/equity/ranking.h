#pragma once
// Ranking moves by equity: a move's points plus the value of the tiles it keeps. Near the end the leave counts
// less: with d tiles still drawable beyond the opponent's rack (the bag counts every tile not yet seen, the
// opponent's seven included) and d below seven, the rack will not be refilled, so the leave's value is scaled by
// d/7. With nothing left to draw, a move that empties the rack ends the game and gains twice the value of the
// opponent's tiles (they are taken from the opponent and given to the mover), and any other move loses the value
// of the tiles it keeps (the opponent may go out next). Exchanges are offered while the bag holds at least 14
// tiles not yet seen, that is seven beyond the opponent's rack.

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

#include "equity/leave.h"
#include "equity/leave_values.h"
#include "finder/gaddag.h"
#include "finder/generator.h"
#include "finder/proposal.h"
#include "finder/proposal_choice.h"
#include "finder/snapshot.h"

namespace kw::equity {

inline constexpr int kTauschAb = 14;

enum class Ordnung { gleichwert, punkte };

// What the moves of one position get beyond their points. Worked out once per position for every part of the
// rack a move can use (at most 128 for seven tiles), so a move costs a few additions.
class Bewerter {
 public:
  // `werte` null: no leave values and no end-of-game terms, every move worth its points.
  Bewerter(const finder::Stellung& s, const Restwerte* werte);

  double zuschlag(const finder::Zug& z) const {
    std::size_t i = 0;
    for (int j = 0; j < z.gelegt; ++j) {
      const auto code = z.steine[static_cast<std::size_t>(j)];
      i += schritt_[(code & finder::Zug::kBlankoBit) ? kBlanko : code];
    }
    return zuschlag_[i];
  }
  double gleichwert(const finder::Zug& z) const { return static_cast<double>(z.punkte) + zuschlag(z); }
  // The same for a move given by the tiles it keeps (rack order, '_' a blank).
  double zuschlag_bei_rest(const std::string& rest) const;

  bool tausch_erlaubt() const { return tausch_erlaubt_; }
  struct Tausch {
    std::string weg;       // tiles to exchange, rack order, '_' a blank
    std::string bleibt;    // tiles kept
    double gleichwert = 0;
  };
  // The best `hoechstens` exchanges of 1..7 tiles (each different choice once), best first; none when exchanging
  // is not allowed.
  std::vector<Tausch> taeusche(std::size_t hoechstens) const;

 private:
  std::array<std::size_t, kArten> schritt_{};  // index step per tile of a kind the move lays
  std::vector<double> zuschlag_;              // per number of tiles used of each kind, mixed radix
  std::vector<int> arten_;                    // kinds on the rack, in the order of the radix
  std::vector<int> auf_bank_;                 // their counts
  std::vector<char> bank_;                    // the rack's tiles in order
  bool tausch_erlaubt_ = false;
};

// A proposal with its equity. An exchange has no tiles to lay: `tausch` names the tiles to give back, `v.rest`
// those kept, `v.punkte` is 0.
struct Bewertet {
  finder::Vorschlag v;
  double gleichwert = 0;
  std::string tausch;  // Windows-1252 capitals, '_' a blank; empty for a move laid on the board
  bool ist_tausch() const { return !tausch.empty(); }
  bool operator==(const Bewertet&) const = default;
};

// Exchanges shown among the proposals at most: the best few say whether exchanging is worth it.
inline constexpr std::size_t kHoechstensTausche = 3;

// The best `anzahl` (0: all) proposals. By equity: best equity first (laid moves before exchanges of the same
// equity, then the order of finder::besser); by points: exactly finder::vorschlaege, each with its equity.
// `werte` null counts every leave as worth nothing. None once `abbrechen` was set.
std::vector<Bewertet> bewertete_vorschlaege(const finder::Wortgraph& g, const finder::Stellung& s,
                                            const Restwerte* werte, Ordnung ordnung, std::size_t anzahl,
                                            const std::atomic<bool>* abbrechen = nullptr);

// The proposals the player is shown, as finder::gezeigte_vorschlaege chooses them (the mirror image on an empty
// board once, by choice each word at its best place), ordered by `ordnung`; by equity with the best exchanges.
std::vector<Bewertet> gezeigte_bewertete(const finder::Wortgraph& g, const finder::Stellung& s,
                                         const Restwerte* werte, Ordnung ordnung, const finder::Vorschlagswahl& wahl,
                                         const std::atomic<bool>* abbrechen = nullptr);

// The tiles an exchange gives back in UTF-8, '?' a blank: "ÄÖY".
std::string tausch_steine(const Bewertet& b);
// "Tausch ÄÖY".
std::string tausch_text(const Bewertet& b);
// An equity with one decimal, German style: "12,5", "-3,0".
std::string gleichwert_text(double gleichwert);

}  // namespace kw::equity
