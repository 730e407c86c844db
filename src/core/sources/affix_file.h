#pragma once
// The affix file (.aff) of a hunspell dictionary, as far as the German dictionaries use it: SET, single-character
// flags, PFX/SFX blocks, and the flags that keep forms out of the word list (FORBIDDENWORD, ONLYINCOMPOUND,
// NEEDAFFIX, CIRCUMFIX). What only spelling suggestions or compounds need (TRY, REP, MAP, COMPOUND...) is passed
// over; what would change the meaning of the rest (other flag types, flag aliases) is refused.

#include <array>
#include <bitset>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sources/affix_condition.h"

namespace kw::sources {

// Flags are single bytes as the files write them.
using Flagmenge = std::bitset<256>;

Flagmenge flagmenge(std::string_view flags);

struct Affixregel {
  std::u32string abtrennen;  // taken off the stem first
  std::u32string anfuegen;   // then put on
  Flagmenge fortsetzung;     // the flags the affixed form carries on (further affixes, ONLYINCOMPOUND, ...)
  Affixbedingung bedingung;
};

struct Affixklasse {
  unsigned char flag = 0;
  bool praefix = false;
  bool kreuzbar = false;  // may combine with an affix of the other side whose class says so too
  std::vector<Affixregel> regeln;
};

struct Affixdatei {
  bool utf8 = false;
  bool ganz_abtrennen = false;  // FULLSTRIP: a rule may take off the whole stem
  std::vector<Affixklasse> klassen;
  Flagmenge verboten, nur_in_komposita, braucht_affix, zirkumfix;  // at most one flag each
};

// nullopt with `meldung` (German, naming the file and the line) when the file is missing or damaged.
std::optional<Affixdatei> affixdatei_lesen(const std::filesystem::path& datei, std::string& meldung);

}  // namespace kw::sources
