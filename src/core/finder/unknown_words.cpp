/*
 * Checks the words of the board's move log against the word graph. A helper joins each word's
 * letters into one string; one function returns the words the graph lacks, in capitals, and the
 * other flags the matching score lines.
 */
#include "finder/unknown_words.h"

#include "engine/word_breakdown.h"
#include "finder/letters.h"

namespace kw::finder {
namespace {

std::string buchstaben(const Wortliste& wort) {
  std::string s;
  for (const Eintrag& e : wort) s += e.buchstabe();
  return s;
}

}  // namespace

std::vector<std::string> unbekannte_woerter(const Spielbrett& b, const Wortgraph& g) {
  std::vector<std::string> unbekannt;
  // With an empty graph every word would count as unknown, so nothing is reported.
  if (g.woerter() == 0) return unbekannt;
  for (const Wortliste& wort : b.protokoll) {
    if (wort.size() < 2) continue;
    std::string w = buchstaben(wort);
    if (g.enthaelt(w)) continue;
    for (char& c : w) {
      // Characters for which buchstaben_code gives 0 are left as they are.
      if (const int k = buchstaben_code(c)) c = gross_buchstabe(k);
    }
    unbekannt.push_back(std::move(w));
  }
  return unbekannt;
}

std::vector<Wortpunktezeile> wortpunkte_zeilen_geprueft(const Spielbrett& b, const Wortgraph* g) {
  std::vector<Wortpunktezeile> zeilen;
  for (auto& text : wortpunkte_zeilen(b)) zeilen.push_back({std::move(text), false});
  if (g == nullptr || g->woerter() == 0 || ablehnungsgrund(b)) return zeilen;
  // Without a refusal the lines begin with one per word of two or more letters, in the order of the word lists.
  std::size_t zeile = 0;
  for (const Wortliste& wort : b.protokoll) {
    // zeile advances only for words of two or more letters, matching the one line each gets; words
    // beyond the last line are skipped.
    if (wort.size() < 2 || zeile >= zeilen.size()) continue;
    auto& z = zeilen[zeile++];
    if (g->enthaelt(buchstaben(wort))) continue;
    z.unbekannt = true;
    z.text += std::string("  (") + kNichtInListen + ")";
  }
  return zeilen;
}

}  // namespace kw::finder
