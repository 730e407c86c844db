#pragma once
// The word graph: a minimised GADDAG in one flat array of arcs. For every word w and every split
// w = u·v (u not empty) it holds the path reverse(u) ◇ v, and reverse(w) without the separator; a move generator
// can so start at any square of a word and grow it left, then right. Equal tails share their nodes: the system's
// German list (about 300,000 words of 2..15 letters) takes 1.3 million arcs, 10 MB in memory with the letters that
// can follow each arc.
//
// An arc: bits 0..4 the letter (1..29; 0 is the separator ◇), bit 5 "a word ends here", bit 6 "last arc of its
// node", bits 7..33 the index of the first arc of the node it leads to (0: none). Arc 0 points to the root node.
// In memory bits 34..63 beside it hold the symbols that can follow it, so a graph has at most 2^27 arcs.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "finder/large_memory.h"

namespace kw::finder {

class Wortgraph {
 public:
  using Bogen = std::uint64_t;
  // The arcs as the graph keeps them: an array made without zeroing, in huge pages where the system has them.
  using Bogenfeld = std::vector<Bogen, Grossspeicher<Bogen>>;
  static constexpr int kTrenner = 0;
  static constexpr int kZielStelle = 7;
  static constexpr int kFolgeStelle = 34;
  // Arcs a graph can hold: every target must fit between the flags and the symbols that follow.
  static constexpr std::size_t kHoechstensBoegen = std::size_t{1} << (kFolgeStelle - kZielStelle);

  static constexpr int buchstabe(Bogen b) { return static_cast<int>(b & 0x1F); }
  static constexpr bool endet(Bogen b) { return (b & 0x20) != 0; }
  static constexpr bool letzter(Bogen b) { return (b & 0x40) != 0; }
  static constexpr std::uint32_t ziel(Bogen b) {
    return static_cast<std::uint32_t>((b >> kZielStelle) & (kHoechstensBoegen - 1));
  }
  // The arc with the target `knoten` (below kHoechstensBoegen) in place of its old one.
  static constexpr Bogen mit_ziel(Bogen b, std::uint64_t knoten) {
    return (b & ((Bogen{1} << kZielStelle) - 1)) | (knoten << kZielStelle);
  }

  // A graph that knows no word.
  Wortgraph();

  // The graph of the words (Windows-1252 capitals as wort_normalisieren gives them; sorted and each once).
  // `fortschritt` (may be empty) hears 0..100; nullopt when `abbrechen` became true, or when the words need more
  // than `hoechstens_boegen` arcs: then `fehler` (when given) says so in German.
  static std::optional<Wortgraph> bauen(const std::vector<std::string>& woerter,
                                        const std::function<void(int)>& fortschritt = {},
                                        const std::atomic<bool>* abbrechen = nullptr, std::string* fehler = nullptr,
                                        std::size_t hoechstens_boegen = kHoechstensBoegen);

  // A graph from arcs read back from a file, nullopt unless they have the shape every build gives: at most
  // kHoechstensBoegen arcs, the root first, each arc pointing to the start of a node further on in the array, every
  // node ending, with its symbols in ascending order, reached from the root, no path longer than a word and its
  // separator, an arc leading nowhere only where a word ends, and at least one word.
  static std::optional<Wortgraph> aus_boegen(const std::vector<Bogen>& boegen, std::size_t woerter);
  // The same, taking over the array (the cache reads the arcs straight into it).
  static std::optional<Wortgraph> aus_bogenfeld(Bogenfeld boegen, std::size_t woerter);

  // Is the word (Windows-1252, capitals or the small letters of blanks) in the lists?
  bool enthaelt(std::string_view wort) const;

  // The first arc of the root node; 0 for a graph without words.
  std::uint32_t wurzel() const { return ziel(bogen(0)); }
  // The arc for letter k among the arcs of the node starting at `knoten`; 0 when there is none.
  std::uint32_t folge(std::uint32_t knoten, int k) const {
    if (knoten == 0) return 0;
    for (std::uint32_t i = knoten;; ++i) {
      const Bogen b = bogen(i);
      if (buchstabe(b) == k) return i;
      if (letzter(b)) return 0;
    }
  }
  Bogen bogen(std::uint32_t i) const { return e_[i] & ((Bogen{1} << kFolgeStelle) - 1); }
  // The symbols on the arcs of the node arc i leads to, bit k for letter k and bit 0 for the separator: a search
  // sees whether a path can go on at all before it fetches that node. Arc 0 gives the root's.
  std::uint32_t weiter_mit(std::uint32_t i) const { return static_cast<std::uint32_t>(e_[i] >> kFolgeStelle); }
  // The arc for symbol k (which must be among `symbole`) of the node starting at `knoten` whose symbols are
  // `symbole`: the arcs are sorted by symbol, so its place is the number of smaller symbols.
  static std::uint32_t bogen_fuer(std::uint32_t knoten, std::uint32_t symbole, int k) {
    return knoten + anzahl_bits(symbole & ((std::uint32_t{1} << k) - 1));
  }
  // std::popcount becomes a library call on processors without the instruction; this is a few operations inline.
  static constexpr std::uint32_t anzahl_bits(std::uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;
    return (x * 0x01010101u) >> 24;
  }

  // The arcs alone, as the cache file keeps them.
  std::vector<Bogen> boegen() const;
  std::size_t woerter() const { return woerter_; }
  // The memory the graph takes: its arcs and what follows each.
  std::size_t bytes() const { return e_.size() * sizeof(std::uint64_t); }

 private:
  // Arc i in the low half, weiter_mit(i) in the high half: a search reading an arc has what follows it in the same
  // cache line.
  Bogenfeld e_;
  std::size_t woerter_ = 0;
};

}  // namespace kw::finder
