#pragma once
// The word graph: a minimised GADDAG in one flat array of 32-bit arcs. For every word w and every split
// w = u·v (u not empty) it holds the path reverse(u) ◇ v, and reverse(w) without the separator; a move generator
// can so start at any square of a word and grow it left, then right. Equal tails share their nodes, which keeps the
// system's German list (about 330,000 words) in a few megabytes.
//
// An arc: bits 0..4 the letter (1..29; 0 is the separator ◇), bit 5 "a word ends here", bit 6 "last arc of its
// node", bits 7..31 the index of the first arc of the node it leads to (0: none). Arc 0 points to the root node.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kw::finder {

class Wortgraph {
 public:
  using Bogen = std::uint32_t;
  static constexpr int kTrenner = 0;

  static constexpr int buchstabe(Bogen b) { return static_cast<int>(b & 0x1F); }
  static constexpr bool endet(Bogen b) { return (b & 0x20) != 0; }
  static constexpr bool letzter(Bogen b) { return (b & 0x40) != 0; }
  static constexpr std::uint32_t ziel(Bogen b) { return b >> 7; }

  // A graph that knows no word.
  Wortgraph();

  // The graph of the words (Windows-1252 capitals as wort_normalisieren gives them; sorted and each once).
  // `fortschritt` (may be empty) hears 0..100; nullopt when `abbrechen` became true.
  static std::optional<Wortgraph> bauen(const std::vector<std::string>& woerter,
                                        const std::function<void(int)>& fortschritt = {},
                                        const std::atomic<bool>* abbrechen = nullptr);

  // A graph from arcs read back from a file: nullopt unless every arc points inside the array and every node ends.
  static std::optional<Wortgraph> aus_boegen(std::vector<Bogen> boegen, std::size_t woerter);

  // Is the word (Windows-1252, capitals or the small letters of blanks) in the lists?
  bool enthaelt(std::string_view wort) const;

  // The first arc of the root node; 0 for a graph without words.
  std::uint32_t wurzel() const { return b_[0] >> 7; }
  // The arc for letter k among the arcs of the node starting at `knoten`; 0 when there is none.
  std::uint32_t folge(std::uint32_t knoten, int k) const {
    if (knoten == 0) return 0;
    for (std::uint32_t i = knoten;; ++i) {
      const Bogen b = b_[i];
      if (buchstabe(b) == k) return i;
      if (letzter(b)) return 0;
    }
  }
  Bogen bogen(std::uint32_t i) const { return b_[i]; }
  // The symbols on the arcs of the node arc i leads to, bit k for letter k and bit 0 for the separator: a search
  // sees whether a path can go on at all before it fetches that node.
  std::uint32_t weiter_mit(std::uint32_t i) const { return weiter_mit_[i]; }

  const std::vector<Bogen>& boegen() const { return b_; }
  std::size_t woerter() const { return woerter_; }
  // The memory the graph takes: its arcs and what follows each.
  std::size_t bytes() const { return b_.size() * sizeof(Bogen) + weiter_mit_.size() * sizeof(std::uint32_t); }

 private:
  void folgen_merken();

  std::vector<Bogen> b_;
  std::vector<std::uint32_t> weiter_mit_;
  std::size_t woerter_ = 0;
};

}  // namespace kw::finder
