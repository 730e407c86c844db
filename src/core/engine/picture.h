#pragma once
// What a place shows, as a value: nothing, the face of template tile i, or a blank showing letter j of the blank
// alphabet. Two places show the same picture exactly when the values are equal, which is what the rules compare.

#include <cstdint>

namespace kw {

class Bild {
 public:
  constexpr Bild() = default;
  static constexpr Bild leer() { return Bild(); }
  static constexpr Bild vorlage(int stein) { return Bild(static_cast<std::int16_t>(stein)); }
  static constexpr Bild blanko(int j) { return Bild(static_cast<std::int16_t>(kBlanko + j)); }

  constexpr bool ist_leer() const { return code_ == 0; }
  // Tile number 1..102 of a template picture, else 0.
  constexpr int vorlage_nr() const { return code_ > 0 && code_ < kBlanko ? code_ : 0; }
  // Position 1..30 in the blank alphabet of a blank picture, else 0.
  constexpr int blanko_nr() const { return code_ > kBlanko ? code_ - kBlanko : 0; }

  constexpr bool operator==(const Bild&) const = default;

 private:
  static constexpr std::int16_t kBlanko = 1000;
  constexpr explicit Bild(std::int16_t code) : code_(code) {}
  std::int16_t code_ = 0;
};

}  // namespace kw
