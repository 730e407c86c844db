/*
 * Judges one typed word against a word stock. pruefen trims and normalises the input, looks it up
 * and collects whether it is known, which sources hold it, which generation rules made it and
 * which rule removed it. text turns that Urteil into one German line.
 */
#include "judge/word_judge.h"

#include "engine/cp1252.h"
#include "finder/generated_forms.h"
#include "finder/word_lists.h"

namespace kw::judge {
namespace {

std::string aufzaehlung(const std::vector<std::string>& teile) {
  std::string s;
  for (const auto& t : teile) s += (s.empty() ? "" : ", ") + t;
  return s;
}

}  // namespace

Urteil pruefen(const finder::Wortbestand& bestand, std::string_view eingabe) {
  Urteil u;
  // Spaces, tabs and line ends are trimmed at both ends; input of nothing else becomes empty.
  const auto anfang = eingabe.find_first_not_of(" \t\r\n");
  if (anfang != std::string_view::npos) {
    eingabe = eingabe.substr(anfang, eingabe.find_last_not_of(" \t\r\n") - anfang + 1);
  } else {
    eingabe = {};
  }
  u.eingabe = std::string(eingabe);
  // "vgl." asks for the word VGL, as the sources' abbreviations are read.
  if (eingabe.ends_with('.')) eingabe.remove_suffix(1);
  // Without a normalised word the Urteil carries only what was typed.
  u.wort = finder::wort_normalisieren(eingabe);
  if (!u.wort) return u;
  const auto i = bestand.finden(*u.wort);
  if (!i) return u;
  const auto& h = bestand.herkunft(*i);
  u.bekannt = h.aktiv();
  for (std::size_t q = 0; q < bestand.quellen.size(); ++q) {
    // Bit q of h.quellen marks source q: with bits 0 and 2 set, sources 0 and 2 are listed.
    if ((h.quellen >> q & 1u) != 0) u.quellen.push_back(bestand.quellen[q].name);
  }
  for (int r = 0; r < finder::kBildungsregeln; ++r) {
    if ((h.erzeugt >> r & 1u) != 0) u.regeln.emplace_back(finder::regelname(static_cast<finder::Bildungsregel>(r)));
  }
  u.entfernt = h.regel;
  return u;
}

std::string text(const Urteil& u) {
  if (!u.wort) {
    return "„" + u.eingabe + "“: kein Wort (" + std::to_string(finder::kKuerzestesWort) + " bis " +
           std::to_string(finder::kLaengstesWort) + " Buchstaben)";
  }
  std::string s = cp1252::nach_utf8(*u.wort) + ": ";
  if (u.quellen.empty()) return s + "unbekannt, in keiner Wortquelle";
  // The generated forms name their rules instead of themselves.
  std::vector<std::string> herkunft;
  for (const auto& q : u.quellen) {
    // Generated forms with no rule recorded keep their plain name.
    if (q == finder::kErzeugteFormen && !u.regeln.empty()) {
      herkunft.push_back(q + ": " + aufzaehlung(u.regeln));
    } else {
      herkunft.push_back(q);
    }
  }
  if (u.bekannt) return s + "bekannt (" + aufzaehlung(herkunft) + ")";
  return s + "unbekannt, vom Filter entfernt: " + std::string(finder::regelname(u.entfernt)) + " (in " +
         aufzaehlung(herkunft) + ")";
}

}  // namespace kw::judge
