/*
 * Formats a proposal for display and orders proposals: besser compares by points, place,
 * direction, word and tiles in turn, and ordnen uses it to sort all or pick the best few.
 */
#include "finder/proposal.h"

#include <algorithm>

#include "engine/board_geometry.h"
#include "engine/cp1252.h"

namespace kw::finder {

std::string position_text(const Vorschlag& v) {
  return feldname(v.start) + (v.waagrecht ? " waagrecht" : " senkrecht");
}

std::string wort_utf8(const Vorschlag& v) { return cp1252::nach_utf8(v.wort); }

std::string rest_utf8(const Vorschlag& v) {
  std::string rest = v.rest;
  std::replace(rest.begin(), rest.end(), '_', '?');
  return cp1252::nach_utf8(rest);
}

bool besser(const Vorschlag& a, const Vorschlag& b) {
  if (a.punkte != b.punkte) return a.punkte > b.punkte;
  if (a.start != b.start) return a.start < b.start;
  if (a.waagrecht != b.waagrecht) return a.waagrecht;
  if (a.wort != b.wort) return a.wort < b.wort;
  // The last tiebreak goes square by square, then by letter, so proposals alike up to their tiles
  // still get a fixed order.
  return std::lexicographical_compare(a.steine.begin(), a.steine.end(), b.steine.begin(), b.steine.end(),
                                      [](const GelegterStein& x, const GelegterStein& y) {
                                        if (x.feld != y.feld) return x.feld < y.feld;
                                        return x.buchstabe < y.buchstabe;
                                      });
}

void ordnen(std::vector<Vorschlag>& vorschlaege, std::size_t anzahl) {
  // Example: 20 of 500 proposals: only the first 20 are ordered, the rest is dropped; with 0, or
  // 500 or more, everything is sorted.
  if (anzahl > 0 && anzahl < vorschlaege.size()) {
    std::partial_sort(vorschlaege.begin(), vorschlaege.begin() + static_cast<std::ptrdiff_t>(anzahl),
                      vorschlaege.end(), besser);
    vorschlaege.resize(anzahl);
  } else {
    std::sort(vorschlaege.begin(), vorschlaege.end(), besser);
  }
}

}  // namespace kw::finder
