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
  grossbuchstaben,  // written in capitals or with a capital after its first letter: BND, MiB, NetBSD, NATO/Nato
  abkuerzung,       // marked as abbreviation or written with a trailing dot, known as no plain word: vgl., bzw.
  eigenname,        // capitalised only and known only as a name: Björn, Aachen, Björns; Uwe when no dictionary writes it
  ohne_vokal,       // no vowel and no part of speech but an interjection's (HM, PST): Sh, Hbf, Pkw
};
inline constexpr int kFilterregeln = 5;

// "Großbuchstaben", "Abkürzung", "Eigenname", "ohne Vokal"; empty for keine.
std::string_view regelname(Filterregel r);

// What the sources say about the raw forms of one word: one bit per finding, set when at least one raw form (or
// source) shows it, so the findings of all sources together are their bitwise or.
using Befund = std::uint32_t;
enum Merkmal : Befund {
  kNormal = 1 << 0,            // neither all capitals nor a capital after the first letter
  kKlein = 1 << 1,             // starts with a small letter
  kAbkuerzung = 1 << 2,        // marked as abbreviation or ends in a dot
  kAbkuerzungKlein = 1 << 3,   // ... and written in small letters (vgl.)
  kAbkuerzungGross = 1 << 4,   // ... and written with a capital and small letters (Std.)
  kListeKlein = 1 << 5,        // a spelling list writes it in small letters without dot (vgl, war)
  kListeGross = 1 << 6,        // a spelling list writes it with a capital and small letters (Std, Bach)
  kWortart = 1 << 7,           // a normal raw form with a part of speech other than name and abbreviation
  kPartikel = 1 << 8,          // ... and that part of speech is an interjection, particle or the like (pst, hm)
  kGewoehnlich = 1 << 9,       // ... from a source that tells names apart (its nouns carry a gender)
  kImWoerterbuch = 1 << 10,    // a dictionary writes it without dot or mark
  kName = 1 << 11,             // a dictionary marks it as a proper name
  kNameEnglisch = 1 << 12,     // an English list writes it (or it without umlauts) only with a capital
  kVersal = 1 << 13,           // a raw form of two letters or more all in capitals (NATO, UFO)
  kAbkuerzungVersal = 1 << 14,  // ... of three letters or more, marked as abbreviation (VAG)
  kMehrzahl = 1 << 15,          // a spelling list gives the capitalised word a plural, as it gives no name
  kVerzeichnet = 1 << 16,       // a weak list of names (towns, first names) has it: Herne, Udo
};

// What one entry says: its raw spelling and part of speech; `woerterbuch`: the source is a dictionary (it keeps
// the dots of abbreviations), `trennt_namen`: its nouns with a gender are never names.
Befund befund(const sources::Eintrag& e, bool woerterbuch, bool trennt_namen);

// The first rule that drops the word (Windows-1252 capitals) with this finding, keine when it stays.
Filterregel urteil(Befund b, std::string_view wort);

}  // namespace kw::finder
