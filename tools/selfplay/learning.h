#pragma once
// Learning the leave values by self-play, generation by generation: every game of a generation is played with the
// previous generation's values (the first with none), and every turn with a full rack becomes a sample for each
// part of the rack that could be kept (up to six tiles): "a rack holding this part was worth this much", the
// best equity found for the rack. A least-squares fit of the leave terms to those samples (ridge, so rarely seen
// terms stay near 0) gives the next generation's values; its intercept is the worth of a rack with nothing kept,
// so the empty leave is worth 0.
//
// The sums are whole numbers (counts, and equities in thousandths of a point), so the result does not depend on
// the order in which threads finish: a seed gives the same table on any machine and with any number of threads.
// The run saves its state after every batch of games and on a stop; started again with the same state file it
// goes on where it stopped.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "equity/leave_values.h"
#include "finder/gaddag.h"
#include "game.h"

namespace kw::selbstspiel {

struct Lernauftrag {
  std::filesystem::path aus;    // the table written after every generation
  std::filesystem::path stand;  // the state that lets a stopped run go on
  std::vector<int> partien;     // games per generation
  std::uint64_t saat = 1;
  int threads = 1;
  int stapel = 32;              // games per batch; a stop loses at most the batch under way
  double glaettung = 50.0;      // ridge: a term seen this many times is pulled halfway to 0
  std::vector<std::string> herkunft;  // lines for the table's header: the command, the vocabulary
};

// The normal equations of the fit, in whole numbers.
class Summen {
 public:
  Summen();
  void dazu(const Beobachtung& b);
  void plus(const Summen& s);
  equity::Restwerte loesen(double glaettung) const;
  std::int64_t proben() const { return proben_; }

  std::string als_bytes() const;
  bool aus_bytes(std::string_view& b);

 private:
  int n_;                          // terms plus the intercept (the last)
  std::vector<std::int64_t> xx_;   // n_ × n_, upper triangle used
  std::vector<std::int64_t> xy_;
  std::int64_t proben_ = 0;
};

// Runs (or resumes) the learning; returns 0 when every generation is done, 3 when `halt` stopped it (the state is
// saved), 1 on an error (said in `log`).
int lernen(const finder::Wortgraph& g, const Lernauftrag& a, const std::atomic<bool>& halt, std::ostream& log);

}  // namespace kw::selbstspiel
