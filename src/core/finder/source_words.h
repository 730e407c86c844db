#pragma once
// The words of all word sources together, each with what the sources say about it: which sources know it, which
// rule of the filter drops it, which rule made it when no source writes it out. Sources hand on their raw
// entries; here they are normalised, judged together, and the forms of the lemmas that survive are generated.
//
// Kept compact (one string of all words, offsets into it), so the word judge can hold it while the window runs.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "finder/generated_forms.h"
#include "finder/word_filter.h"
#include "sources/entry.h"

namespace kw::finder {

enum class Quellrolle : std::uint8_t {
  spieler,          // the player's own lists: never filtered, and no witness for the filter
  rechtschreibung,  // spelling lists (ngerman, the hunspell dictionary): raw forms, parts of speech from flags
  woerterbuch,      // dictionaries: parts of speech, abbreviations, names
  namen,            // witnesses of names only; their words do not join the vocabulary
  verzeichnis,      // directories of names (towns, first names, a big English list): weaker than a dictionary
};

struct Lesequelle {
  std::string name;  // as the player sees it: "trans-de-en", "hunspell (de_DE_frami)"
  Quellrolle rolle = Quellrolle::woerterbuch;
  bool trennt_namen = false;  // its nouns with a gender are never names (trans-de-en gives names none)
  std::function<sources::Quellbericht(const sources::Eintragsziel&, const std::atomic<bool>*)> lesen;
};

inline constexpr std::string_view kErzeugteFormen = "erzeugte Formen";

struct Quellergebnis {
  std::string name;
  Quellrolle rolle = Quellrolle::woerterbuch;
  sources::Quellbericht bericht;
  std::size_t woerter = 0;  // different words it gives (for a name list: none)
  std::array<std::size_t, kFilterregeln> entfernt{};  // of them dropped by each rule ([0]: kept)
};

struct Wortherkunft {
  std::uint32_t quellen = 0;  // bit i: source i of the list of Quellergebnis knows it
  Filterregel regel = Filterregel::keine;
  std::uint8_t erzeugt = 0;   // bit r: Bildungsregel r made it
  bool spieler = false;       // one of the player's lists holds it
  // In the vocabulary: the filter keeps it, or the player's list has it.
  bool aktiv() const { return regel == Filterregel::keine || spieler; }
};

struct Bestandseinstellung {
  bool filtern = true;   // apply the filter
  bool erzeugen = true;  // add the generated forms
};

class Wortbestand {
 public:
  // Every word that a source gives, sorted; name witnesses alone are left out.
  std::size_t size() const { return herkunft_.size(); }
  std::string_view wort(std::size_t i) const {
    return std::string_view(zeichen_).substr(anfang_[i], anfang_[i + 1] - anfang_[i]);
  }
  const Wortherkunft& herkunft(std::size_t i) const { return herkunft_[i]; }
  std::optional<std::size_t> finden(std::string_view wort) const;

  // The vocabulary: the active words, sorted, as the word graph is built from them.
  std::vector<std::string> aktive_woerter() const;
  std::size_t aktive() const;

  // The sources in the order they were given, the generated forms last (when made).
  std::vector<Quellergebnis> quellen;

  // Appends a word; words must come in sorted order.
  void anhaengen(std::string_view wort, const Wortherkunft& h);

 private:
  std::string zeichen_;
  std::vector<std::uint32_t> anfang_{0};
  std::vector<Wortherkunft> herkunft_;
};

// Reads the sources (at most 31) in order and judges their words. `fortschritt` hears the index of the source
// being read; nullopt when `abbrechen` became true.
std::optional<Wortbestand> wortbestand_sammeln(const std::vector<Lesequelle>& quellen,
                                               const Bestandseinstellung& einstellung,
                                               const std::function<void(std::size_t)>& fortschritt = {},
                                               const std::atomic<bool>* abbrechen = nullptr);

}  // namespace kw::finder
