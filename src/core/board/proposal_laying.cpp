#include "board/proposal_laying.h"

#include <algorithm>

#include "board/bag_rack.h"
#include "board/blank_letter.h"
#include "board/fixing.h"
#include "board/placing.h"
#include "board/places.h"
#include "engine/cp1252.h"

namespace kw {
namespace {

// Passes everything on but the beeps: every drop beeps once, and a move laid at one stroke should not rattle.
class OhnePiep : public Dialoge {
 public:
  explicit OhnePiep(Dialoge& dialoge) : dialoge_(dialoge) {}
  bool frage(const std::string& titel, const std::string& text, Symbol symbol) override {
    return dialoge_.frage(titel, text, symbol);
  }
  std::optional<std::string> blankoersatz() override { return dialoge_.blankoersatz(); }
  void piep(int) override {}
  void meldung(const std::string& text) override { dialoge_.meldung(text); }

 private:
  Dialoge& dialoge_;
};

bool ist_blanko_buchstabe(char c) { return c != '_' && cp1252::klein(c) == c; }

// The first rack slot with the tile for this letter: its own tile, or a blank for a small letter; -1 when none.
int bankplatz_fuer(const Spielstand& st, char buchstabe) {
  const char gesucht = ist_blanko_buchstabe(buchstabe) ? '_' : buchstabe;
  for (std::size_t k = 0; k < st.bb.size(); ++k) {
    const TileRecord& satz = st.bb[k].satz;
    if (st.bb[k].hat_bild() && satz.hat_stein() && satz.buchstabe() == gesucht) return static_cast<int>(k);
  }
  return -1;
}

}  // namespace

bool liegt_auf_dem_brett(const Spielstand& st, const std::vector<ZuLegen>& steine) {
  std::size_t probe = 0;
  for (int n = 1; n <= kFelder; ++n) {
    const Platz& p = st.a[static_cast<std::size_t>(n)];
    if (p.hat_bild() && !p.satz.fest()) ++probe;
  }
  return probe == steine.size() && std::all_of(steine.begin(), steine.end(), [&](const ZuLegen& z) {
           if (z.feld < 1 || z.feld > kFelder) return false;
           const Platz& p = st.a[static_cast<std::size_t>(z.feld)];
           return p.hat_bild() && !p.satz.fest() && p.satz.buchstabe() == z.buchstabe;
         });
}

std::optional<std::string> vorschlag_nicht_legbar(const Spielstand& st) {
  if (st.saeckchen_offen || st.spielsituation_sichtbar) return kSaeckchenOffen;
  return std::nullopt;
}

std::optional<std::string> vorschlag_legen(Spielstand& st, Dialoge& dialoge, const std::vector<ZuLegen>& steine) {
  if (auto grund = vorschlag_nicht_legbar(st)) return grund;
  if (steine.empty()) return kPasstNichtMehr;
  // Laid on a copy, so that a move that does not fit leaves the game as it was.
  Spielstand neu = st;
  aufraeumen(neu);
  neu.zugmodus = true;
  OhnePiep leise(dialoge);
  for (const auto& [n, buchstabe] : steine) {
    const int slot = bankplatz_fuer(neu, buchstabe);
    if (slot < 0 || n < 1 || n > kFelder) return kPasstNichtMehr;
    const int stein = neu.bb[static_cast<std::size_t>(slot)].satz.stein_nummer();
    bank_druecken(neu, slot);
    BlankoFuer blanko(leise, buchstabe);
    auf_brett_fallen(neu, blanko, n, Ort::bank(slot));
    const auto& feld = neu.a[static_cast<std::size_t>(n)];
    if (!feld.hat_bild() || feld.satz.stein_nummer() != stein || feld.satz.buchstabe() != buchstabe) {
      return kPasstNichtMehr;
    }
  }
  fokus_erhalten(neu, Ort::Art::brett);
  st = std::move(neu);
  dialoge.piep(1);
  return std::nullopt;
}

}  // namespace kw
