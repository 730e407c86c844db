#pragma once
// One word as a word source writes it, before the finder normalises it: the spelling as the source has it (UTF-8,
// capitals as written, a trailing dot kept) and what the source says about the word. Every reader of this folder
// hands its words on one by one in this form, so none of them holds a whole source in memory.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace kw::sources {

enum class Wortart : std::uint8_t {
  unbekannt,   // the source says nothing about it
  substantiv,
  verb,
  adjektiv,
  sonstiges,   // adverbs, interjections, particles, letters' names, ...
  eigenname,   // first names, places, brands
  abkuerzung,  // abbreviations and acronyms
  wortteil,    // a prefix or suffix ("-iv", "ab-"): no word of its own
};

enum class Genus : std::uint8_t { unbekannt, maskulin, feminin, neutrum, plural };

struct Eintrag {
  std::string wort;  // UTF-8 as the source spells it
  Wortart art = Wortart::unbekannt;
  Genus genus = Genus::unbekannt;  // nouns only
  bool mehrzahl = false;  // a capitalised word the source gives a plural, as it gives no name (Erle/N, not Lublin/S)
};

// What a reader tells of its source.
struct Quellbericht {
  bool gelesen = false;        // the file was there and could be read
  std::size_t eintraege = 0;   // words handed on
  std::string meldung;         // German, naming the file (and the line); empty when all went well
};

// Where a reader hands its words.
using Eintragsziel = std::function<void(const Eintrag&)>;

}  // namespace kw::sources
