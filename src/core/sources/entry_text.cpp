/*
 * Helpers that take dictionary text apart: trimming, splitting at a separator while skipping whole
 * bracketed groups, picking the one word an item stands for, and reading part-of-speech tags and
 * name glosses. Most results are string_views into the caller's text, so they stay valid only as
 * long as that text does. teilen relies on klammer_ende to jump over a bracket group, and
 * namensglosse strips labels before handing the rest to namenskopf.
 */
#include "sources/entry_text.h"

#include <algorithm>
#include <array>

namespace kw::sources {
namespace {

// Openers and closers pair by position, so kZu[kAuf.find(c)] is the closer that matches opener c.
constexpr std::string_view kAuf = "([{<";
constexpr std::string_view kZu = ")]}>";

bool platzhalter(std::string_view wort) {
  // "etw./jdn." stands for either.
  while (!wort.empty()) {
    const auto schraeg = wort.find('/');
    const auto teil = wort.substr(0, schraeg);
    // Each part between slashes must itself be a placeholder: "etw./jdn." passes, "etw./Haus" does
    // not.
    if (teil != "etw." && teil != "jdn." && teil != "jdm." && teil != "jds." && teil != "sich") return false;
    if (schraeg == std::string_view::npos) return true;
    wort.remove_prefix(schraeg + 1);
  }
  // Reached only when the text is empty or ends in a slash ("etw./"); neither counts as a
  // placeholder.
  return false;
}

}  // namespace

// Walks the comma-separated parts in order: a later verb, adjective, name or abbreviation part
// overwrites an earlier one, a part from the long list of other kinds only fills an empty result,
// and a prefix or suffix ends the walk at once. Gender parts and a bare noun tag count only when
// no other part of speech was found.
std::optional<Wortangabe> wortangabe(std::string_view tag, bool n_ist_neutrum) {
  std::optional<Wortangabe> a;
  bool nomen = false;
  std::vector<Genus> genera;
  for (auto teil : teilen(tag, ',')) {
    // "prp; +Dat.": the first word names it.
    teil = ohne_rand(teil.substr(0, teil.find(';')));
    if (teil == "m" || teil == "masc") {
      genera.push_back(Genus::maskulin);
    } else if (teil == "f" || teil == "fem") {
      genera.push_back(Genus::feminin);
    } else if (teil == "neut" || (teil == "n" && n_ist_neutrum)) {
      genera.push_back(Genus::neutrum);
    } else if (teil == "pl") {
      genera.push_back(Genus::plural);
    } else if (teil == "n" || teil == "noun") {
      nomen = true;
    } else if (teil == "vt" || teil == "vi" || teil == "vr" || teil == "v" || teil == "verb") {
      a = Wortangabe{Wortart::verb, Genus::unbekannt};
    } else if (teil == "adj") {
      a = Wortangabe{Wortart::adjektiv, Genus::unbekannt};
    } else if (teil == "pn") {
      a = Wortangabe{Wortart::eigenname, Genus::unbekannt};
    } else if (teil == "abbreviation" || teil == "abbr") {
      a = Wortangabe{Wortart::abkuerzung, Genus::unbekannt};
    } else if (teil == "suffix" || teil == "prefix") {
      return Wortangabe{Wortart::wortteil, Genus::unbekannt};
    } else if (teil == "adv" || teil == "Adverb" || teil == "interj" || teil == "interjection" || teil == "num" ||
               teil == "numeral" || teil == "pron" || teil == "ppron" || teil == "indefinitePronoun" ||
               teil == "conj" || teil == "prp" || teil == "prep" || teil == "preposition" || teil == "Partikel" ||
               teil == "int" || teil == "particle" || teil == "letter" || teil == "article" || teil == "pers" ||
               teil == "postposition" || teil == "pronominalAdverb" || teil == "demonstrativePronoun") {
      if (!a) a = Wortangabe{Wortart::sonstiges, Genus::unbekannt};
    }
  }
  if (a) return a;
  // A tag holding only cases or usage notes names nothing; "n" alone in a dictd tag still gives a
  // noun of unknown gender.
  if (!nomen && genera.empty()) return std::nullopt;
  // "{m,n}": both take the genitive -s as a masculine does; "{m,f}" names no one gender.
  Genus g = genera.empty() ? Genus::unbekannt : genera.front();
  // For "m,n" g starts as maskulin and stays so at neutrum; for "m,f" it drops to unbekannt at f
  // and, once unbekannt, never comes back.
  for (const Genus weiteres : genera) {
    const bool mit_s = (g == Genus::maskulin || g == Genus::neutrum) &&
                       (weiteres == Genus::maskulin || weiteres == Genus::neutrum);
    if (weiteres != g && !mit_s) g = Genus::unbekannt;
  }
  return Wortangabe{Wortart::substantiv, g};
}

namespace {

// "eine Stadt in Polen", "dänische Stadt an der Ostküste", "kreisfreie Stadt im Saarland", "männlicher Vorname":
// past an article and up to two adjectives, the noun that says what the headword is. "Ort" and "Name" are no such
// nouns: "Ort, an dem etwas geschrieben wird", "Name einer Musikgruppe" gloss common nouns.
bool namenskopf(std::string_view zeile) {
  // Hands out the next blank-separated word and moves zeile past it, so each call reads one word
  // further.
  const auto wort_ab = [&zeile] {
    const auto ende = zeile.find(' ');
    const auto wort = zeile.substr(0, ende);
    zeile = ende == std::string_view::npos ? std::string_view() : zeile.substr(ende + 1);
    return wort;
  };
  static constexpr std::string_view kArtikel[] = {"ein", "eine", "der", "die", "das"};
  static constexpr std::string_view kOrte[] = {"Stadt",    "Großstadt",  "Kleinstadt", "Hauptstadt", "Kreisstadt",
                                               "Gemeinde", "Ortschaft",  "Dorf",       "Staat",      "Fluss",
                                               "Nebenfluss", "Provinz",  "Kanton",     "Exklave",    "See"};
  // Names whatever follows: "(deutsches Bundesland)", "männlicher Vorname; Kurzform von Iwan".
  static constexpr std::string_view kStets[] = {"Vorname",    "Familienname", "Nachname",
                                                "Bundesland", "Bundesstaat",  "Inselstaat"};
  static constexpr std::string_view kLagen[] = {"in ", "im ", "an ", "am ", "auf ", "der ", "des ", "von ", "bei ",
                                                "und "};
  const auto einer_von = [](const auto& liste, std::string_view w) {
    return std::find(std::begin(liste), std::end(liste), w) != std::end(liste);
  };
  auto wort = wort_ab();
  if (einer_von(kArtikel, wort)) wort = wort_ab();
  // Looks at up to three words, since the head noun may follow at most two adjectives.
  for (int adjektive = 0; adjektive <= 2; ++adjektive) {
    // Taken before punctuation is stripped: a comma straight after a place noun starts a relative
    // clause, not a location.
    const bool komma = wort.ends_with(',');
    while (!wort.empty() && std::string_view(",;.:").find(wort.back()) != std::string_view::npos) {
      wort.remove_suffix(1);
    }
    if (einer_von(kStets, wort)) return true;
    // A place is followed by where it lies ("Stadt in", "Hauptstadt der Region"); "Stadt, in der oft Kongresse
    // abgehalten werden" is a kind of town, and a bare "(Fluss)" says only what a word is about.
    if (einer_von(kOrte, wort)) {
      // zeile now holds what follows the place noun, so "Stadt in Polen" passes and "Stadt" at the
      // end of the line does not.
      return !komma && std::any_of(std::begin(kLagen), std::end(kLagen),
                                   [&](std::string_view lage) { return zeile.starts_with(lage); });
    }
    // An adjective: small letters, declined ("dänische", "autonome", "männlicher").
    if (wort.empty() || !(wort.front() >= 'a' && wort.front() <= 'z') ||
        !(wort.ends_with("e") || wort.ends_with("en") || wort.ends_with("er") || wort.ends_with("es"))) {
      return false;
    }
    wort = wort_ab();
  }
  return false;
}

}  // namespace

// Islands are left to the other sources: "Insel in einem Fluss" is a common noun's gloss.
bool namensglosse(std::string_view zeile) {
  // Leading numbering and labels go first: "1. Note: city in Germany" becomes "city in Germany"
  // before the checks below.
  zeile = ohne_rand(zeile);
  while (!zeile.empty() && zeile.front() >= '0' && zeile.front() <= '9') zeile.remove_prefix(1);
  if (zeile.starts_with(".")) zeile = ohne_rand(zeile.substr(1));
  if (zeile.starts_with("Note:")) zeile = ohne_rand(zeile.substr(5));
  if (zeile.starts_with("Geografie:")) zeile = ohne_rand(zeile.substr(10));
  static constexpr std::string_view kAnfaenge[] = {"Landkreis", "Region in ",   "Region im ", "Landschaft in ",
                                                    "Ort in ",   "Ort im ",      "Gebirge in ", "Firmenname",
                                                    "city in ",  "town in ",     "river in ",   "capital of "};
  for (const auto anfang : kAnfaenge) {
    if (zeile.starts_with(anfang)) return true;
  }
  return namenskopf(zeile);
}

std::string_view ohne_rand(std::string_view text) {
  const auto anfang = text.find_first_not_of(" \t\r");
  if (anfang == std::string_view::npos) return {};
  return text.substr(anfang, text.find_last_not_of(" \t\r") - anfang + 1);
}

// The character at auf must be an opener, else nothing is pushed and the end of the text comes
// back. For "(a[b)c])" from 0 the stack expects ")" then "]"; the ")" at 4 is passed over as it is
// not the innermost closer, "]" at 6 pops, and 7 is returned.
std::size_t klammer_ende(std::string_view text, std::size_t auf) {
  std::array<char, 64> offen{};
  std::size_t tiefe = 0;
  for (std::size_t i = auf; i < text.size(); ++i) {
    const auto a = kAuf.find(text[i]);
    if (a != std::string_view::npos) {
      // Past 64 open levels the group is treated as never closed.
      if (tiefe == offen.size()) return text.size();
      offen[tiefe++] = kZu[a];
    } else if (tiefe > 0 && text[i] == offen[tiefe - 1]) {
      if (--tiefe == 0) return i;
    }
  }
  return text.size();
}

// Example: teilen("a (b, c), d", ',') gives "a (b, c)" and " d"; parts keep their blanks.
std::vector<std::string_view> teilen(std::string_view text, std::string_view trenner) {
  std::vector<std::string_view> teile;
  std::size_t anfang = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (kAuf.find(text[i]) != std::string_view::npos) {
      i = klammer_ende(text, i);
      // An unclosed bracket makes the rest of the text part of the last piece.
      if (i == text.size()) break;
    } else if (text[i] == trenner[0] && text.substr(i).starts_with(trenner)) {
      teile.push_back(text.substr(anfang, i - anfang));
      anfang = i + trenner.size();
      i = anfang - 1;
    }
  }
  // There is always at least one part: empty text gives one empty part, and a trailing separator
  // an empty last one.
  teile.push_back(text.substr(std::min(anfang, text.size())));
  return teile;
}

