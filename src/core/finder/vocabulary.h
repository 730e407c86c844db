#pragma once
// The vocabulary the finder works with: the word graph of the active lists and the report of their reading. It is
// built once and cached in the data directory (wortgraph.bin) under a key made of the lists' names and contents;
// later starts read the lists' bytes for the key and load the graph. A cache file that is damaged, of another
// version or for other lists is never trusted: the graph is built again and the file replaced.
//
// Everything here works on its own data and may run on a worker thread; the result is immutable and can be shared.

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>

#include "finder/gaddag.h"
#include "finder/word_lists.h"

namespace kw::finder {

struct Wortschatz {
  Wortgraph graph;
  Ladebericht bericht;
  bool aus_cache = false;  // loaded from wortgraph.bin rather than built
};

// wortgraph.bin in the data directory.
std::filesystem::path cache_datei(const std::filesystem::path& daten);

// The vocabulary of the lists. `daten` empty: built without a cache. `fortschritt` (may be empty) hears 0..100,
// called on the calling thread; when `abbrechen` becomes true the work stops soon and nullptr comes back. A cache
// that cannot be written only costs the next start the build; its message then stands in `cache_meldung`, as does
// the reason when the lists are too large for a graph (the vocabulary then knows no word).
struct Bereitstellung {
  std::shared_ptr<const Wortschatz> wortschatz;  // nullptr only when cancelled
  std::string cache_meldung;                      // German; empty when the cache was fine
};
Bereitstellung wortschatz_bereitstellen(const std::vector<Wortquelle>& quellen, const std::filesystem::path& daten,
                                        const std::function<void(int)>& fortschritt = {},
                                        const std::atomic<bool>* abbrechen = nullptr);

}  // namespace kw::finder
