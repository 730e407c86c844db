#include "lists/clipboard.h"

namespace kw {
namespace {

constexpr char kCR = '\r';

// CR, then lines 0..bis each followed by CR, provided the list has at least `mindestens` lines.
std::string zeilen_text(const std::vector<std::string>& zeilen, std::size_t mindestens, std::size_t bis) {
  std::string text(1, kCR);
  if (zeilen.size() < mindestens) return text;
  for (std::size_t i = 0; i <= bis; ++i) {
    if (i < zeilen.size()) text += zeilen[i];
    text += kCR;
  }
  return text;
}

}  // namespace

std::optional<std::string> wort_fuer_zwischenablage(const Spielstand& st) {
  if (st.auswahl < 0 || st.auswahl >= static_cast<int>(st.ergebnis_sortiert.size())) return std::nullopt;
  return st.ergebnis_sortiert[static_cast<std::size_t>(st.auswahl)];
}

std::string top_5_fuer_zwischenablage(const Spielstand& st) { return zeilen_text(st.ergebnis_sortiert, 5, 4); }

std::string top_10_fuer_zwischenablage(const Spielstand& st) { return zeilen_text(st.ergebnis_sortiert, 10, 10); }

std::string alle_fuer_zwischenablage(const Spielstand& st) {
  std::string text(1, kCR);
  for (const auto& zeile : st.ergebnis_sortiert) text += zeile + kCR;
  return text;
}

}  // namespace kw
