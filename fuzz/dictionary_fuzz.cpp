// Any bytes as the personal word list: opening must not crash, and the list it gives must save, open again
// unchanged and save to the same bytes.

#include <cstdint>

#include "work_dir.h"
#include "files/personal_dictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static const kw::fuzz::Arbeitsordner ordner;
  const auto eingabe = ordner.pfad("eingabe.txt");
  const auto erste = ordner.pfad("erste.txt");
  const auto zweite = ordner.pfad("zweite.txt");
  kw::fuzz::Arbeitsordner::schreiben(eingabe, daten, groesse);

  kw::Woerterbuch wb;
  if (kw::woerterbuch_oeffnen(wb, eingabe)) return 0;
  // The filters walk every word as the window does.
  kw::laenge_aendern(wb, "5");
  kw::buchstabe_aendern(wb, "Ä");
  kw::ansicht_utf8(wb);
  wb.datei = erste;
  if (auto f = kw::woerterbuch_speichern(wb)) kw::fuzz::verletzt("Speichern: " + f->meldung);

  kw::Woerterbuch wieder;
  if (auto f = kw::woerterbuch_oeffnen(wieder, erste)) kw::fuzz::verletzt("Öffnen: " + *f);
  if (wieder.List2 != wb.List2) kw::fuzz::verletzt("Die Wörter ändern sich beim Speichern und Öffnen.");
  wieder.datei = zweite;
  if (auto f = kw::woerterbuch_speichern(wieder)) kw::fuzz::verletzt("Speichern: " + f->meldung);
  if (kw::fuzz::Arbeitsordner::inhalt(erste) != kw::fuzz::Arbeitsordner::inhalt(zweite)) {
    kw::fuzz::verletzt("Speichern, Öffnen, Speichern gibt eine andere Datei.");
  }
  return 0;
}
