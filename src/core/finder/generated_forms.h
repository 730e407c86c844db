#pragma once
// Word forms no list writes out, made from a lemma whose part of speech a source gives. Only rules that hold for
// nearly every lemma they apply to: the short imperative (SING), the regular verb forms (SINGE, SINGEST, SINGET,
// SINGT; SINGEND and its declined forms), the genitive -S of masculine and neuter nouns (TAGS) and the dative -N of
// plurals in -E, -EL, -ER (TAGEN). Others (noun + E/ES, the declension or comparison of adjectives) would make
// about as many false words as real ones.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "sources/entry.h"

namespace kw::finder {

enum class Bildungsregel : std::uint8_t {
  befehlsform,   // the verb's stem: SING, ANSTREICH
  verbform,      // stem + E, EST, ET, T; infinitive + D with its endings
  genitiv,       // masculine and neuter nouns + S
  dativ_plural,  // plurals in -E, -EL, -ER + N
};
inline constexpr int kBildungsregeln = 4;

// "Befehlsform", "Verbform", ... for the word judge.
std::string_view regelname(Bildungsregel r);

// Hands every form the rules make from `lemma` (a word of the lists: Windows-1252 capitals) to `form`, each with
// its rule; forms beyond fifteen letters are left out. Verbs: infinitives in -EN, -ELN, -ERN; nouns: a gender
// (masculine, neuter) or the plural.
void formen_bilden(std::string_view lemma, sources::Wortart art, sources::Genus genus,
                   const std::function<void(std::string_view, Bildungsregel)>& form);

}  // namespace kw::finder
