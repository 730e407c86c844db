#pragma once
// An English word list as a witness for names: such lists write names, and only names, with a capital (Debian
// package wamerican-insane). Its words never join the vocabulary; they only tell which capitalised words are
// names and which the list also knows in small letters.

#include <atomic>
#include <filesystem>

#include "sources/entry.h"

namespace kw::sources {

inline const std::filesystem::path kEnglischeNamen = "/usr/share/dict/american-english-insane";

// Every line as an entry: capitalised ones as eigenname, the others as unbekannt.
Quellbericht namensliste_lesen(const std::filesystem::path& datei, const Eintragsziel& ziel,
                               const std::atomic<bool>* abbrechen = nullptr);

}  // namespace kw::sources
