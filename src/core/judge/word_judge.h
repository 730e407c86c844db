#pragma once
// The word judge: does the active vocabulary know a word, from which sources, which rule made it, or which rule of
// the filter dropped it. The question players ask at the table; the command line and the window only show the
// answer.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "finder/source_words.h"

namespace kw::judge {

struct Urteil {
  std::string eingabe;              // as typed, without blanks around it (UTF-8)
  std::optional<std::string> wort;  // the word of the lists (Windows-1252 capitals); nullopt: no word at all
  bool bekannt = false;             // the proposals may use it
  std::vector<std::string> quellen;  // the sources that hold it, in their order
  std::vector<std::string> regeln;   // the rules that made it ("Befehlsform", ...)
  finder::Filterregel entfernt = finder::Filterregel::keine;  // why the filter drops it
};

Urteil pruefen(const finder::Wortbestand& bestand, std::string_view eingabe);

// One line: "HAUS: bekannt (ngerman, trans-de-en)", "VGL: unbekannt, vom Filter entfernt: Abkürzung (in ngerman)",
// "XQZ: unbekannt, in keiner Wortquelle".
std::string text(const Urteil& u);

}  // namespace kw::judge
