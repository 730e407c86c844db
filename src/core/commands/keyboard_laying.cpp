#include "commands/keyboard_laying.h"

#include <optional>

#include "board/bag_rack.h"
#include "board/blank_letter.h"
#include "board/fixing.h"
#include "board/placing.h"
#include "board/places.h"
#include "engine/cp1252.h"
#include "engine/scoring.h"
#include "engine/tile_set.h"
#include "commands/take_over.h"

namespace kw {
namespace {

// The typed character as one Windows-1252 byte: a UTF-8 character, or a byte that is not valid UTF-8 on its own.
std::optional<char> zeichen_lesen(std::string_view zeichen) {
  if (const auto text = cp1252::aus_utf8(zeichen); text && text->size() == 1) return (*text)[0];
  if (zeichen.size() == 1) return zeichen[0];
  return std::nullopt;
}

// Capital of a letter typed in either case ("ä" -> "Ä"); the tile set has capitals only.
char gross(char c) {
  const auto b = static_cast<unsigned char>(c);
  if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7)) return static_cast<char>(b - 0x20);
  return c;
}

// The next square after n in the cursor's direction, 0 past the edge.
int weiter(const Schreibmarke& m, int n) {
  if (m.senkrecht) return n + 15 <= kFelder ? n + 15 : 0;
  return spalte(n) < 15 ? n + 1 : 0;
}

// The first empty square from n on (n included) in the cursor's direction, 0 when the line is full.
int erstes_leeres(const Spielstand& st, const Schreibmarke& m, int n) {
  while (n != 0 && st.a[static_cast<std::size_t>(n)].hat_bild()) n = weiter(m, n);
  return n;
}

// The first rack slot holding this letter, else the first holding a blank, else -1.
int bankplatz_fuer(const Spielstand& st, char buchstabe) {
  int blanko = -1;
  for (std::size_t k = 0; k < st.bb.size(); ++k) {
    const TileRecord& satz = st.bb[k].satz;
    if (!satz.hat_stein()) continue;
    if (satz.buchstabe() == buchstabe) return static_cast<int>(k);
    if (satz.buchstabe() == '_' && blanko < 0) blanko = static_cast<int>(k);
  }
  return blanko;
}

bool in_die_bank_tippen(Spielstand& st, Dialoge& dialoge, char c) {
  const char gesucht = c == '?' ? '_' : gross(c);
  if (gesucht != '_' && !ist_stein_buchstabe(gesucht)) return false;
  for (int i = 1; i <= kSteine; ++i) {
    const TileRecord& satz = st.s[static_cast<std::size_t>(i)].satz;
    if (!satz.hat_stein() || satz.buchstabe() != gesucht) continue;
    sack_doppelklick(st, i);
    if (st.s[static_cast<std::size_t>(i)].hat_bild()) dialoge.piep(1);  // seven in play or no free slot
    return true;
  }
  dialoge.piep(1);
  return true;
}

bool aufs_brett_tippen(Spielstand& st, Dialoge& dialoge, Schreibmarke& m, char c) {
  const char buchstabe = gross(c);
  if (!m.sichtbar || !ist_stein_buchstabe(buchstabe)) return false;
  const int n = erstes_leeres(st, m, m.feld);
  const int slot = bankplatz_fuer(st, buchstabe);
  if (n == 0 || slot < 0) {
    dialoge.piep(1);
    return true;
  }
  const int stein = st.bb[static_cast<std::size_t>(slot)].satz.stein_nummer();
  // The drag a mouse would make: pressed on the rack slot, dropped on the square.
  bank_druecken(st, slot);
  BlankoFuer blanko(dialoge, buchstabe);
  auf_brett_fallen(st, blanko, n, Ort::bank(slot));
  fokus_erhalten(st, Ort::Art::brett);
  const auto& feld = st.a[static_cast<std::size_t>(n)];
  if (!feld.hat_bild() || feld.satz.stein_nummer() != stein) {
    dialoge.piep(1);  // refused in this mode or over the limit
    return true;
  }
  m.getippt.push_back({n, stein});
  const int naechstes = erstes_leeres(st, m, weiter(m, n));
  m.feld = naechstes != 0 ? naechstes : n;
  return true;
}

}  // namespace

