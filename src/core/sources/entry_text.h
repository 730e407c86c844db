#pragma once
// Pieces of dictionary text that several readers take apart the same way: items split at a separator outside
// brackets, notes in brackets, a verb's placeholders ("etw.", "jdn.", "sich"), the tags that name a part of speech.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sources/entry.h"

namespace kw::sources {

struct Wortangabe {
  Wortart art = Wortart::unbekannt;
  Genus genus = Genus::unbekannt;
};

// A tag's part of speech, from the braces of trans-de-en ("m", "vt", "adj", "m,f", "prp; +Dat.") or the angle
// brackets of a dictd dictionary ("n, fem", "masc, n, sg", "v", "pn", "abbreviation, neut"); nullopt when the tag
// names none (a case, a usage note). "n" alone is the neuter in trans-de-en and a noun in the dictd dictionaries.
std::optional<Wortangabe> wortangabe(std::string_view tag, bool n_ist_neutrum);

// Does a gloss or note say that its headword is a name: "männlicher Vorname", "Stadt in Bayern", "Note: city in
// Germany"? Only its start counts ("Insel in einem Fluss" is a common noun's gloss).
bool namensglosse(std::string_view zeile);

// The text without blanks and tabs around it.
std::string_view ohne_rand(std::string_view text);

// The parts of `text` between the separators that stand outside any (), [], {}, <>.
std::vector<std::string_view> teilen(std::string_view text, std::string_view trenner);
inline std::vector<std::string_view> teilen(std::string_view text, char trenner) {
  return teilen(text, std::string_view(&trenner, 1));
}

// Index of the bracket closing the one at `auf`, or the end of the text when it is never closed.
std::size_t klammer_ende(std::string_view text, std::size_t auf);

// The single word an item stands for: the item itself when it is one word (a closing "!" or "?" dropped), or the
// last word when all before it are placeholders ("etw. ablegen", "sich umsehen"); nullopt for phrases, sentences,
// fragments ("Deputat...") and placeholders alone.
std::optional<std::string> wort_des_postens(std::string_view item);

// One word without blanks.
bool ein_wort(std::string_view text);

// Does the text start with a capital letter (A-Z, À-Þ, or one of Latin Extended-A)?
bool grossbuchstabe_am_anfang(std::string_view text);

// Does the text end in "!" or "?" (an exclamation or question, not a name)?
bool satzzeichen_am_ende(std::string_view text);

}  // namespace kw::sources
