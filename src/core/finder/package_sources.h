#pragma once
// The word sources a Debian system can install beside the word lists, and the player's choice among them: which
// are used, whether the filter drops abbreviations and names, whether generated forms join. The choice is kept in
// wortquellen.txt in the data directory, one "name = an|aus" a line, so the options file keeps its own layout.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/text_file.h"
#include "finder/source_words.h"

namespace kw::finder {

enum class Paket : std::uint8_t {
  ngerman,         // the system's German list (wngerman)
  hunspell,        // the German hunspell dictionary, expanded (hunspell-de-de-frami)
  trans,           // the German side of trans-de-en
  woerterbuecher,  // the dictd dictionaries dict-freedict-deu-*
  thesaurus,       // openthesaurus-de-text
  namen,           // an English list as a witness of names for the filter (wamerican-insane)
  namen_huge,      // a smaller English list, which writes fewer names in small letters too (wamerican-huge)
  orte,            // a gazetteer as a witness of towns (libgeonames-common)
  vornamen,        // lists of first names as their witness (python3-fake-factory)
};
inline constexpr int kPakete = 9;

// A source that gives no words of its own, only tells the filter which words are names.
inline bool namenszeuge(Paket p) {
  return p == Paket::namen || p == Paket::namen_huge || p == Paket::orte || p == Paket::vornamen;
}

struct Paketquelle {
  Paket paket = Paket::ngerman;
  std::string name;        // as the player sees it: "hunspell (de_DE_frami)"
  std::string debian;      // the package that installs it: "hunspell-de-de-frami"
  std::vector<std::filesystem::path> dateien;  // what it reads (for the dictionaries: every one found)
  bool installiert = false;
};

// Where the sources lie; a test points them elsewhere.
struct Paketorte {
  std::filesystem::path ngerman = "/usr/share/dict/ngerman";
  std::filesystem::path hunspell_aff = "/usr/share/hunspell/de_DE_frami.aff";
  std::filesystem::path hunspell_dic = "/usr/share/hunspell/de_DE_frami.dic";
  std::filesystem::path trans = "/usr/share/trans/de-en";
  std::filesystem::path dictd = "/usr/share/dictd";
  std::filesystem::path thesaurus = "/usr/share/openthesaurus-de/openthesaurus.txt";
  std::filesystem::path namen = "/usr/share/dict/american-english-insane";
  std::filesystem::path namen_huge = "/usr/share/dict/american-english-huge";
  std::filesystem::path orte = "/usr/share/locale";  // the gazetteer's catalogues lie below it
  std::filesystem::path vornamen = "/usr/lib/python3/dist-packages/faker/providers/person";
};

// Every source the program knows, in the order they are read, each telling whether it is installed.
std::vector<Paketquelle> paketquellen(const Paketorte& orte = {});

// How a source is read into the collection of all words.
Lesequelle lesequelle(const Paketquelle& q, const Paketorte& orte = {});

// The player's choice; all on when nothing was chosen.
struct Quellenwahl {
  std::array<bool, kPakete> aus{};  // sources switched off
  bool filtern = true;
  bool erzeugen = true;
  bool operator==(const Quellenwahl&) const = default;
  bool an(Paket p) const { return !aus[static_cast<std::size_t>(p)]; }
};

// The names the file uses: "ngerman", "hunspell", "trans-de-en", "woerterbuecher", "openthesaurus", "namen",
// "namen-huge", "ortsnamen", "vornamen".
std::string_view schluesselname(Paket p);

// wortquellen.txt in the data directory.
std::filesystem::path quellenwahl_datei(const std::filesystem::path& daten);

struct GeleseneQuellenwahl {
  Quellenwahl wahl;
  std::vector<std::string> hinweise;  // German, naming the file and the line; lines it does not know are passed over
};
GeleseneQuellenwahl quellenwahl_lesen(const std::filesystem::path& datei);
std::optional<Dateifehler> quellenwahl_schreiben(const std::filesystem::path& datei, const Quellenwahl& wahl);

}  // namespace kw::finder
