// Any bytes as two word lists: reading must not crash, take no more different words than the cap, give only
// normalised words sorted and each once, count every line once, and key exactly the bytes it parsed.

#include <algorithm>
#include <cstdint>

#include "finder/word_lists.h"
#include "work_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static const kw::fuzz::Arbeitsordner ordner;
  const auto a = ordner.pfad("a.txt");
  const auto b = ordner.pfad("b.txt");
  // The first half and the whole: lists that share words.
  kw::fuzz::Arbeitsordner::schreiben(a, daten, groesse / 2);
  kw::fuzz::Arbeitsordner::schreiben(b, daten, groesse);
  const auto quellen = kw::finder::nur_diese_quellen({a, b});

  for (const std::size_t hoechstens : {std::size_t{3}, std::size_t{40}, kw::finder::kHoechstensWoerter}) {
    const auto s = kw::finder::listen_lesen(quellen, {}, nullptr, hoechstens);
    if (!s) kw::fuzz::verletzt("Ohne Abbruch nichts gelesen.");
    if (s->woerter.size() > hoechstens) kw::fuzz::verletzt("Mehr verschiedene Wörter als erlaubt.");
    if (s->bericht.woerter != s->woerter.size()) kw::fuzz::verletzt("Der Bericht zählt andere Wörter.");
    if (!std::is_sorted(s->woerter.begin(), s->woerter.end()) ||
        std::adjacent_find(s->woerter.begin(), s->woerter.end()) != s->woerter.end()) {
      kw::fuzz::verletzt("Die Wörter sind nicht sortiert und einzeln.");
    }
    for (const auto& w : s->woerter) {
      if (kw::finder::wort_normalisieren(w, false) != w) kw::fuzz::verletzt("Ein Wort ist nicht normalisiert: " + w);
    }
    std::size_t zeilen = 0;
    for (const auto& l : s->bericht.listen) zeilen += l.woerter + l.uebergangen;
    if (s->woerter.size() > zeilen) kw::fuzz::verletzt("Mehr Wörter als gezählte Zeilen.");
    if (kw::finder::listen_schluessel(quellen, nullptr, hoechstens) != s->schluessel) {
      kw::fuzz::verletzt("Derselbe Inhalt gibt einen anderen Schlüssel.");
    }
  }
  return 0;
}
