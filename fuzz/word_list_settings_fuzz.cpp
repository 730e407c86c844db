// Any bytes as wortlisten.txt: reading must not crash, and the lists it gives must write, read back unchanged and
// write to the same bytes.

#include <cstdint>

#include "finder/word_sources.h"
#include "work_dir.h"

// Writes the fuzz input as wortlisten.txt in the per-process directory, reads it, and requires
// every hint to be a single line. The lists read are then written to erste.txt and read back: they
// must come back equal and without a hint. Writing them again to zweite.txt must give the same
// bytes as erste.txt. Each broken check goes through verletzt, which aborts so that libFuzzer
// keeps the input. The three paths are the same on every run of the process.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static const kw::fuzz::Arbeitsordner ordner;
  const auto eingabe = ordner.pfad("wortlisten.txt");
  const auto erste = ordner.pfad("erste.txt");
  const auto zweite = ordner.pfad("zweite.txt");
  kw::fuzz::Arbeitsordner::schreiben(eingabe, daten, groesse);

  const auto gelesen = kw::finder::listen_einstellung_lesen(eingabe);
  for (const auto& h : gelesen.hinweise) {
    if (h.find('\n') != std::string::npos || h.find('\r') != std::string::npos) {
      kw::fuzz::verletzt("Ein Hinweis hat mehr als eine Zeile: " + h);
    }
  }
  if (auto f = kw::finder::listen_einstellung_schreiben(erste, gelesen.weitere)) kw::fuzz::verletzt(f->meldung);
  const auto wieder = kw::finder::listen_einstellung_lesen(erste);
  if (wieder.weitere != gelesen.weitere) kw::fuzz::verletzt("Die Pfade ändern sich beim Schreiben und Lesen.");
  if (!wieder.hinweise.empty()) kw::fuzz::verletzt("Selbst Geschriebenes gibt einen Hinweis: " + wieder.hinweise[0]);
  if (auto f = kw::finder::listen_einstellung_schreiben(zweite, wieder.weitere)) kw::fuzz::verletzt(f->meldung);
  if (kw::fuzz::Arbeitsordner::inhalt(erste) != kw::fuzz::Arbeitsordner::inhalt(zweite)) {
    kw::fuzz::verletzt("Schreiben, Lesen, Schreiben gibt eine andere Datei.");
  }
  return 0;
}
