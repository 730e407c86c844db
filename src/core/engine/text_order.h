#pragma once
// The order of every sorted list of the program: case-insensitive text order, with the exact bytes breaking ties so
// that the order is total and equal texts are neighbours.

#include <algorithm>
#include <string_view>

#include "engine/cp1252.h"

namespace kw {

inline int text_vergleich(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(cp1252::klein(a[i]));
    const auto y = static_cast<unsigned char>(cp1252::klein(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int roh = a.compare(b);
  return roh < 0 ? -1 : (roh > 0 ? 1 : 0);
}

struct TextOrdnung {
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    return text_vergleich(text_von(a), text_von(b)) < 0;
  }

 private:
  static std::string_view text_von(std::string_view s) { return s; }
  template <class T>
  static auto text_von(const T& t) -> decltype(t.text()) {
    return t.text();
  }
};

// Inserts at the sorted position, after any equal element, as a sorted list box does.
template <class Liste, class Wert>
void sortiert_einfuegen(Liste& liste, const Wert& wert) {
  liste.insert(std::upper_bound(liste.begin(), liste.end(), wert, TextOrdnung{}), wert);
}

}  // namespace kw
