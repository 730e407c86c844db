#pragma once
// The German side of the German-English dictionary of the Debian package trans-de-en: one entry a line,
// "German :: English", the German side in sections split by "|" (the headwords first, then their forms and
// phrases), each section in items split by ";". An item carries its part of speech in braces ({m} {f} {n} {pl}
// for nouns with their gender, {vt} {vi} {vr} {v} for verbs, {adj}, {adv}, ...), its abbreviation between
// slashes (/Abk./) and notes in other brackets.

#include <atomic>
#include <filesystem>

#include "sources/entry.h"

namespace kw::sources {

inline const std::filesystem::path kTransDeEn = "/usr/share/trans/de-en";

// Every item that is one word (a verb's placeholders such as "etw." or "sich" before it are left out), with its
// part of speech; an item without braces takes the verb, adjective or other part of speech that the last item of
// its section names. Abbreviations come as their own entries. A capitalised headword without any part of speech
// whose translation is capitalised too is a name (places, people). Phrases and example sentences are passed over.
Quellbericht trans_lesen(const std::filesystem::path& datei, const Eintragsziel& ziel,
                         const std::atomic<bool>* abbrechen = nullptr);

}  // namespace kw::sources
