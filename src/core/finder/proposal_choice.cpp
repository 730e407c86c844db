/*
 * Generates every move, shows none if cancelled, drops moves down on a mirror-symmetric empty
 * board, then keeps each word once or leaves the choice to beste_vorschlaege.
 */
#include "finder/proposal_choice.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/cp1252.h"
#include "finder/generator.h"

namespace kw::finder {
namespace {

// Swaps row and column, squares counting 15 to a row.
int gespiegelt(int n) { return (spalte(n) - 1) * 15 + reihe(n); }

}  // namespace

bool spiegelgleich(const Stellung& s) {
  if (!s.brett_leer()) return false;
  for (int n = 1; n <= kFelder; ++n) {
    const auto& a = s.felder[static_cast<std::size_t>(n)];
    const auto& b = s.felder[static_cast<std::size_t>(gespiegelt(n))];
    if (a.bfaktor != b.bfaktor || a.wfaktor != b.wfaktor) return false;
  }
  return true;
}

std::string wortschluessel(const Vorschlag& v) {
  std::string k = v.wort;
  // Blank letters are small, so "HAuS" and "HAUS" get one key.
  for (char& c : k) c = cp1252::klein(c);
  return k;
}

namespace {

// Each word at its best place: the moves go by falling points, and each group of equal points in the order
// `besser` gives, until `anzahl` different words are found with all their rivals of equal points seen.
std::vector<Vorschlag> jedes_wort_einmal(std::vector<Zug>& zuege, const Stellung& s, std::size_t anzahl) {
  // Only points count here and std::sort is not stable, so each group is re-sorted by besser below
  // to make the pick repeatable.
  std::sort(zuege.begin(), zuege.end(), [](const Zug& a, const Zug& b) { return a.punkte > b.punkte; });
  std::vector<Vorschlag> v;
  std::set<std::string> gesehen;
  for (auto gruppe = zuege.begin(); gruppe != zuege.end();) {
    // Checked between groups only: with anzahl 2 and three new words at 30 points, all three go in
    // and the trim below keeps two.
    if (anzahl > 0 && v.size() >= anzahl) break;
    const auto ende = std::find_if(gruppe, zuege.end(), [&](const Zug& z) { return z.punkte != gruppe->punkte; });
    std::vector<Vorschlag> gleich;
    for (auto it = gruppe; it != ende; ++it) gleich.push_back(vorschlag_aus(*it, s));
    std::sort(gleich.begin(), gleich.end(), besser);
    for (auto& x : gleich) {
      if (gesehen.insert(wortschluessel(x)).second) v.push_back(std::move(x));
    }
    gruppe = ende;
  }
  if (anzahl > 0 && v.size() > anzahl) v.resize(anzahl);
  return v;
}

}  // namespace

std::vector<Vorschlag> gezeigte_vorschlaege(const Wortgraph& g, const Stellung& s, const Vorschlagswahl& wahl,
                                            const std::atomic<bool>* abbrechen) {
  std::vector<Zug> zuege;
  alle_zuege(g, s, zuege, abbrechen);
  // A cancelled search left only part of the moves.
  if (abbrechen != nullptr && abbrechen->load(std::memory_order_relaxed)) return {};
  if (spiegelgleich(s)) std::erase_if(zuege, [](const Zug& z) { return !z.waagrecht; });
  return wahl.jedes_wort_einmal ? jedes_wort_einmal(zuege, s, wahl.anzahl) : beste_vorschlaege(zuege, s, wahl.anzahl);
}

}  // namespace kw::finder
