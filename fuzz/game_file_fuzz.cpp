// Any bytes as a game file: loading must not crash, and a game that loads must save, load again and save to the
// same bytes.

#include <cstdint>

#include "work_dir.h"
#include "state/game_state.h"
#include "files/game_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static const kw::fuzz::Arbeitsordner ordner;
  const auto eingabe = ordner.pfad("eingabe.txt");
  const auto erste = ordner.pfad("erste.txt");
  const auto zweite = ordner.pfad("zweite.txt");
  kw::fuzz::Arbeitsordner::schreiben(eingabe, daten, groesse);

  kw::Spielstand st;
  if (kw::laden_Click(st, eingabe, "eingabe").art != kw::Laden::Art::geladen) return 0;
  if (auto f = kw::spielstand_schreiben(st, erste)) kw::fuzz::verletzt("Speichern: " + f->meldung);

  kw::Spielstand wieder;
  const auto zweites_laden = kw::laden_Click(wieder, erste, "erste");
  if (zweites_laden.art != kw::Laden::Art::geladen) {
    kw::fuzz::verletzt("Eine gespeicherte Datei lädt nicht: " + zweites_laden.meldung);
  }
  if (auto f = kw::spielstand_schreiben(wieder, zweite)) kw::fuzz::verletzt("Speichern: " + f->meldung);
  if (kw::fuzz::Arbeitsordner::inhalt(erste) != kw::fuzz::Arbeitsordner::inhalt(zweite)) {
    kw::fuzz::verletzt("Speichern, Laden, Speichern gibt eine andere Datei.");
  }
  return 0;
}
