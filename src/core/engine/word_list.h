#pragma once
// A word list `protokoll(k)`: entries kept sorted like a sorted list box and free of duplicates. Fixed capacity, so
// scoring a move never allocates. The bound: seven laid tiles, each of whose scans along the line can add at most
// fourteen fixed tiles (more than fifteen distinct squares only in a move that the gap rule rejects).

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/text_order.h"
#include "engine/tile_record.h"

namespace kw {

class Wortliste {
 public:
  static constexpr std::size_t kPlatz = 7 + 7 * 14;

  void leeren() { n_ = 0; }
  std::size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  const Eintrag& operator[](std::size_t i) const { return e_[i]; }
  const Eintrag* begin() const { return e_.data(); }
  const Eintrag* end() const { return e_.data() + n_; }
  const Eintrag& front() const { return e_[0]; }
  const Eintrag& back() const { return e_[n_ - 1]; }

  // Sorted insert; an entry equal to one already listed is not added again. Entries arrive mostly in ascending
  // order (the log is sorted), so the place is searched from the end.
  void aufnehmen(const Eintrag& neu) {
    std::size_t pos = n_;
    while (pos > 0 && vor(neu, e_[pos - 1])) --pos;
    if ((pos > 0 && e_[pos - 1] == neu) || n_ == kPlatz) return;
    std::move_backward(e_.data() + pos, e_.data() + n_, e_.data() + n_ + 1);
    e_[pos] = neu;
    ++n_;
  }

 private:
  // Text order, decided on the sign and the square number where they differ: those four characters are never
  // letters, so case folding cannot change their order.
  static bool vor(const Eintrag& a, const Eintrag& b) {
    const auto x = a.kopf();
    const auto y = b.kopf();
    if (x != y) return x < y;
    return text_vergleich(a.text(), b.text()) < 0;
  }

  std::array<Eintrag, kPlatz> e_{};
  std::size_t n_ = 0;
};

}  // namespace kw
