#include "finder/generated_forms.h"

#include <algorithm>

#include "finder/word_lists.h"

namespace kw::finder {
namespace {

using sources::Genus;
using sources::Wortart;

bool vokal(char c) {
  // Windows-1252 Ä Ö Ü
  return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U' || c == 'Y' || c == '\xC4' || c == '\xD6' ||
         c == '\xDC';
}

// ATM-, RECHN-, ÖFFN-: a stem ending in a consonant before M or N needs the E of ATME, RECHNET, ÖFFNE; an L, R, H
// or a doubled M or N before it does not (LERN, QUALM, RÜHM, KÄMM).
bool braucht_e(std::string_view stamm) {
  if (stamm.size() < 2) return false;
  const char letzter = stamm.back();
  const char davor = stamm[stamm.size() - 2];
  if (letzter != 'M' && letzter != 'N') return false;
  return !vokal(davor) && davor != 'L' && davor != 'R' && davor != 'H' && davor != 'M' && davor != 'N';
}

// Verbs whose imperative changes E to I (GIB, NIMM, LIES, SIEH) or keeps its E (WERDE), compounds included:
// their stem is no imperative.
constexpr std::string_view kOhneKurzenBefehl[] = {
    "GEBEN",  "NEHMEN",  "ESSEN",   "HELFEN",  "LESEN",   "SEHEN",  "SPRECHEN", "TREFFEN",  "WERFEN",
    "STERBEN", "BRECHEN", "STECHEN", "STEHLEN", "FEHLEN",  "GELTEN", "SCHELTEN", "WERBEN",   "DERBEN",
    "BERGEN", "TRETEN",  "SCHMELZEN", "QUELLEN", "SCHWELLEN", "FECHTEN", "FLECHTEN", "DRESCHEN", "WERDEN"};

bool kurzer_befehl(std::string_view infinitiv) {
  return std::none_of(std::begin(kOhneKurzenBefehl), std::end(kOhneKurzenBefehl),
                      [&](std::string_view v) { return infinitiv.ends_with(v); });
}

void verbformen(std::string_view infinitiv, const std::function<void(std::string_view, Bildungsregel)>& form) {
  // SINGEN -> SING; WANDERN, LÄCHELN -> WANDER, LÄCHEL.
  std::string_view stamm;
  bool el_er = false;
  if (infinitiv.ends_with("EN")) {
    stamm = infinitiv.substr(0, infinitiv.size() - 2);
  } else if (infinitiv.ends_with("ELN") || infinitiv.ends_with("ERN")) {
    stamm = infinitiv.substr(0, infinitiv.size() - 1);
    el_er = true;
  } else {
    return;  // SEIN, TUN
  }
  if (stamm.size() < 2 || !std::any_of(stamm.begin(), stamm.end(), vokal)) return;
  const std::string s(stamm);
  const bool mit_e = braucht_e(stamm);
  const bool dental = stamm.back() == 'T' || stamm.back() == 'D';  // ARBEIT-ET, RED-ET
  if (!mit_e && kurzer_befehl(infinitiv)) form(s, Bildungsregel::befehlsform);
  form(s + "E", Bildungsregel::verbform);
  form(s + "EST", Bildungsregel::verbform);
  if (!el_er) form(s + "ET", Bildungsregel::verbform);
  if (!mit_e && !dental) form(s + "T", Bildungsregel::verbform);
  const std::string partizip = std::string(infinitiv) + "D";
  form(partizip, Bildungsregel::verbform);
  for (const char* endung : {"E", "ER", "ES", "EM", "EN"}) form(partizip + endung, Bildungsregel::verbform);
}

void substantivformen(std::string_view wort, Genus genus,
                      const std::function<void(std::string_view, Bildungsregel)>& form) {
  if (genus == Genus::maskulin || genus == Genus::neutrum) {
    // ß is SS in the lists; after S, X, Z and SCH the genitive is -ES, which is not made.
    const char letzter = wort.back();
    if (letzter == 'S' || letzter == 'X' || letzter == 'Z' || wort.ends_with("SCH")) return;
    // A masculine in -E is weak: des Jungen, des Löwen.
    if (genus == Genus::maskulin && letzter == 'E') return;
    form(std::string(wort) + "S", Bildungsregel::genitiv);
  } else if (genus == Genus::plural) {
    if (wort.ends_with("E") || wort.ends_with("EL") || wort.ends_with("ER")) {
      form(std::string(wort) + "N", Bildungsregel::dativ_plural);
    }
  }
}

}  // namespace

std::string_view regelname(Bildungsregel r) {
  switch (r) {
    case Bildungsregel::befehlsform: return "Befehlsform";
    case Bildungsregel::verbform: return "Verbform";
    case Bildungsregel::genitiv: return "Genitiv";
    case Bildungsregel::dativ_plural: return "Dativ Plural";
  }
  return "";
}

void formen_bilden(std::string_view lemma, Wortart art, Genus genus,
                   const std::function<void(std::string_view, Bildungsregel)>& form) {
  if (lemma.size() < kKuerzestesWort) return;
  const auto begrenzt = [&](std::string_view f, Bildungsregel r) {
    if (f.size() <= kLaengstesWort) form(f, r);
  };
  if (art == Wortart::verb) verbformen(lemma, begrenzt);
  if (art == Wortart::substantiv) substantivformen(lemma, genus, begrenzt);
}

}  // namespace kw::finder
