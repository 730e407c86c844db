/*
 * Keeps distinct words in insertion order in woerter_ and finds them through tabelle_, an
 * open-addressing table with linear probing whose slots hold an index plus one into woerter_.
 * Inserting, trimming and rehashing all go through platz, which needs a table whose size is a
 * power of two with at least one empty slot.
 */
#include "finder/word_set.h"

#include <algorithm>
#include <cstring>

namespace kw::finder {

Wortmenge::Wort Wortmenge::als_wort(std::string_view wort) {
  Wort w{};
  // Copies at most 15 bytes, so byte 15 always stays zero and ends the C string read back in
  // entnehmen; longer input is cut to 15 bytes.
  std::memcpy(w.data(), wort.data(), std::min(wort.size(), w.size() - 1));
  return w;
}

std::uint64_t Wortmenge::streuwert(const Wort& w) {
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  std::memcpy(&a, w.data(), 8);
  std::memcpy(&b, w.data() + 8, 8);
  std::uint64_t h = (a ^ (b * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull;
  return h ^ (h >> 31);
}

std::size_t Wortmenge::platz(const Wort& w) const {
  const std::size_t maske = tabelle_.size() - 1;
  // The mask works because every table size is 1024 doubled; the probe ends because einfuegen
  // keeps at least half the slots empty.
  for (std::size_t i = streuwert(w) & maske;; i = (i + 1) & maske) {
    if (tabelle_[i] == 0 || woerter_[tabelle_[i] - 1] == w) return i;
  }
}

void Wortmenge::neu_verteilen(std::size_t groesse) {
  tabelle_.assign(groesse, 0);
  for (std::size_t k = 0; k < woerter_.size(); ++k) tabelle_[platz(woerter_[k])] = static_cast<std::uint32_t>(k + 1);
}

bool Wortmenge::einfuegen(std::string_view wort) {
  // At most half full, so a search ends after a few slots.
  if (2 * (woerter_.size() + 1) > tabelle_.size()) neu_verteilen(std::max<std::size_t>(1024, 2 * tabelle_.size()));
  const Wort w = als_wort(wort);
  const std::size_t i = platz(w);
  if (tabelle_[i] != 0) return false;
  woerter_.push_back(w);
  tabelle_[i] = static_cast<std::uint32_t>(woerter_.size());
  return true;
}

bool Wortmenge::enthaelt(std::string_view wort) const {
  return !tabelle_.empty() && tabelle_[platz(als_wort(wort))] != 0;
}

void Wortmenge::kuerzen(std::size_t n) {
  if (n >= woerter_.size()) return;
  woerter_.resize(n);
  // Rebuilt at the same size, since slots of the dropped words would index past woerter_.
  neu_verteilen(tabelle_.size());
}

std::vector<std::string> Wortmenge::entnehmen() {
  std::vector<Wort> w = std::move(woerter_);
  woerter_.clear();
  tabelle_.clear();
  std::sort(w.begin(), w.end(), [](const Wort& a, const Wort& b) {
    // Comparing all 16 zero-padded bytes puts a prefix first: "AB" sorts before "ABC".
    return std::memcmp(a.data(), b.data(), a.size()) < 0;  // unsigned bytes, as std::string compares
  });
  std::vector<std::string> aus;
  aus.reserve(w.size());
  for (const auto& x : w) aus.emplace_back(x.data());
  return aus;
}

}  // namespace kw::finder
