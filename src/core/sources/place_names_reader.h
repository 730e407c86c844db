#pragma once
// Place names as a witness for names: the gazetteer of Debian package libgeonames-common, a gettext catalogue per
// language whose translations are the names of the world's towns and regions (Herne, Ahaus, Mailand). Its names
// never join the vocabulary; they only tell which capitalised words of the spelling lists are towns.

#include <atomic>
#include <filesystem>
#include <vector>

#include "sources/entry.h"

namespace kw::sources {

inline const std::filesystem::path kOrtsnamen = "/usr/share/locale";

// The catalogues read below `locale`: the German names and the English ones.
std::vector<std::filesystem::path> ortsnamen_dateien(const std::filesystem::path& locale);

// Every name of one word of the catalogues in `locale` as an eigenname entry; names of several words (Bad Homburg)
// are no words of a player and are passed over. A catalogue that is no gettext file, or whose tables reach beyond
// its end, is reported by name and entry.
Quellbericht ortsnamen_lesen(const std::filesystem::path& locale, const Eintragsziel& ziel,
                             const std::atomic<bool>* abbrechen = nullptr);

}  // namespace kw::sources
