#pragma once
// A fast 64-bit checksum for the cache: its key over the word lists' bytes and the check of its own content. It
// catches damage and change, not deliberate forgery (the cache lies in the player's own data directory).

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace kw::finder {

class Pruefsumme {
 public:
  // Bytes may arrive in pieces of any size; the sum is that of all of them in a row.
  void dazu(std::string_view daten) {
    if (daten.empty()) return;
    laenge_ += daten.size();
    if (voll_ > 0) {
      const std::size_t n = std::min(daten.size(), kBlock - voll_);
      std::memcpy(rest_.data() + voll_, daten.data(), n);
      voll_ += n;
      daten.remove_prefix(n);
      if (voll_ < kBlock) return;
      block(rest_.data());
      voll_ = 0;
    }
    while (daten.size() >= kBlock) {
      block(daten.data());
      daten.remove_prefix(kBlock);
    }
    std::memcpy(rest_.data(), daten.data(), daten.size());
    voll_ = daten.size();
  }
  void dazu(std::uint64_t zahl) { dazu(std::string_view(reinterpret_cast<const char*>(&zahl), sizeof zahl)); }

  std::uint64_t wert() const {
    // The bytes of an unfinished block, zero-padded, go into the lanes as a block would; the length tells a
    // padded end from real zeros.
    auto h = h_;
    std::array<char, kBlock> rest{};
    std::memcpy(rest.data(), rest_.data(), voll_);
    if (voll_ > 0) block(h, rest.data());
    std::uint64_t s = laenge_;
    for (const std::uint64_t spur : h) {
      s = (s ^ spur) * 0x9E3779B97F4A7C15ull;
      s ^= s >> 29;
    }
    s *= 0xBF58476D1CE4E5B9ull;
    return s ^ (s >> 32);
  }

 private:
  // Four lanes, each taking every fourth 8-byte word: their multiplications do not wait for one another, so a
  // large file is summed about four times as fast as by one chain.
  static constexpr std::size_t kSpuren = 4;
  static constexpr std::size_t kBlock = 8 * kSpuren;
  using Spuren = std::array<std::uint64_t, kSpuren>;

  static void block(Spuren& h, const char* p) {
    for (std::size_t j = 0; j < kSpuren; ++j) {
      std::uint64_t wort;
      std::memcpy(&wort, p + 8 * j, 8);
      h[j] = (h[j] ^ wort) * 0x9E3779B97F4A7C15ull;
      h[j] ^= h[j] >> 31;
    }
  }
  void block(const char* p) { block(h_, p); }

  Spuren h_ = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull, 0x082EFA98EC4E6C89ull};
  std::array<char, kBlock> rest_{};  // the bytes of the block begun
  std::size_t voll_ = 0;             // how many of them
  std::uint64_t laenge_ = 0;
};

}  // namespace kw::finder
