#pragma once
// The different words of all lists while they are read, in the order they first came: each word (at most 15 bytes)
// in 16 bytes of one array without a heap block of its own, found again through a table of indices. A list of
// millions of lines so costs little more than its different words, and the words of a list can be taken back.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kw::finder {

class Wortmenge {
 public:
  // Adds the word (1..15 bytes, no NUL); true when it was not there yet.
  bool einfuegen(std::string_view wort);
  bool enthaelt(std::string_view wort) const;
  std::size_t groesse() const { return woerter_.size(); }
  // Forgets every word added after the first `n`.
  void kuerzen(std::size_t n);
  // The words sorted by byte; the set is empty afterwards.
  std::vector<std::string> entnehmen();

 private:
  using Wort = std::array<char, 16>;  // zero-padded
  static Wort als_wort(std::string_view wort);
  static std::uint64_t streuwert(const Wort& w);
  // The slot of the table holding the word, or the empty slot where it would go.
  std::size_t platz(const Wort& w) const;
  void neu_verteilen(std::size_t groesse);

  std::vector<Wort> woerter_;
  std::vector<std::uint32_t> tabelle_;  // index + 1 into woerter_; 0 is an empty slot
};

}  // namespace kw::finder
