/*
 * Replays a Partie on a copy of the game through the same board operations a player uses. For each
 * laid move, the recorded tiles are double-clicked out of the opened bag onto the rack. Each tile
 * is then pressed and dropped on its square, with a Hand that names blanks and agrees to every
 * question. The word is then scored and either fixed or lifted off again when the next line
 * withdraws it, and the rack is emptied back into the bag. Nachspiel holds the copy, the index of
 * the next move and the last computed score; gcg_nachspielen steps it to the chosen move and only
 * then moves the result into the caller's state.
 */
#include "gcg/gcg_replay.h"

#include <algorithm>

#include "board/bag_rack.h"
#include "board/fixing.h"
#include "files/new_game.h"
#include "board/option_choice.h"
#include "board/placing.h"
#include "board/places.h"
#include "engine/cp1252.h"
#include "engine/scoring.h"
#include "engine/tile_set.h"
#include "files/game_file.h"

namespace kw::gcg {
namespace {

// A blank as the bag and rack record it; als_steine turns the records' '?' into it, and a laid
// blank (a lower-case letter) is looked for on the rack by it.
constexpr char kBlanko = '_';

// The player's hand on the mouse: names every blank with the letter the record gives it and says yes to fixing.
class Hand : public Dialoge {
 public:
  // Set before each drop to the letter the blank stands for, so the blank dialogue is answered
  // with that letter.
  std::string blanko;  // UTF-8
  bool frage(const std::string&, const std::string&, Symbol) override { return true; }
  std::optional<std::string> blankoersatz() override { return blanko; }
  void piep(int) override {}
  void meldung(const std::string&) override {}
};

std::string utf8(char c) { return cp1252::nach_utf8(std::string(1, c)); }

// Counts the set's tiles carrying letter c, for the message when the bag has none of it left.
int satzanzahl(char c) {
  int n = 0;
  for (int i = 1; i <= kSteine; ++i) n += stein_code(i)[0] == c;
  return n;
}

// Value of the first set tile with letter c, read from the digits after its letter; 0 for a letter
// the set lacks, so such a letter adds nothing to a final rack.
int steinwert(char c) {
  for (int i = 1; i <= kSteine; ++i) {
    if (stein_code(i)[0] == c) return zahl_aus(stein_code(i).substr(1));
  }
  return 0;
}

// "?" on a rack is the blank, "_" in the records.
std::string als_steine(std::string_view bank) {
  std::string s(bank);
  std::replace(s.begin(), s.end(), '?', kBlanko);
  return s;
}

bool brett_leer(const Spielstand& st) {
  for (int n = 1; n <= kFelder; ++n) {
    if (st.a[static_cast<std::size_t>(n)].satz.hat_stein()) return false;
  }
  return true;
}

// First bag slot still holding a tile with letter c, or 0, which no slot uses since slots start at
// 1.
int sackplatz(const Spielstand& st, char c) {
  for (int i = 1; i <= kSteine; ++i) {
    const auto& satz = st.s[static_cast<std::size_t>(i)].satz;
    if (satz.hat_stein() && satz.buchstabe() == c) return i;
  }
  return 0;
}

// Rack slot 0..7 holding a tile with letter c, or -1.
int bankplatz(const Spielstand& st, char c) {
  for (int k = 0; k < 8; ++k) {
    const auto& satz = st.bb[static_cast<std::size_t>(k)].satz;
    if (satz.hat_stein() && satz.buchstabe() == c) return k;
  }
  return -1;
}

}  // namespace

// A player is marked in abzug_ when some line of the record charges him his own final rack (a
// restbuchstaben line with a rack); zug() needs this to score the other player's gain.
Nachspiel::Nachspiel(const Partie& partie, Spielstand start) : partie_(partie), st_(std::move(start)) {
  neues_spiel_aufbauen(st_);
  st_.zugmodus = false;
  st_.situationsmodus = false;
  st_.spielsituation_sichtbar = false;
  st_.saeckchen_offen = false;
  st_.sos_markiert = false;
  for (const auto& z : partie_.zuege) {
    if (z.art == Zugart::restbuchstaben && !z.bank.empty()) abzug_[z.spieler] = true;
  }
}

std::string Nachspiel::zugname(int k) const {
  const auto& z = partie_.zuege[static_cast<std::size_t>(k)];
  return "Zug " + std::to_string(k + 1) + " (" + cp1252::nach_utf8(partie_.spieler[static_cast<std::size_t>(z.spieler)].kurz) +
         ", Zeile " + std::to_string(z.zeile) + "): ";
}

// Toggles the bag open, moves the tiles in order and toggles it back even after a failure, so the
// bag is never left shown; tiles moved before the failure stay on the rack.
std::optional<std::string> Nachspiel::aus_dem_saeckchen(const std::string& steine, int k) {
  Hand hand;
  saeckchen_umschalten(st_, hand);
  std::optional<std::string> fehler;
  for (char c : steine) {
    const int i = sackplatz(st_, c);
    if (i == 0) {
      const std::string name = c == kBlanko ? "Blanko" : "„" + utf8(c) + "“";
      fehler = zugname(k) + "Es gibt kein weiteres " + name + "; der deutsche Satz hat nur " +
               std::to_string(satzanzahl(c)) + ".";
      break;
    }
    sack_doppelklick(st_, i);
    // A tile still pictured in the bag after its double click did not reach the rack, which the
    // message puts down to a full rack.
    if (st_.s[static_cast<std::size_t>(i)].hat_bild()) {
      fehler = zugname(k) + "Auf dem Bänkchen ist kein Platz mehr für " + utf8(c) + ".";
      break;
    }
  }
  saeckchen_umschalten(st_, hand);
  return fehler;
}

// Every tile left on the rack falls back into the bag, so the next move starts from an empty rack
// and draws only what its own line records.
void Nachspiel::bank_leeren() {
  Hand hand;
  for (int k = 0; k < 8; ++k) {
    const auto& satz = st_.bb[static_cast<std::size_t>(k)].satz;
    if (satz.hat_stein()) auf_sack_fallen(st_, hand, satz.stein_nummer(), Ort::bank(k));
  }
}

std::optional<std::string> Nachspiel::bank_fuellen(int k) {
  // k equal to the number of moves is the position after the last move: nothing to put on the rack
  // and no error.
  if (k < 0 || k >= static_cast<int>(partie_.zuege.size())) return std::nullopt;
  return aus_dem_saeckchen(als_steine(partie_.zuege[static_cast<std::size_t>(k)].bank), k);
}

std::optional<std::string> Nachspiel::legen(const Zug& zug, int k, Zugergebnis& ergebnis) {
  // Which squares get a new tile; the record may also spell out letters already on the board.
  std::vector<Wortstein> neu;
  for (const auto& w : zug.wort) {
    const auto& satz = st_.a[static_cast<std::size_t>(w.feld)].satz;
    const std::string feld = feldname(w.feld);
    // A square marked as played through must already hold a tile; a named letter there must match
    // it ignoring case, since a blank shows in lower case and the record may spell it in capitals.
    if (w.durchgespielt) {
      if (!satz.hat_stein()) return zugname(k) + "Auf " + feld + " liegt kein Stein, über den das Wort laufen könnte.";
      if (w.buchstabe != '.' && cp1252::klein(satz.buchstabe()) != cp1252::klein(w.buchstabe)) {
        return zugname(k) + "Auf " + feld + " liegt „" + utf8(satz.buchstabe()) + "“, der Zug nennt dort „" +
               utf8(w.buchstabe) + "“.";
      }
    } else if (satz.hat_stein()) {
      // An unmarked letter on an occupied square counts as played through when it matches, and is
      // not laid again.
      if (cp1252::klein(satz.buchstabe()) != cp1252::klein(w.buchstabe)) {
        return zugname(k) + "Feld " + feld + " ist schon mit „" + utf8(satz.buchstabe()) + "“ belegt, der Zug legt dort „" +
               utf8(w.buchstabe) + "“.";
      }
    } else {
      neu.push_back(w);
    }
  }
  if (neu.empty()) return zugname(k) + "Das Wort legt keinen neuen Stein; alle seine Felder sind schon belegt.";
  // Seven is the size of a rack, so no single move can lay more new tiles.
  if (neu.size() > 7) {
    return zugname(k) + "Das Wort „" + cp1252::nach_utf8(wort_text(zug)) + "“ legt " + std::to_string(neu.size()) +
           " neue Steine, mehr als sieben.";
  }

  // The tiles of the word, then the rest of the recorded rack; a first move is made up to seven tiles, as the
  // first move of a game is recognised by the seven tiles taken from the bag.
  std::string steine, rest = als_steine(zug.bank);
  // Example: rack "AEHNSTU" and new tiles H, A, U, S give steine "HAUS" and rest "ENT", then
  // "HAUSENT" after filling up; a blank in the word asks for '_' and removes one '_' from the
  // rest.
  for (const auto& w : neu) {
    const char c = ist_stein_buchstabe(w.buchstabe) ? w.buchstabe : kBlanko;
    steine += c;
    if (const auto p = rest.find(c); p != std::string::npos) rest.erase(p, 1);
  }
  // Fills up to seven tiles; with an empty recorded rack only the word's own tiles are taken.
  steine += rest.substr(0, 7 - std::min<std::size_t>(7, steine.size()));
  const bool erster_zug = brett_leer(st_);
  if (auto f = aus_dem_saeckchen(steine, k)) return f;
  // On an empty board the rack is topped up from the bag in slot order until seven tiles are in
  // play.
  if (erster_zug) {
    for (int i = 1; i <= kSteine && steine_im_spiel(st_) < 7; ++i) {
      if (st_.s[static_cast<std::size_t>(i)].hat_bild()) sack_doppelklick(st_, i);
    }
  }

  Hand hand;
  for (const auto& w : neu) {
    const bool blanko = !ist_stein_buchstabe(w.buchstabe);
    // A laid blank is found on the rack as '_', a tile by its own letter; the first matching slot
    // is used.
    const int slot = bankplatz(st_, blanko ? kBlanko : w.buchstabe);
    if (slot < 0) return zugname(k) + "„" + utf8(w.buchstabe) + "“ fehlt auf dem Bänkchen.";
    hand.blanko = utf8(w.buchstabe);
    // Pressing the slot and dropping on the square is the player's drag; the Hand then names a
    // blank with w.buchstabe.
    bank_druecken(st_, slot);
    auf_brett_fallen(st_, hand, w.feld, Ort::bank(slot));
    const auto& satz = st_.a[static_cast<std::size_t>(w.feld)].satz;
    // The drop must leave a tile on the square that is not fixed yet; anything else means the
    // board refused it.
    if (!satz.hat_stein() || satz.fest()) {
      return zugname(k) + "„" + utf8(w.buchstabe) + "“ lässt sich nicht auf " + feldname(w.feld) + " legen.";
    }
  }
  // Read while the whole word still lies unfixed on the board.
  ergebnis.berechnet = st_.punkte;
  ergebnis.geprueft = true;
  ergebnis.von = zug.wort.front().feld;
  ergebnis.bis = zug.wort.back().feld;
  // Letters come from the board, so played-through squares give what actually lies there.
  for (const auto& w : zug.wort) ergebnis.wort += st_.a[static_cast<std::size_t>(w.feld)].satz.buchstabe();
  // Kept for a following "--" line, which takes back exactly this amount.
  letzte_punkte_ = st_.punkte;

  // A word challenged off the board leaves it again; every other word is fixed.
  const auto naechste = static_cast<std::size_t>(k) + 1;
  // When the next line withdraws the word, each new tile is double-clicked off the board instead
  // of being fixed.
  if (naechste < partie_.zuege.size() && partie_.zuege[naechste].art == Zugart::zurueckgenommen) {
    for (const auto& w : neu) brett_doppelklick(st_, w.feld);
  } else {
    fixieren(st_);
  }
  bank_leeren();
  return std::nullopt;
}

std::variant<Zugergebnis, std::string> Nachspiel::zug() {
  // The index advances before the move is tried, so the next call goes on to the following move.
  // No bound is checked here, so the caller must stop at the number of moves.
  const int k = naechster_++;
  const auto& z = partie_.zuege[static_cast<std::size_t>(k)];
  Zugergebnis e;
  // Exchanges and passes score 0 and count as checked; only a challenge bonus and a time penalty
  // copy the recorded score unchecked.
  e.geprueft = true;
  switch (z.art) {
    case Zugart::legen:
      if (auto f = legen(z, k, e)) return *f;
      break;
    case Zugart::tauschen:
    case Zugart::passen: break;
    case Zugart::zurueckgenommen: e.berechnet = -letzte_punkte_; break;
    case Zugart::einspruch:
    case Zugart::zeitstrafe:
      e.berechnet = z.punkte;
      e.geprueft = false;
      break;
    case Zugart::restbuchstaben: {
      // With a rest worth 4, a loser's line (rack recorded) yields -4; the winner's line yields +4
      // when the other player has such a line and +8 when not.
      int wert = 0;
      for (char c : als_steine(z.steine)) wert += steinwert(c);
      // Who goes out gains the rest of the other rack, twice over where the other player loses nothing for it.
      if (!z.bank.empty()) {
        e.berechnet = -wert;
      } else {
        e.berechnet = abzug_[1 - z.spieler] ? wert : 2 * wert;
      }
      break;
    }
  }
  return e;
}

std::optional<std::string> gcg_nachspielen(Spielstand& st, const Partie& partie, int bis_zug,
                                           const std::string& name) {
  // Values outside 0..number of moves are pulled to the nearer end.
  bis_zug = std::clamp(bis_zug, 0, static_cast<int>(partie.zuege.size()));
  // Nachspiel works on a copy, so a failing move returns before st is touched.
  Nachspiel nachspiel(partie, st);
  while (nachspiel.naechster() < bis_zug) {
    auto e = nachspiel.zug();
    if (auto* f = std::get_if<std::string>(&e)) return *f;
  }
  // Puts the rack of move bis_zug out for the player; after the last move there is none.
  if (auto f = nachspiel.bank_fuellen(bis_zug)) return f;
  Spielstand& neu = nachspiel.stand();
  rechnen(neu);
  bb_summe(neu);
  titel_mit_spiel(neu, name);
  neu.brett_gesichert = false;
  st = std::move(neu);
  return std::nullopt;
}

std::optional<std::string> bank_hinweis(const Spielstand& st, const Partie& partie, int bis_zug) {
  // Only a move still to play has a rack to complete.
  if (bis_zug < 0 || bis_zug >= static_cast<int>(partie.zuege.size())) return std::nullopt;
  const int auf_der_bank = steine_im_spiel(st);
  // Capped by what the bag holds: 4 on the rack and 50 in the bag give 3, 4 on the rack and 2 in
  // the bag give 2.
  const int fehlen = std::min(7 - auf_der_bank, steine_im_saeckchen(st));
  if (fehlen <= 0) return std::nullopt;
  const auto& z = partie.zuege[static_cast<std::size_t>(bis_zug)];
  std::string text = "Die Aufzeichnung nennt für Zug " + std::to_string(bis_zug + 1) + " (" +
                     cp1252::nach_utf8(partie.spieler[static_cast<std::size_t>(z.spieler)].kurz) + ") nur " +
                     std::to_string(auf_der_bank) + " Steine des Bänkchens" +
                     (z.bank.empty() ? std::string() : " (" + cp1252::nach_utf8(z.bank) + ")") +
                     ". Bitte das Bänkchen auf sieben Steine ergänzen: ";
  // The instruction depends on whether the drawing button is shown.
  if (ziehen_sichtbar(st)) {
    text += "„Buchstaben ziehen“ holt die " + std::to_string(fehlen) + " fehlenden zufällig aus dem Säckchen.";
  } else {
    text += "„Säckchen zeigen“, die " + std::to_string(fehlen) +
            " fehlenden Steine per Doppelklick auf das Bänkchen holen, dann „Säckchen verbergen“.";
  }
  if (brett_leer(st)) text += " Der erste Zug zählt erst, wenn sieben Steine gezogen sind.";
  return text;
}

namespace {

// Pads n on the left to the width of the number of moves: with 12 moves, 3 becomes " 3" and 12
// stays "12".
std::string nummer(const Partie& partie, int n) {
  const std::string zahl = std::to_string(n);
  const std::size_t breite = std::to_string(partie.zuege.size()).size();
  return std::string(breite > zahl.size() ? breite - zahl.size() : 0, ' ') + zahl;
}

}  // namespace

std::string zeile_vor_dem_ersten_zug(const Partie& partie) { return nummer(partie, 0) + "  (vor dem ersten Zug)"; }

std::string zug_zeile(const Partie& partie, int k) {
  const auto& z = partie.zuege[static_cast<std::size_t>(k)];
  // std::to_string already writes '-' before a negative score, so only non-negative ones get a
  // '+'.
  return nummer(partie, k + 1) + "  " + cp1252::nach_utf8(partie.spieler[static_cast<std::size_t>(z.spieler)].kurz) +
         ": " + zug_beschreibung(z) + " " + (z.punkte >= 0 ? "+" : "") + std::to_string(z.punkte);
}

}  // namespace kw::gcg