void marke_klicken(const Spielstand& st, Schreibmarke& m, int n) {
  if (st.sos_markiert || st.a[static_cast<std::size_t>(n)].hat_bild()) return;
  if (m.sichtbar && m.feld == n) {
    m.senkrecht = !m.senkrecht;
    return;
  }
  m.feld = n;
  m.senkrecht = false;
  m.sichtbar = true;
}

void marke_drehen(Schreibmarke& m) {
  if (m.sichtbar) m.senkrecht = !m.senkrecht;
}

void marke_bewegen(Schreibmarke& m, Pfeil pfeil) {
  if (!m.sichtbar) {
    m.sichtbar = true;
    return;
  }
  switch (pfeil) {
    case Pfeil::links: if (spalte(m.feld) > 1) --m.feld; break;
    case Pfeil::rechts: if (spalte(m.feld) < 15) ++m.feld; break;
    case Pfeil::hoch: if (m.feld > 15) m.feld -= 15; break;
    case Pfeil::runter: if (m.feld + 15 <= kFelder) m.feld += 15; break;
  }
}

bool buchstabe_tippen(Spielstand& st, Dialoge& dialoge, Schreibmarke& m, std::string_view zeichen) {
  const auto c = zeichen_lesen(zeichen);
  if (!c) return false;
  if (st.saeckchen_offen) return in_die_bank_tippen(st, dialoge, *c);
  return aufs_brett_tippen(st, dialoge, m, *c);
}

bool rueckschritt(Spielstand& st, Dialoge& dialoge, Schreibmarke& m) {
  while (!m.getippt.empty()) {
    const auto [n, stein] = m.getippt.back();
    m.getippt.pop_back();
    const TileRecord& satz = st.a[static_cast<std::size_t>(n)].satz;
    // Moved by the mouse, fixed or tidied away since: not ours to take back any more.
    if (!satz.hat_stein() || satz.fest() || satz.stein_nummer() != stein) continue;
    brett_doppelklick(st, n);
    bb_summe(st);  // what the release of the mouse button after a double click does
    if (st.a[static_cast<std::size_t>(n)].hat_bild()) {
      m.getippt.push_back({n, stein});  // all rack slots full
      dialoge.piep(1);
      return true;
    }
    m.feld = n;
    m.sichtbar = true;
    return true;
  }
  return false;
}

void marke_abgleichen(const Spielstand& st, Schreibmarke& m) {
  for (auto e = m.getippt.rbegin(); e != m.getippt.rend(); ++e) {
    const TileRecord& satz = st.a[static_cast<std::size_t>(e->feld)].satz;
    if (satz.hat_stein() && satz.stein_nummer() == e->stein) break;
    m.feld = e->feld;
  }
}

void eingabe(Spielstand& st, Dialoge& dialoge) { wort_uebernehmen(st, dialoge); }

void abbrechen(Spielstand& st, Schreibmarke& m) {
  aufraeumen(st);
  m.sichtbar = false;
  m.getippt.clear();
}

std::vector<std::string> tastatur_hilfe() {
  return {
      "Tastatur",
      "Klick auf ein leeres Feld oder Pfeiltasten: Schreibmarke setzen und bewegen",
      "Leertaste oder zweiter Klick auf dasselbe Feld: Richtung waagrecht / senkrecht wechseln",
      "Buchstabe (auch Ä, Ö, Ü): den Stein vom Bänkchen auf die Schreibmarke legen; fehlt er, wird ein Blanko "
      "als dieser Buchstabe gelegt",
      "Rücktaste: den zuletzt getippten Stein zurück auf das Bänkchen",
      "Eingabetaste: Wort in Top-Liste übernehmen",
      "Esc: Aufräumen und Schreibmarke entfernen",
      "Bei offenem Säckchen: ein Buchstabe holt einen Stein dieses Buchstabens auf das Bänkchen, _ oder ? einen "
      "Blanko",
      "Strg+T: Zugvorschläge",
      "Strg+Z: Rückgängig",
      "Strg+Y oder Strg+Umschalt+Z: Wiederholen",
  };
}

}  // namespace kw
