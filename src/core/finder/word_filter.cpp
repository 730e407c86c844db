#include "finder/word_filter.h"

#include <algorithm>

#include "sources/entry_text.h"

namespace kw::finder {
namespace {

using sources::Wortart;

// Capitals and small letters of UTF-8 text, as far as words of the lists use them.
enum class Fall { gross, klein, keiner };
Fall fall(std::string_view zeichen) {
  if (sources::grossbuchstabe_am_anfang(zeichen)) return Fall::gross;
  const auto b = static_cast<unsigned char>(zeichen[0]);
  if ((b >= 'a' && b <= 'z') || b >= 0xC3) return Fall::klein;  // à..ÿ, ß and the small letters beyond
  return Fall::keiner;
}

}  // namespace

std::string_view regelname(Filterregel r) {
  switch (r) {
    case Filterregel::keine: return "";
    case Filterregel::grossbuchstaben: return "Großbuchstaben";
    case Filterregel::abkuerzung: return "Abkürzung";
    case Filterregel::eigenname: return "Eigenname";
    case Filterregel::ohne_vokal: return "ohne Vokal";
  }
  return "";
}

Befund befund(const sources::Eintrag& e, bool woerterbuch, bool trennt_namen) {
  const std::string_view w = e.wort;
  if (w.empty()) return 0;
  bool gross_danach = false;
  bool alle_gross = true;
  bool klein = false;
  bool erstes = true;
  int buchstaben = 0;
  for (std::size_t i = 0; i < w.size();) {
    // One character: ASCII or a UTF-8 sequence.
    const auto lead = static_cast<unsigned char>(w[i]);
    std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    n = std::min(n, w.size() - i);
    Fall f = fall(w.substr(i, n));
    // The capital I of "LehrerIn", "LehrerInnen" is no acronym's.
    if (!erstes && (w.substr(i) == "In" || w.substr(i) == "Innen")) f = Fall::klein;
    if (f == Fall::klein) alle_gross = false;
    if (f == Fall::gross && !erstes) gross_danach = true;
    if (erstes && f == Fall::klein) klein = true;
    if (f != Fall::keiner) {
      erstes = false;
      ++buchstaben;
    }
    i += n;
  }
  const bool normal = !alle_gross && !gross_danach;
  const bool punkt = w.back() == '.';
  const bool markiert = e.art == Wortart::abkuerzung || e.art == Wortart::eigenname;
  const bool abkuerzung = punkt || e.art == Wortart::abkuerzung;
  const bool schlicht = !punkt && !markiert;
  // Only a raw form written as a word says what kind of word it is: the gender that a dictionary gives "NATO"
  // makes no noun of "Nato".
  const bool wortart = schlicht && normal && e.art != Wortart::unbekannt;
  Befund b = 0;
  const auto setzen = [&b](bool ja, Merkmal m) {
    if (ja) b = static_cast<Befund>(b | m);
  };
  setzen(normal, kNormal);
  setzen(klein, kKlein);
  setzen(abkuerzung, kAbkuerzung);
  setzen(abkuerzung && normal && klein, kAbkuerzungKlein);
  setzen(abkuerzung && normal && !klein, kAbkuerzungGross);
  setzen(!woerterbuch && schlicht && normal && klein, kListeKlein);
  setzen(!woerterbuch && schlicht && normal && !klein, kListeGross);
  setzen(wortart, kWortart);
  setzen(wortart && e.art == Wortart::sonstiges, kPartikel);
  setzen(trennt_namen && wortart && (e.art != Wortart::substantiv || e.genus != sources::Genus::unbekannt),
         kGewoehnlich);
  // A spelling list drops the dots of abbreviations (vgl, bzw): its plain forms prove nothing.
  setzen(woerterbuch && schlicht, kImWoerterbuch);
  setzen(e.art == Wortart::eigenname, kName);
  setzen(e.mehrzahl, kMehrzahl);
  setzen(alle_gross && buchstaben >= 2, kVersal);
  // Nearly every pair of capitals abbreviates something: the mark counts from three letters on.
  setzen(alle_gross && buchstaben >= 3 && abkuerzung, kAbkuerzungVersal);
  return b;
}

Filterregel urteil(Befund b, std::string_view wort) {
  const auto hat = [b](Befund m) { return (b & m) != 0; };
  if (!hat(kNormal)) return Filterregel::grossbuchstaben;
  // An acronym that some list also writes as a word (NATO and Nato) and no source knows as a word of any kind.
  if (hat(kVersal) && !hat(kKlein) && !hat(kWortart)) return Filterregel::grossbuchstaben;
  // A spelling list drops the dots of abbreviations: its "vgl" is the "vgl." of another source, but its "war" is
  // no "WaR.". An acronym in capitals outweighs a list's small letters that no dictionary confirms: "vag" is VAG.
  const bool liste_schlicht = (hat(kListeKlein) && !hat(kAbkuerzungKlein) && !hat(kAbkuerzungVersal)) ||
                              (hat(kListeGross) && !hat(kAbkuerzungGross));
  if (hat(kAbkuerzung) && !hat(kWortart) && !hat(kImWoerterbuch) && !liste_schlicht) return Filterregel::abkuerzung;
  // An English list's capitals are weaker evidence than a dictionary's mark: a German dictionary that knows the
  // word outweighs them when a spelling list also declines it as a common noun (Erle, Erlen; not Lublin).
  if (!hat(kKlein) && wort.size() >= 4 && !hat(kGewoehnlich) &&
      (hat(kName) || (hat(kNameEnglisch) && !(hat(kImWoerterbuch) && hat(kMehrzahl))))) {
    return Filterregel::eigenname;
  }
  // A short name (Uwe, Lea) stays a word only when a dictionary writes it, or a spelling list gives it a plural.
  if (!hat(kKlein) && wort.size() < 4 && !hat(kGewoehnlich) && !hat(kImWoerterbuch) && !hat(kMehrzahl) &&
      (hat(kName) || hat(kNameEnglisch))) {
    return Filterregel::eigenname;
  }
  // Many towns and first names are words too (Essen, Halle, Rose); a directory of names counts only for a word that
  // no dictionary knows and no spelling list declines as a common noun (Herne, Udo; not Tange, the plural of Tang).
  if (!hat(kKlein) && hat(kVerzeichnet) && !hat(kGewoehnlich) && !hat(kImWoerterbuch) && !hat(kMehrzahl)) {
    return Filterregel::eigenname;
  }
  // Interjections live without vowels (HM, PST); a noun does not (Pkw, Kfz).
  if (!hat(kPartikel) && wort.find_first_of("AEIOUY\xC4\xD6\xDC") == std::string_view::npos) {
    return Filterregel::ohne_vokal;
  }
  return Filterregel::keine;
}

}  // namespace kw::finder
