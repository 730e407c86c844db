#pragma once
// Word sources that lie in a test's own directory, none of them there until the test writes it.

#include <filesystem>

#include "finder/package_sources.h"

namespace kw::test {

inline finder::Paketorte orte_in(const std::filesystem::path& verzeichnis) {
  finder::Paketorte orte;
  orte.ngerman = verzeichnis / "ngerman";
  orte.hunspell_aff = verzeichnis / "de.aff";
  orte.hunspell_dic = verzeichnis / "de.dic";
  orte.trans = verzeichnis / "de-en";
  orte.dictd = verzeichnis / "dictd";
  orte.thesaurus = verzeichnis / "ot.txt";
  orte.namen = verzeichnis / "words";
  orte.namen_huge = verzeichnis / "words-huge";
  orte.orte = verzeichnis / "locale";
  orte.vornamen = verzeichnis / "person";
  return orte;
}

}  // namespace kw::test