// Only blanks and tabs part words; hyphens and other characters keep the text one word.
bool ein_wort(std::string_view text) {
  return !text.empty() && text.find_first_of(" \t") == std::string_view::npos;
}

std::optional<std::string> wort_des_postens(std::string_view item) {
  item = ohne_rand(item);
  // The three-dot ellipsis marks a fragment at either end, the single ellipsis character only at
  // the end.
  if (item.ends_with("...") || item.starts_with("...") || item.ends_with("…")) return std::nullopt;
  std::vector<std::string_view> woerter;
  // A tab parts words as a blank does.
  for (std::size_t i = item.find_first_not_of(" \t"); i != std::string_view::npos;
       i = item.find_first_not_of(" \t", i)) {
    const auto ende = std::min(item.find_first_of(" \t", i), item.size());
    woerter.push_back(item.substr(i, ende - i));
    i = ende;
  }
  if (woerter.empty()) return std::nullopt;
  // Every word but the last must be a placeholder, so "etw. ablegen!" gives "ablegen" while "gut
  // und schön" gives nullopt.
  for (std::size_t i = 0; i + 1 < woerter.size(); ++i) {
    if (!platzhalter(woerter[i])) return std::nullopt;  // a phrase or sentence
  }
  auto wort = woerter.back();
  if (platzhalter(wort)) return std::nullopt;
  while (!wort.empty() && (wort.back() == '!' || wort.back() == '?')) wort.remove_suffix(1);
  if (wort.empty()) return std::nullopt;
  return std::string(wort);
}

bool grossbuchstabe_am_anfang(std::string_view text) {
  if (text.empty()) return false;
  const auto b = static_cast<unsigned char>(text[0]);
  if (b >= 'A' && b <= 'Z') return true;
  // Bytes C3 80 to C3 9E encode U+00C0 to U+00DE.
  if (b == 0xC3 && text.size() > 1) {
    const auto z = static_cast<unsigned char>(text[1]);
    return z >= 0x80 && z <= 0x9E && z != 0x97;  // À..Þ without ×
  }
  if ((b == 0xC4 || b == 0xC5) && text.size() > 1) {
    // Latin Extended-A: capitals at even code points (mostly).
    const unsigned cp = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(text[1]) & 0x3Fu);
    return cp >= 0x100 && cp <= 0x17F && cp % 2 == 0;
  }
  return false;
}

bool satzzeichen_am_ende(std::string_view text) {
  text = ohne_rand(text);
  // Trailing blanks are trimmed first, so "Hilfe! " counts.
  return !text.empty() && (text.back() == '!' || text.back() == '?');
}

}  // namespace kw::sources
