/*
 * Marks a few fixed words as abbreviations or brands by a linear search of two constant tables,
 * abbreviations tried first.
 */
#include "finder/unmarked_words.h"

#include <algorithm>
#include <array>

namespace kw::finder {
namespace {

constexpr std::array<std::string_view, 7> kAbkuerzungen = {"DPI", "GALV", "MMOL", "MSEC", "NMOL", "NSEC", "PMOL"};

// Brands and firms that ngerman or the hunspell dictionary lists like nouns (Aldi/S, Lidl/S).
constexpr std::array<std::string_view, 57> kMarken = {
    "AGFA",     "ALDI",       "AMAZON",    "APPLE",         "ARCOR",     "ATHLON",   "BARBIE",   "BEIERSDORF",
    "BROCKHAUS", "BURDA",     "CANON",     "CEBIT",         "CISCO",     "COHIBA",   "COMMERZBANK", "DUPLO",
    "EBAY",     "EDEKA",      "ESSO",      "EXCEL",         "FANTA",     "FIAT",     "FORD",     "GOOGLE",
    "GRUNDIG",  "HERTIE",     "HUAWEI",    "INTEL",         "KARSTADT",  "KAUFHOF",  "KNORR",    "LANGENSCHEIDT",
    "LEICA",    "LEITZ",      "LENOVO",    "LIDL",          "LIEBHERR",  "LINDT",    "MILUPA",   "NORDEX",
    "NOVELL",   "NUTELLA",    "OETKER",    "ORACLE",        "OSRAM",     "PERSIL",   "RECLAM",   "SANDOZ",
    "SANYO",    "SENSEO",     "SKYPE",     "TCHIBO",        "TOBLERONE", "UBUNTU",   "XEROX",    "YAHOO",
    "ZEISS",
};

// Compares whole words exactly: MMOLS or a lower-case mmol matches no entry.
bool in(const auto& liste, std::string_view wort) { return std::find(liste.begin(), liste.end(), wort) != liste.end(); }

}  // namespace

// For ALDI the abbreviation search fails and the brand search hits, giving eigenname; for HAUS
// both fail and the result is nullopt, which the caller turns into Filterregel::keine.
std::optional<Filterregel> ungekennzeichnet(std::string_view wort) {
  if (in(kAbkuerzungen, wort)) return Filterregel::abkuerzung;
  if (in(kMarken, wort)) return Filterregel::eigenname;
  return std::nullopt;
}

}  // namespace kw::finder
