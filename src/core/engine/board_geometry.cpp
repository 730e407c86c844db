/*
 * Names squares and finds their printed premium.
 */
#include "engine/board_geometry.h"

namespace kw {

// Example: 113 is row 8, column 8, so "H8".
std::string feldname(int n) {
  return std::string(1, static_cast<char>('A' + reihe(n) - 1)) + std::to_string(spalte(n));
}

Praemie praemie(int n) {
  for (const auto& liste : kPraemien) {
    for (int k = 0; k < liste.anzahl; ++k) {
      // The first list in kPraemien that holds n decides.
      if (liste.felder[static_cast<std::size_t>(k)] == n) return liste.art;
    }
  }
  return Praemie::keine;
}

}  // namespace kw
