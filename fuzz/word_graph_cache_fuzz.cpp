// The word graph's cache reader on forged arcs. The first byte chooses:
//   0  the bytes as wortgraph.bin, its checksum made right: the reader must refuse it or load a graph searches
//      can use;
//   1  the bytes as edits (arc number, bits to flip) of a real graph's arcs, which mostly keep its shape;
//   2  the bytes as a word list: the graph built from it must read back from its own arcs.
// A graph the reader takes is searched: every word of a probe list looked up, every move of a position found.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "finder/checksum.h"
#include "finder/generator.h"
#include "finder/vocabulary.h"
#include "finder/word_lists.h"
#include "work_dir.h"

namespace {

using kw::finder::Wortgraph;

std::vector<std::string> woerter() {
  std::vector<std::string> w = {"AB", "ABER", "HAUS", "HAUSE", "RAT", "RATE", "ERNST", "STERN", "TRESEN", "ES",
                                "ER", "SE", "EN", "NE", "TE", "ZU", "\xD6L"};
  std::sort(w.begin(), w.end());
  return w;
}

// Looks every probe up and finds every move of a position with fixed tiles and a rack.
void durchsuchen(const Wortgraph& g) {
  for (const auto& w : woerter()) g.enthaelt(w);
  g.enthaelt("AAAAAAAAAAAAAAA");
  kw::finder::Stellung s;
  s.im_saeckchen = 50;
  const std::string fest = "HAUS";
  for (std::size_t i = 0; i < fest.size(); ++i) s.felder[113 + i].buchstabe = fest[i];
  for (char c : std::string("ERNST_A")) s.bank.push_back({c, c == '_' ? 0 : 1});
  std::vector<kw::finder::Zug> zuege;
  kw::finder::alle_zuege(g, s, zuege);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static const kw::fuzz::Arbeitsordner ordner;
  static const Wortgraph echt = *Wortgraph::bauen(woerter());
  if (groesse == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(daten) + 1, groesse - 1);
  switch (daten[0] % 3) {
    case 0: {
      std::string datei(rest);
      kw::finder::Pruefsumme summe;
      summe.dazu(datei);
      const std::uint64_t wert = summe.wert();
      datei.append(reinterpret_cast<const char*>(&wert), 8);
      const auto liste = ordner.pfad("liste.txt");
      kw::fuzz::Arbeitsordner::schreiben(liste, reinterpret_cast<const std::uint8_t*>("HAUS\n"), 5);
      kw::fuzz::Arbeitsordner::schreiben(kw::finder::cache_datei(ordner.pfad("")),
                                         reinterpret_cast<const std::uint8_t*>(datei.data()), datei.size());
      const auto b = kw::finder::wortschatz_bereitstellen(kw::finder::nur_diese_quellen({liste}), ordner.pfad(""));
      if (!b.wortschatz) kw::fuzz::verletzt("Kein Wortschatz ohne Abbruch.");
      durchsuchen(b.wortschatz->graph);
      break;
    }
    case 1: {
      auto boegen = echt.boegen();
      for (std::size_t i = 0; i + 3 <= rest.size(); i += 3) {
        const auto nr = static_cast<unsigned char>(rest[i]) % (boegen.size() + 1);
        const auto bits = static_cast<Wortgraph::Bogen>(static_cast<unsigned char>(rest[i + 2]))
                          << (static_cast<unsigned char>(rest[i + 1]) % 57);
        if (nr == boegen.size()) {
          boegen.push_back(bits);
        } else {
          boegen[nr] ^= bits;
        }
      }
      if (const auto g = Wortgraph::aus_boegen(boegen, 17)) durchsuchen(*g);
      break;
    }
    default: {
      std::vector<std::string> liste;
      std::size_t anfang = 0;
      while (anfang < rest.size()) {
        auto ende = rest.find('\n', anfang);
        if (ende == std::string_view::npos) ende = rest.size();
        if (auto w = kw::finder::wort_normalisieren(rest.substr(anfang, ende - anfang))) liste.push_back(*w);
        anfang = ende + 1;
      }
      std::sort(liste.begin(), liste.end());
      liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
      const auto g = Wortgraph::bauen(liste);
      const auto wieder = Wortgraph::aus_boegen(g->boegen(), g->woerter());
      if (liste.empty() != !wieder) kw::fuzz::verletzt("Ein gebauter Wortgraph liest sich nicht aus seinen Bögen.");
      if (wieder) durchsuchen(*wieder);
    }
  }
  return 0;
}
