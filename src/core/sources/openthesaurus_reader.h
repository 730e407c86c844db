#pragma once
// The German thesaurus of the Debian package openthesaurus-de-text: one group of synonyms a line, the words
// split by ";", notes in parentheses ("(ugs.)", "(sich)").

#include <atomic>
#include <filesystem>

#include "sources/entry.h"

namespace kw::sources {

inline const std::filesystem::path kOpenthesaurus = "/usr/share/openthesaurus-de/openthesaurus.txt";

// Every item that is one word once its notes are gone; an item noted as "(Abkürzung)" comes as abbreviation.
// Parts of words ("Deputat...") and phrases are passed over. The thesaurus names no part of speech.
Quellbericht openthesaurus_lesen(const std::filesystem::path& datei, const Eintragsziel& ziel,
                                 const std::atomic<bool>* abbrechen = nullptr);

}  // namespace kw::sources
