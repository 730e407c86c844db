// Any bytes as optionen.ini: reading must not crash, and the options it gives must write and read back unchanged
// and without a note.

#include <cstdint>

#include "work_dir.h"
#include "files/options_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static const kw::fuzz::Arbeitsordner ordner;
  const auto eingabe = ordner.pfad("eingabe.ini");
  const auto geschrieben = ordner.pfad("geschrieben.ini");
  kw::fuzz::Arbeitsordner::schreiben(eingabe, daten, groesse);

  kw::Optionen o;
  kw::optionen_lesen(o, eingabe);
  if (auto f = kw::optionen_schreiben(o, geschrieben)) kw::fuzz::verletzt("Schreiben: " + *f);
  kw::Optionen wieder;
  if (!kw::optionen_lesen(wieder, geschrieben).empty()) kw::fuzz::verletzt("Geschriebene Optionen geben Hinweise.");
  if (!(wieder == o)) kw::fuzz::verletzt("Die Optionen ändern sich beim Schreiben und Lesen.");
  return 0;
}
