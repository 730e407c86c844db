#pragma once
// First names as a witness for names: the lists of the commonest German, Austrian and Swiss first names that
// Debian package python3-fake-factory carries in its person providers (Udo, Hedwig, Rudi). Its names never join
// the vocabulary; they only tell which capitalised words of the spelling lists are first names.

#include <atomic>
#include <filesystem>
#include <vector>

#include "sources/entry.h"

namespace kw::sources {

inline const std::filesystem::path kVornamen = "/usr/lib/python3/dist-packages/faker/providers/person";

// The provider files read below `personen`.
std::vector<std::filesystem::path> vornamen_dateien(const std::filesystem::path& personen);

// Every quoted name of the first-name tuples (first_names, first_names_male, first_names_female) as an eigenname
// entry; the rest of the files (surnames, titles, formats) is passed over.
Quellbericht vornamen_lesen(const std::filesystem::path& personen, const Eintragsziel& ziel,
                            const std::atomic<bool>* abbrechen = nullptr);

}  // namespace kw::sources
