#pragma once
// An English word list as a witness for names: such lists write names, and only names, with a capital (Debian
// packages wamerican-insane and wamerican-huge). Its words never join the vocabulary; they only tell which
// capitalised words are names and which the list also knows in small letters.

#include <atomic>
#include <filesystem>
#include <string_view>

#include "sources/entry.h"

namespace kw::sources {

// Every line as an entry: capitalised ones as eigenname, the others as unbekannt. `paket` is named when the file
// is missing.
Quellbericht namensliste_lesen(const std::filesystem::path& datei, std::string_view paket, const Eintragsziel& ziel,
                               const std::atomic<bool>* abbrechen = nullptr);

}  // namespace kw::sources
