#include "sources/affix_expander.h"

#include <algorithm>

namespace kw::sources {

struct Affixentfalter::Angewandt {
  const Affixregel* praefix = nullptr;
  const Affixregel* suffix = nullptr;
  const Affixregel* zweites = nullptr;  // the suffix put on top of the first
};

namespace {

// Into `f`, whose memory is reused from form to form.
void mit_suffix(std::u32string_view wort, const Affixregel& s, std::u32string& f) {
  f.assign(wort.substr(0, wort.size() - s.abtrennen.size()));
  f += s.anfuegen;
}

void mit_praefix(std::u32string_view wort, const Affixregel& p, std::u32string& f) {
  f.assign(p.anfuegen);
  f += wort.substr(p.abtrennen.size());
}

}  // namespace

Affixentfalter::Affixentfalter(const Affixdatei& affixe) : affixe_(affixe) {
  for (const auto& k : affixe_.klassen) {
    (k.praefix ? praefixklassen_ : suffixklassen_).push_back(&k);
    if (k.praefix) continue;
    for (const auto& r : k.regeln) laengstes_abtrennen_ = std::max(laengstes_abtrennen_, r.abtrennen.size());
  }
}

bool Affixentfalter::darf_allein_stehen(const Angewandt& a) const {
  bool alle_brauchen_mehr = true;
  bool zirkumfix_hinten = false;
  for (const auto* r : {a.praefix, a.suffix, a.zweites}) {
    if (!r) continue;
    if ((r->fortsetzung & affixe_.nur_in_komposita).any()) return false;
    alle_brauchen_mehr = alle_brauchen_mehr && (r->fortsetzung & affixe_.braucht_affix).any();
    if (r != a.praefix) zirkumfix_hinten = zirkumfix_hinten || (r->fortsetzung & affixe_.zirkumfix).any();
  }
  const bool zirkumfix_vorn = a.praefix && (a.praefix->fortsetzung & affixe_.zirkumfix).any();
  return !alle_brauchen_mehr && zirkumfix_vorn == zirkumfix_hinten;
}

// Some stem must be left once the strip is off (unless FULLSTRIP), the strip must be there, and the condition met.
bool Affixentfalter::passt_suffix(const Affixregel& s, std::u32string_view wort) const {
  const auto n = s.abtrennen.size();
  return (wort.size() > n || (affixe_.ganz_abtrennen && wort.size() == n)) && wort.ends_with(s.abtrennen) &&
         s.bedingung.passt_am_ende(wort);
}

bool Affixentfalter::passt_praefix(const Affixregel& p, std::u32string_view wort) const {
  const auto n = p.abtrennen.size();
  return (wort.size() > n || (affixe_.ganz_abtrennen && wort.size() == n)) && wort.starts_with(p.abtrennen) &&
         p.bedingung.passt_am_anfang(wort);
}

void Affixentfalter::entfalten(std::u32string_view stamm, std::string_view flags, const Formziel& form) const {
  const Flagmenge f = flagmenge(flags);
  if ((f & (affixe_.verboten | affixe_.nur_in_komposita)).any()) return;
  if (!(f & affixe_.braucht_affix).any()) form(stamm, true);
  suffixe(stamm, f, nullptr, false, form);
  std::u32string mit_p;
  for (const auto* k : praefixklassen_) {
    if (!f.test(k->flag)) continue;
    for (const auto& p : k->regeln) {
      const bool passt = passt_praefix(p, stamm);
      if (passt && darf_allein_stehen({&p})) {
        mit_praefix(stamm, p, mit_p);
        form(mit_p, false);
      }
      // Where no suffix reaches the letters the prefix looks at, the stem decides for every suffixed form too.
      const bool suffixe_reichen_hin =
          stamm.size() <= std::max(p.abtrennen.size(), p.bedingung.laenge()) + laengstes_abtrennen_;
      // A prefix's continuation flags may name suffixes the stem itself does not carry.
      if (k->kreuzbar && (passt || suffixe_reichen_hin)) suffixe(stamm, f | p.fortsetzung, &p, true, form);
    }
  }
}

// The suffixed forms of the stem, with `praefix` put in front when given (then only cross-product classes). As the
// spelling checker tests it, the prefix's condition applies to the suffixed word.
void Affixentfalter::suffixe(std::u32string_view stamm, const Flagmenge& flags, const Affixregel* praefix,
                             bool nur_kreuzbare, const Formziel& form) const {
  std::u32string eins, zwei, mit_p;
  const auto ausgeben = [&](const std::u32string& wort, const Angewandt& a) {
    if (!darf_allein_stehen(a)) return;
    if (!praefix) {
      form(wort, false);
    } else if (passt_praefix(*praefix, wort)) {
      mit_praefix(wort, *praefix, mit_p);
      form(mit_p, false);
    }
  };
  for (const auto* k : suffixklassen_) {
    if (!flags.test(k->flag) || (nur_kreuzbare && !k->kreuzbar)) continue;
    for (const auto& s : k->regeln) {
      if (!passt_suffix(s, stamm)) continue;
      mit_suffix(stamm, s, eins);
      ausgeben(eins, {praefix, &s, nullptr});
      if (!s.fortsetzung.any()) continue;
      for (const auto* k2 : suffixklassen_) {
        if (!s.fortsetzung.test(k2->flag) || (nur_kreuzbare && !k2->kreuzbar)) continue;
        for (const auto& s2 : k2->regeln) {
          if (!passt_suffix(s2, eins)) continue;
          mit_suffix(eins, s2, zwei);
          ausgeben(zwei, {praefix, &s, &s2});
        }
      }
    }
  }
}

}  // namespace kw::sources
