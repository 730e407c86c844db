#include "finder/word_filter.h"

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
  Befund b;
  const std::string_view w = e.wort;
  if (w.empty()) return b;
  bool gross_danach = false;
  bool alle_gross = true;
  bool erstes = true;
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
    if (erstes && f == Fall::klein) b.klein = true;
    if (f != Fall::keiner) erstes = false;
    i += n;
  }
  b.normal = !alle_gross && !gross_danach;
  const bool punkt = w.back() == '.';
  const bool markiert = e.art == Wortart::abkuerzung || e.art == Wortart::eigenname;
  b.abkuerzung = punkt || e.art == Wortart::abkuerzung;
  b.abkuerzung_klein = b.abkuerzung && b.normal && b.klein;
  b.abkuerzung_gross = b.abkuerzung && b.normal && !b.klein;
  b.liste_klein = !woerterbuch && !punkt && !markiert && b.normal && b.klein;
  b.liste_gross = !woerterbuch && !punkt && !markiert && b.normal && !b.klein;
  b.wortart = !punkt && !markiert && e.art != Wortart::unbekannt;
  // A spelling list drops the dots of abbreviations (vgl, bzw): its plain forms prove nothing.
  b.im_woerterbuch = woerterbuch && !punkt && !markiert;
  b.schlicht = b.wortart || b.im_woerterbuch;
  b.gewoehnlich = trennt_namen && b.wortart && (e.art != Wortart::substantiv || e.genus != sources::Genus::unbekannt);
  b.name = e.art == Wortart::eigenname;
  return b;
}

Filterregel urteil(const Befund& b, std::string_view wort) {
  if (!b.normal) return Filterregel::grossbuchstaben;
  // A spelling list drops the dots of abbreviations: its "vgl" is the "vgl." of another source, but its "war" is
  // no "WaR.".
  const bool liste_schlicht = (b.liste_klein && !b.abkuerzung_klein) || (b.liste_gross && !b.abkuerzung_gross);
  if (b.abkuerzung && !b.schlicht && !liste_schlicht) return Filterregel::abkuerzung;
  // An English list's capitals are weaker evidence than a dictionary's mark: any German dictionary that knows the
  // word outweighs them.
  if (!b.klein && wort.size() >= 4 && !b.gewoehnlich && (b.name || (b.name_englisch && !b.im_woerterbuch))) {
    return Filterregel::eigenname;
  }
  if (!b.wortart && wort.find_first_of("AEIOUY\xC4\xD6\xDC") == std::string_view::npos) {
    return Filterregel::ohne_vokal;
  }
  return Filterregel::keine;
}

}  // namespace kw::finder
