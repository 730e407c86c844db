// Any bytes as a game file, and the finder on the position it loads: every proposal must lay through "Legen" and
// score there what it promised, or the finder must propose nothing.

#include <algorithm>
#include <cstdint>
#include <string>

#include "board/proposal_laying.h"
#include "files/game_file.h"
#include "finder/generator.h"
#include "state/game_state.h"
#include "work_dir.h"

namespace {

class Stumm : public kw::Dialoge {
 public:
  bool frage(const std::string&, const std::string&, kw::Symbol) override { return true; }
  std::optional<std::string> blankoersatz() override { return std::nullopt; }
  void piep(int) override {}
  void meldung(const std::string&) override {}
};

// Every two-letter word over common letters and a few longer ones: most positions then have many moves.
kw::finder::Wortgraph graph() {
  std::vector<std::string> woerter;
  const std::string haeufig = "ADEHILNORSTU";
  for (char a : haeufig) {
    for (char b : haeufig) woerter.push_back({a, b});
  }
  for (const char* w : {"HAUS", "HAUSE", "RAT", "RATE", "ERNST", "STERN", "TRESEN", "LEISE", "ENDE", "NASE",
                        "SONNE", "TONNE", "ROSE", "OSTEN", "AUSSEHEN", "QUIZ", "XYLOPHON", "JA", "\xC4RA"}) {
    woerter.emplace_back(w);
  }
  std::sort(woerter.begin(), woerter.end());
  woerter.erase(std::unique(woerter.begin(), woerter.end()), woerter.end());
  return *kw::finder::Wortgraph::bauen(woerter);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static const kw::fuzz::Arbeitsordner ordner;
  static const kw::finder::Wortgraph g = graph();
  const auto eingabe = ordner.pfad("eingabe.txt");
  kw::fuzz::Arbeitsordner::schreiben(eingabe, daten, groesse);

  kw::Spielstand st;
  if (kw::laden_Click(st, eingabe, "eingabe").art != kw::Laden::Art::geladen) return 0;
  if (kw::vorschlag_nicht_legbar(st)) return 0;
  const auto s = kw::finder::stellung_aus(st);
  auto vorschlaege = kw::finder::vorschlaege(g, s, 0);
  if (!vorschlaege.empty() && kw::finder::hinweis_ohne_zuege(s)) {
    kw::fuzz::verletzt("Vorschläge, obwohl es keine Züge geben soll: " + *kw::finder::hinweis_ohne_zuege(s));
  }
  // The best ones and every seventh: laying copies the game, which costs more than finding.
  for (std::size_t i = 0; i < vorschlaege.size(); i += i < 8 ? 1 : 7) {
    const auto& v = vorschlaege[i];
    std::vector<kw::ZuLegen> steine;
    for (const auto& t : v.steine) steine.push_back({t.feld, t.buchstabe});
    kw::Spielstand kopie = st;
    Stumm dialoge;
    const std::string wie = kw::finder::position_text(v) + " " + kw::finder::wort_utf8(v);
    if (const auto grund = kw::vorschlag_legen(kopie, dialoge, steine)) {
      kw::fuzz::verletzt("Vorschlag " + wie + " lässt sich nicht legen: " + *grund);
    }
    if (kopie.punkte != v.punkte) {
      kw::fuzz::verletzt("Vorschlag " + wie + ": " + std::to_string(v.punkte) + " Punkte versprochen, gelegt " +
                         std::to_string(kopie.punkte));
    }
  }
  return 0;
}
