#pragma once
// Which words of the sources are no words a player may lay: abbreviations, acronyms and names. The filter judges a
// word of the lists (its normalised spelling) by what all loaded sources together say about its raw forms, so one
// source that knows a word as a plain word keeps it for all. The player's own lists are never filtered.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sources/entry.h"

namespace kw::finder {

enum class Filterregel : std::uint8_t {
  keine,            // a word
  grossbuchstaben,  // every raw form in capitals or with a capital after its first letter: BND, MiB, NetBSD
  abkuerzung,       // marked as abbreviation or written with a trailing dot, known as no plain word: vgl., bzw.
  eigenname,        // capitalised only, four letters or more, known only as a name: Björn, Aachen
  ohne_vokal,       // no vowel and no part of speech (which interjections such as HM, PST have): Sh, Hbf
};
inline constexpr int kFilterregeln = 5;

// "Großbuchstaben", "Abkürzung", "Eigenname", "ohne Vokal"; empty for keine.
std::string_view regelname(Filterregel r);

// What the sources say about the raw forms of one word, each flag set when at least one raw form (or source) has it.
struct Befund {
  bool normal = false;          // neither all capitals nor a capital after the first letter
  bool klein = false;           // starts with a small letter
  bool abkuerzung = false;      // marked as abbreviation or ends in a dot
  bool abkuerzung_klein = false;  // ... and written in small letters (vgl.)
  bool abkuerzung_gross = false;  // ... and written with a capital and small letters (Std.)
  bool liste_klein = false;     // a spelling list writes it in small letters without dot (vgl, war)
  bool liste_gross = false;     // a spelling list writes it with a capital and small letters (Std, Bach)
  bool schlicht = false;        // a plain word: no dot, no mark, and a part of speech or a dictionary writes it
  bool wortart = false;         // a source names a part of speech other than name and abbreviation
  bool gewoehnlich = false;     // ... and it is a source that tells names apart (its nouns carry a gender)
  bool im_woerterbuch = false;  // a dictionary writes it without dot or mark
  bool name = false;            // a dictionary marks it as a proper name
  bool name_englisch = false;   // an English list writes it (or it without umlauts) only with a capital
};

// What one entry says: its raw spelling and part of speech; `woerterbuch`: the source is a dictionary (it keeps
// the dots of abbreviations), `trennt_namen`: its nouns with a gender are never names.
Befund befund(const sources::Eintrag& e, bool woerterbuch, bool trennt_namen);

// Both together.
inline Befund operator|(Befund a, const Befund& b) {
  a.normal |= b.normal;
  a.klein |= b.klein;
  a.abkuerzung |= b.abkuerzung;
  a.abkuerzung_klein |= b.abkuerzung_klein;
  a.abkuerzung_gross |= b.abkuerzung_gross;
  a.liste_klein |= b.liste_klein;
  a.liste_gross |= b.liste_gross;
  a.schlicht |= b.schlicht;
  a.wortart |= b.wortart;
  a.gewoehnlich |= b.gewoehnlich;
  a.im_woerterbuch |= b.im_woerterbuch;
  a.name |= b.name;
  a.name_englisch |= b.name_englisch;
  return a;
}

// The first rule that drops the word (Windows-1252 capitals) with this finding, keine when it stays.
Filterregel urteil(const Befund& b, std::string_view wort);

}  // namespace kw::finder
