/*
 * Replays a recorded game move by move through Nachspiel and sets, for each move, the recorded
 * score beside the computed one; Pruefung then tells whether the scores and totals agree.
 */
#include "gcg/gcg_check.h"

#include "engine/board_geometry.h"
#include "engine/cp1252.h"
#include "gcg/gcg_replay.h"

namespace kw::gcg {

// True only when no checked move differs and both players' recorded and computed totals match.
bool Pruefung::stimmt() const {
  for (const auto& z : zuege) {
    if (z.weicht_ab()) return false;
  }
  return summe_aufgezeichnet == summe_berechnet;
}

std::variant<Pruefung, std::string> punkte_pruefen(const Partie& partie) {
  Pruefung p;
  Nachspiel nachspiel(partie, Spielstand{});
  for (const auto& zug : partie.zuege) {
    auto e = nachspiel.zug();
    if (auto* f = std::get_if<std::string>(&e)) return *f;
    const auto& ergebnis = std::get<Zugergebnis>(e);
    Zugpruefung z;
    z.nr = nachspiel.naechster();
    z.spieler = zug.spieler;
    if (zug.art == Zugart::legen) {
      z.position = feldname(ergebnis.von) + "-" + feldname(ergebnis.bis);
      z.wort = cp1252::nach_utf8(ergebnis.wort);
    } else {
      z.wort = zug_beschreibung(zug);
    }
    z.aufgezeichnet = zug.punkte;
    z.berechnet = ergebnis.berechnet;
    z.geprueft = ergebnis.geprueft;
    const auto s = static_cast<std::size_t>(zug.spieler);
    // Overwritten each move, so it ends as the player's last recorded total, while the computed
    // total sums every move.
    p.summe_aufgezeichnet[s] = zug.summe;
    p.summe_berechnet[s] += z.berechnet;
    p.zuege.push_back(std::move(z));
  }
  return p;
}

}  // namespace kw::gcg
