#pragma once
// The headwords of the German dictionaries in dictd format (Debian packages dict-freedict-deu-*, most of them
// from WikDict): a gzip-compressed text of entries and an index of headword, offset and length. The index writes
// its headwords in small letters, so the spelling is taken from each entry's first line, "Wort /IPA/ <n, fem>".

#include <atomic>
#include <filesystem>
#include <vector>

#include "sources/entry.h"

namespace kw::sources {

inline const std::filesystem::path kDictdVerzeichnis = "/usr/share/dictd";

// The German-to-any dictionaries in `verzeichnis` (freedict-deu-*.dict.dz with their .index), sorted by name.
std::vector<std::filesystem::path> deutsche_woerterbuecher(const std::filesystem::path& verzeichnis = kDictdVerzeichnis);

// The headwords of one dictionary that are one word, with the part of speech the entry gives (proper nouns as
// eigenname, abbreviations as abkuerzung).
Quellbericht dictd_lesen(const std::filesystem::path& dict, const Eintragsziel& ziel,
                         const std::atomic<bool>* abbrechen = nullptr);

// All German dictionaries of `verzeichnis` as one source; the messages of damaged ones joined.
Quellbericht woerterbuecher_lesen(const std::filesystem::path& verzeichnis, const Eintragsziel& ziel,
                                  const std::atomic<bool>* abbrechen = nullptr);

}  // namespace kw::sources
