/*
 * Builds the clipboard texts from the sorted view `ergebnis_sortiert` of the game state. The top
 * exports share one helper that writes a leading line end and then a fixed range of view lines.
 * The single-word and all-lines exports read the view directly.
 */
#include "lists/clipboard.h"

namespace kw {
namespace {

// A line end, then lines 0..bis each followed by one, provided the list has at least `mindestens` lines.
std::string zeilen_text(const std::vector<std::string>& zeilen, std::size_t mindestens, std::size_t bis,
                        std::string_view ende) {
  std::string text(ende);
  // A list that is too short gives only the leading line end, never a partial list.
  if (zeilen.size() < mindestens) return text;
  for (std::size_t i = 0; i <= bis; ++i) {
    // An index past the end still gets its line end and so becomes an empty line.
    if (i < zeilen.size()) text += zeilen[i];
    text += ende;
  }
  return text;
}

}  // namespace

std::optional<std::string> wort_fuer_zwischenablage(const Spielstand& st) {
  if (st.auswahl < 0 || st.auswahl >= static_cast<int>(st.ergebnis_sortiert.size())) return std::nullopt;
  return st.ergebnis_sortiert[static_cast<std::size_t>(st.auswahl)];
}

std::string top_5_fuer_zwischenablage(const Spielstand& st, std::string_view zeilenende) {
  return zeilen_text(st.ergebnis_sortiert, 5, 4, zeilenende);
}

std::string top_10_fuer_zwischenablage(const Spielstand& st, std::string_view zeilenende) {
  return zeilen_text(st.ergebnis_sortiert, 10, 10, zeilenende);
}

std::string alle_fuer_zwischenablage(const Spielstand& st, std::string_view zeilenende) {
  std::string text(zeilenende);
  for (const auto& zeile : st.ergebnis_sortiert) (text += zeile) += zeilenende;
  return text;
}

}  // namespace kw
