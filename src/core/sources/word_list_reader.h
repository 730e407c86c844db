#pragma once
// A plain word list, one word a line (the system's German list of the Debian package wngerman), as raw entries:
// the filter needs the spelling as written.

#include <atomic>
#include <filesystem>
#include <string_view>

#include "sources/entry.h"

namespace kw::sources {

// Every line that is one word, without part of speech; a missing file is the missing package `paket`.
Quellbericht wortliste_lesen(const std::filesystem::path& datei, std::string_view paket, const Eintragsziel& ziel,
                             const std::atomic<bool>* abbrechen = nullptr);

}  // namespace kw::sources
