#pragma once
// The German hunspell dictionary (Debian package hunspell-de-de-frami) as a word source: every stem of the .dic
// expanded by the affix rules of the .aff into every form that stands alone as a word, handed on one by one.

#include <atomic>
#include <filesystem>

#include "sources/entry.h"

namespace kw::sources {

inline const std::filesystem::path kHunspellAff = "/usr/share/hunspell/de_DE_frami.aff";
inline const std::filesystem::path kHunspellDic = "/usr/share/hunspell/de_DE_frami.dic";

// Every form of every stem; abbrechen (may be null) stops soon, returning what was read so far with gelesen=false.
// A stem standing alone comes with its part of speech (see hunspell_stems.h), other forms with none. A missing or
// damaged .aff, or a missing .dic, reads nothing (gelesen=false, meldung naming the file); damaged lines of the
// .dic are passed over and the first of them named in meldung.
Quellbericht hunspell_lesen(const std::filesystem::path& aff, const std::filesystem::path& dic,
                            const Eintragsziel& ziel, const std::atomic<bool>* abbrechen = nullptr);

}  // namespace kw::sources
