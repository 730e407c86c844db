#pragma once
// What the vocabulary is made of: the word lists (mein_wörterbuch.txt and the lists the player added, never
// filtered), the installed word sources the player keeps switched on (the system list among them), the generated
// forms and the filter; and the reading of all of them into one judged collection of words.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "finder/package_sources.h"
#include "finder/source_words.h"
#include "finder/word_lists.h"
#include "finder/word_sources.h"

namespace kw::finder {

struct Wortschatzplan {
  std::vector<Wortquelle> listen;   // read as lists; never filtered
  std::vector<Paketquelle> pakete;  // the sources beside them, installed or not
  Quellenwahl wahl;
  Paketorte orte;
};

// The lists alone, as the command line's --liste gives them: no source beside them, nothing filtered.
Wortschatzplan nur_listen(std::vector<Wortquelle> listen);
// The lists as aktive_quellen gives them and every source of `orte`: the system list among the lists is read as
// the source ngerman (so the filter sees its spellings), or left out when the player switched it off.
Wortschatzplan voller_plan(std::vector<Wortquelle> listen, const Quellenwahl& wahl, const Paketorte& orte = {});

struct Bestandslesung {
  Wortbestand bestand;
  Ladebericht bericht;           // the lists, then every source (used, switched off or missing), then the generated forms
  std::uint64_t schluessel = 0;  // of the lists' bytes as read, the sources' files and the choice
};

// Reads everything the plan names. `fortschritt` hears 0..100; nullopt when `abbrechen` became true.
std::optional<Bestandslesung> bestand_lesen(const Wortschatzplan& plan, const std::function<void(int)>& fortschritt = {},
                                            const std::atomic<bool>* abbrechen = nullptr);

// The key a reading now would give, for looking up the cache: the lists' bytes, the sources' files (name, size,
// time of change; a package update replaces them) and the choice. nullopt when cancelled.
std::optional<std::uint64_t> plan_schluessel(const Wortschatzplan& plan, const std::atomic<bool>* abbrechen = nullptr);
// The same from the key of the lists' bytes as listen_lesen gave it.
std::uint64_t plan_schluessel(const Wortschatzplan& plan, std::uint64_t listen);

}  // namespace kw::finder
