#pragma once
// What the German hunspell dictionary's flags tell of a stem's part of speech. Its flags are inflection classes:
//   verbs: the infinitive, lower case, with D (present participle -d, -de, ...), I / X (present tense),
//          Y (weak past tense) or W (imperative: the infinitive without -en/-n). Separable verbs have their
//          zu-infinitive as a stem of its own with only D (aufzuheitern/D, for aufzuheiternde). Strong past
//          participles carry A, X and W (begossen/AWX: begoss, begosst); a few strong present or past forms are
//          stems too (abbricht/X, befiehlt/XW, ging/VZ, lief/Z). A stem is taken as a verb when it is an
//          infinitive: lower case, ending in -n, with D, I or Y, and no zu-infinitive.
//   nouns: capitalised, with N (+n), S (+s), E (+e), P (+en), T (+es), R (+er, +ern), p (umlaut plural), q / Q
//          (+se, +sen / +ses), M (diminutive -chen), F (feminine -in, -innen) or m (the hyphenated lower-case form
//          "-haus" for lists such as "Bett- und -haus"); nominalised infinitives carry W, D or J too (Herzen/SWm).
//   adjectives: A (declension), C (comparison), capitalised too in names (Bottnische/Am); U / V are the prefixes
//          un- / ver-.
// The flags say how a noun declines, not its gender: S and T (genitive -s, -es) belong to masculine and neuter
// nouns alike, and N / P without a genitive to feminine nouns, weak masculines (Mensch/P) and plural stems
// (Mütter/N) alike. Only F says the gender: nouns of persons that have a feminine form are masculine (Lehrer/F).

#include <optional>
#include <string>
#include <string_view>

#include "sources/entry.h"

namespace kw::sources {

// The stem's own entry (UTF-8 stem, its flags as the dictionary writes them).
Eintrag hunspell_stammeintrag(std::string_view stamm, std::string_view flags);

// The infinitive of a verb stem: the stem itself for the stems handed on as verbs, aufheitern for the zu-infinitive
// aufzuheitern/D; nullopt for a stem that shows no infinitive (abbricht/X, begossen/AWX, Herzen/SW).
std::optional<std::string> hunspell_infinitiv(std::string_view stamm, std::string_view flags);

}  // namespace kw::sources
