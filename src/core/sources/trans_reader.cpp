#include "sources/trans_reader.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sources/line_reader.h"
#include "sources/entry_text.h"

namespace kw::sources {
namespace {

struct Posten {
  std::string text;                  // the item without its notes
  std::optional<Wortangabe> angabe;  // from its braces
  std::vector<std::string> abkuerzungen;
  bool name = false;                 // a note says it is a name: "Dijon {n} (Stadt in Frankreich)"
  bool fluss_oder_insel = false;     // a note "(Fluss)" or "(Insel)": the name of one, or a word about one
  bool ort_oder_marke = false;       // tagged [geogr.] or [tm]
  bool leute = false;                // tagged [soc.]: who lives somewhere, no place (Elsässerin)
};

// Splits an item into its text, its part of speech and its abbreviations; notes in (), [], <> are dropped.
Posten zerlegen(std::string_view item) {
  Posten p;
  // The next slash that ends a word, searched once for all the slashes before it: a damaged line of many slashes
  // would otherwise be searched to its end from each of them.
  auto schluss = std::string_view::npos;
  bool gesucht = false;
  for (std::size_t i = 0; i < item.size(); ++i) {
    const char c = item[i];
    if (c == '(' || c == '[' || c == '{' || c == '<') {
      const auto zu = klammer_ende(item, i);
      const auto notiz = item.substr(i + 1, zu - i - 1);
      if (c == '{' && !p.angabe) p.angabe = wortangabe(notiz, true);
      if (c == '(' && namensglosse(notiz)) p.name = true;
      if (c == '(' && (notiz == "Fluss" || notiz == "Insel")) p.fluss_oder_insel = true;
      if (c == '[' && (notiz == "geogr." || notiz == "tm")) p.ort_oder_marke = true;
      if (c == '[' && notiz == "soc.") p.leute = true;
      i = zu;
      continue;
    }
    if (c == '/' && (i == 0 || item[i - 1] == ' ')) {
      // "/Abk./": up to the next slash that ends a word.
      if (!gesucht || (schluss != std::string_view::npos && schluss <= i)) {
        schluss = item.find('/', i + 1);
        while (schluss != std::string_view::npos && schluss + 1 < item.size() && item[schluss + 1] != ' ') {
          schluss = item.find('/', schluss + 1);
        }
        gesucht = true;
      }
      const auto zu = schluss;
      // "versetzen / anreichern" separates alternatives, no abbreviation.
      if (zu != std::string_view::npos && zu > i + 1 && item[i + 1] != ' ' && item[zu - 1] != ' ') {
        p.abkuerzungen.emplace_back(ohne_rand(item.substr(i + 1, zu - i - 1)));
        i = zu;
        continue;
      }
    }
    p.text += c;
  }
  p.text = std::string(ohne_rand(p.text));
  return p;
}

bool gross(std::string_view s) { return grossbuchstabe_am_anfang(s); }

// The English side of the first section names a place: "Garonne (river)", "Leverkusen (city in North
// Rhine-Westphalia, Germany)".
bool englischer_ortsname(std::string_view englisch) {
  const auto erster = teilen(englisch, '|').front();
  for (auto auf = erster.find('('); auf != std::string_view::npos; auf = erster.find('(', auf + 1)) {
    const auto notiz = erster.substr(auf + 1, klammer_ende(erster, auf) - auf - 1);
    if (namensglosse(notiz) || notiz.starts_with("river") || notiz.starts_with("island")) return true;
  }
  return false;
}

// The entries of one line's German side.
void eintraege_der_zeile(std::string_view deutsch, std::string_view englisch,
                         const std::function<void(std::string, Wortangabe)>& geben) {
  const auto abschnitte = teilen(deutsch, '|');
  for (std::size_t a = 0; a < abschnitte.size(); ++a) {
    std::vector<Posten> posten;
    for (const auto item : teilen(abschnitte[a], ';')) {
      // "versetzen / anreichern / sättigen": alternatives, each an item (in a sentence it divides no words).
      const auto teile = teilen(item, " / ");
      const bool woerter = std::all_of(teile.begin(), teile.end(), [](std::string_view t) {
        return wort_des_postens(zerlegen(t).text).has_value();
      });
      if (!woerter) {
        posten.push_back(zerlegen(item));
        continue;
      }
      for (const auto teil : teile) posten.push_back(zerlegen(teil));
    }
    // Verbs and adjectives name their part of speech once, after the last item; nouns each their own gender.
    Wortangabe gemeinsam;
    bool ohne_angaben = true;
    for (const auto& p : posten) {
      if (!p.angabe) continue;
      ohne_angaben = false;
      gemeinsam = p.angabe->art == Wortart::substantiv ? Wortangabe{} : *p.angabe;
    }
    // A place or brand translates to a name: "Isar {f} (Fluss) [geogr.] :: Isar (river)", "Viagra {n} [tm] ::
    // Viagra"; a common noun of geography does not ("Halbinsel {f} [geogr.] :: peninsula").
    const bool ortsname = a == 0 && gross(englisch) && englischer_ortsname(englisch);
    for (const auto& p : posten) {
      for (const auto& abk : p.abkuerzungen) {
        if (ein_wort(abk)) geben(abk, Wortangabe{Wortart::abkuerzung, Genus::unbekannt});
      }
      auto wort = wort_des_postens(p.text);
      // Abbreviations stand between slashes; a word with a full stop ends an example sentence.
      if (!wort || wort->ends_with('.')) continue;
      Wortangabe angabe = p.angabe ? *p.angabe : gemeinsam;
      // Places and people stand without gender, and their translation is capitalised.
      // Who lives in a place is no place, tagged or not: Madagassin {f} [geogr.].
      const bool einwohnerin = angabe.genus == Genus::feminin && wort->ends_with("in");
      const bool ort = a == 0 && gross(*wort) && gross(englisch) && !p.leute && !einwohnerin &&
                       (p.ort_oder_marke || p.fluss_oder_insel || ortsname);
      if (p.name || ort || (a == 0 && ohne_angaben && gross(*wort) && !satzzeichen_am_ende(p.text) && gross(englisch))) {
        angabe = Wortangabe{Wortart::eigenname, Genus::unbekannt};
      }
      geben(std::move(*wort), angabe);
    }
  }
}

}  // namespace

Quellbericht trans_lesen(const std::filesystem::path& datei, const Eintragsziel& ziel,
                         const std::atomic<bool>* abbrechen) {
  std::optional<std::string> schaden;
  auto bericht = paketdatei_lesen(
      datei, "trans-de-en", ziel,
      [&](const Zeile& z, const Eintragsziel& geben) {
        if (z.text.empty() || z.text.front() == '#') return;
        const auto trenner = z.text.find(" :: ");
        if (trenner == std::string_view::npos) {
          if (!schaden) {
            schaden = genannt(datei) + ", Zeile " + std::to_string(z.nummer) +
                      ": kein „::“ zwischen Deutsch und Englisch.";
          }
          return;
        }
        eintraege_der_zeile(z.text.substr(0, trenner), ohne_rand(z.text.substr(trenner + 4)),
                            [&](std::string wort, Wortangabe angabe) {
                              geben(Eintrag{std::move(wort), angabe.art, angabe.genus});
                            });
      },
      abbrechen);
  if (bericht.meldung.empty() && schaden) bericht.meldung = *schaden;
  return bericht;
}

}  // namespace kw::sources
