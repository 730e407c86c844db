#pragma once
// A fast 64-bit checksum for the cache: its key over the word lists' bytes and the check of its own content. It
// catches damage and change, not deliberate forgery (the cache lies in the player's own data directory).

#include <cstdint>
#include <cstring>
#include <string_view>

namespace kw::finder {

class Pruefsumme {
 public:
  // Bytes may arrive in pieces of any size; the sum is that of all of them in a row.
  void dazu(std::string_view daten) {
    laenge_ += daten.size();
    while (!daten.empty() && rest_ < 8) {
      wort_ |= static_cast<std::uint64_t>(static_cast<unsigned char>(daten.front())) << (8 * (8 - rest_));
      daten.remove_prefix(1);
      if (--rest_ == 0) mischen();
    }
    while (daten.size() >= 8) {
      std::memcpy(&wort_, daten.data(), 8);
      mischen();
      daten.remove_prefix(8);
    }
    for (char c : daten) {
      wort_ |= static_cast<std::uint64_t>(static_cast<unsigned char>(c)) << (8 * (8 - rest_));
      --rest_;
    }
  }
  void dazu(std::uint64_t zahl) { dazu(std::string_view(reinterpret_cast<const char*>(&zahl), sizeof zahl)); }

  std::uint64_t wert() const {
    std::uint64_t h = (h_ ^ wort_ ^ laenge_) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 32);
  }

 private:
  void mischen() {
    h_ = (h_ ^ wort_) * 0x9E3779B97F4A7C15ull;
    h_ ^= h_ >> 31;
    wort_ = 0;
    rest_ = 8;
  }

  std::uint64_t h_ = 0x243F6A8885A308D3ull;
  std::uint64_t wort_ = 0;
  std::uint64_t laenge_ = 0;
  int rest_ = 8;  // bytes still missing from wort_
};

}  // namespace kw::finder
