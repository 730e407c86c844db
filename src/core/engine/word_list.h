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

  // Sorted insert; an entry equal to one already listed is not added again.
  void aufnehmen(const Eintrag& neu) {
    auto* ende = e_.data() + n_;
    auto* pos = std::lower_bound(e_.data(), ende, neu, TextOrdnung{});
    if ((pos != ende && *pos == neu) || n_ == kPlatz) return;
    std::move_backward(pos, ende, ende + 1);
    *pos = neu;
    ++n_;
  }

 private:
  std::array<Eintrag, kPlatz> e_{};
  std::size_t n_ = 0;
};

}  // namespace kw
