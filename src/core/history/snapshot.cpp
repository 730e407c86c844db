/*
 * Captures and restores the undo state of a Spielstand. erfassen copies the places of board, rack
 * and bag, the scores and the window flags, and flattens the word lists into one vector with a
 * byte count per list. It keeps the result lists behind a shared pointer, borrowed from the
 * previous snapshot when they are equal. zurueckspielen writes everything back and rebuilds the
 * word lists, unveraendert compares a snapshot with a state, and the speicher functions estimate
 * bytes held.
 */
#include "history/snapshot.h"

#include <algorithm>

namespace kw {
namespace {

bool gleiche_listen(const Listenstand& l, const Spielstand& st) {
  return l.Ergebnisliste == st.Ergebnisliste && l.ergebnis_sortiert == st.ergebnis_sortiert && l.Top_5 == st.Top_5 &&
         l.Top_10 == st.Top_10 && l.Top_20 == st.Top_20;
}

// Two places are equal when both record and picture match.
template <std::size_t N>
bool gleiche_plaetze(const std::array<Platz, N>& x, const std::array<Platz, N>& y) {
  return std::equal(x.begin(), x.end(), y.begin(),
                    [](const Platz& p, const Platz& q) { return p.satz == q.satz && p.bild == q.bild; });
}

// The string object plus its heap buffer and terminator; the buffer counts only above a capacity
// of 15, treating shorter text as held inside the object.
std::size_t zeichen(const std::string& s) { return sizeof(std::string) + (s.capacity() > 15 ? s.capacity() + 1 : 0); }

}  // namespace

Schnappschuss erfassen(const Spielstand& st, const Schnappschuss* vorgaenger) {
  Schnappschuss z{.a = st.a,
                  .bb = st.bb,
                  .s = st.s,
                  .gelegt = st.gelegt,
                  .woerter = {},
                  .wortlaengen = {},
                  .wortpunkte = st.wortpunkte,
                  .lage = st.lage,
                  .anschluss = st.anschluss,
                  .punkte = st.punkte,
                  .Text1 = st.Text1,
                  .listen = nullptr,
                  .auswahl = st.auswahl,
                  .zugmodus = st.zugmodus,
                  .situationsmodus = st.situationsmodus,
                  .spielsituation_sichtbar = st.spielsituation_sichtbar,
                  .saeckchen_offen = st.saeckchen_offen,
                  .sos_markiert = st.sos_markiert,
                  .gelegt_sichtbar = st.gelegt_sichtbar,
                  .ohne_nachfrage = st.ohne_nachfrage,
                  .fokus = st.fokus,
                  .startfeld = st.startfeld};
  // Reserving the summed length lets the flattening below fill one buffer.
  std::size_t eintraege = 0;
  for (const Wortliste& liste : st.protokoll) eintraege += liste.size();
  z.woerter.reserve(eintraege);
  for (std::size_t k = 0; k < st.protokoll.size(); ++k) {
    z.woerter.insert(z.woerter.end(), st.protokoll[k].begin(), st.protokoll[k].end());
    // Each count is one byte and there are eight of them, so at most eight lists of at most 255
    // entries round-trip.
    z.wortlaengen[k] = static_cast<std::uint8_t>(st.protokoll[k].size());
  }
  // Equal result lists are shared, so a run of steps that leaves them alone holds one copy; any
  // difference gets a fresh one.
  if (vorgaenger && vorgaenger->listen && gleiche_listen(*vorgaenger->listen, st)) {
    z.listen = vorgaenger->listen;
  } else {
    z.listen = std::make_shared<const Listenstand>(
        Listenstand{st.Ergebnisliste, st.ergebnis_sortiert, st.Top_5, st.Top_10, st.Top_20});
  }
  return z;
}

void zurueckspielen(const Schnappschuss& z, Spielstand& st) {
  st.a = z.a;
  st.bb = z.bb;
  st.s = z.s;
  st.gelegt = z.gelegt;
  // A list gets its entries back in their sorted order, so adding them one by one rebuilds it as it was.
  auto eintrag = z.woerter.begin();
  // Entries are consumed in the order erfassen wrote them, list by list, the stored count marking
  // where each list ends.
  for (std::size_t k = 0; k < st.protokoll.size(); ++k) {
    Wortliste& liste = st.protokoll[k];
    liste.leeren();
    for (std::size_t i = 0; i < z.wortlaengen[k]; ++i) liste.aufnehmen(*eintrag++);
  }
  st.wortpunkte = z.wortpunkte;
  st.lage = z.lage;
  st.anschluss = z.anschluss;
  st.punkte = z.punkte;
  st.Text1 = z.Text1;
  // z.listen is set by every erfassen, so it is not null here.
  st.Ergebnisliste = z.listen->Ergebnisliste;
  st.ergebnis_sortiert = z.listen->ergebnis_sortiert;
  st.Top_5 = z.listen->Top_5;
  st.Top_10 = z.listen->Top_10;
  st.Top_20 = z.listen->Top_20;
  st.auswahl = z.auswahl;
  st.zugmodus = z.zugmodus;
  st.situationsmodus = z.situationsmodus;
  st.spielsituation_sichtbar = z.spielsituation_sichtbar;
  st.saeckchen_offen = z.saeckchen_offen;
  st.sos_markiert = z.sos_markiert;
  st.gelegt_sichtbar = z.gelegt_sichtbar;
  st.ohne_nachfrage = z.ohne_nachfrage;
  st.fokus = z.fokus;
  st.startfeld = z.startfeld;
}

bool unveraendert(const Schnappschuss& z, const Spielstand& st) {
  if (!gleiche_plaetze(z.a, st.a) || !gleiche_plaetze(z.bb, st.bb) || !gleiche_plaetze(z.s, st.s)) return false;
  if (z.gelegt != st.gelegt || !gleiche_listen(*z.listen, st)) return false;
  auto eintrag = z.woerter.begin();
  for (std::size_t k = 0; k < st.protokoll.size(); ++k) {
    const Wortliste& liste = st.protokoll[k];
    // The length is compared first, so std::equal never reads past this list's entries in woerter.
    if (liste.size() != z.wortlaengen[k] || !std::equal(liste.begin(), liste.end(), eintrag)) return false;
    eintrag += static_cast<std::ptrdiff_t>(liste.size());
  }
  return z.wortpunkte == st.wortpunkte && z.lage == st.lage && z.anschluss == st.anschluss &&
         z.punkte == st.punkte && z.Text1 == st.Text1 && z.zugmodus == st.zugmodus &&
         z.situationsmodus == st.situationsmodus && z.spielsituation_sichtbar == st.spielsituation_sichtbar &&
         z.saeckchen_offen == st.saeckchen_offen && z.sos_markiert == st.sos_markiert &&
         z.gelegt_sichtbar == st.gelegt_sichtbar && z.ohne_nachfrage == st.ohne_nachfrage;
}

std::size_t speicher(const Schnappschuss& z) {
  // The two entry vectors count as capacity times sizeof(Eintrag).
  return sizeof(Schnappschuss) + (z.gelegt.capacity() + z.woerter.capacity()) * sizeof(Eintrag);
}

std::size_t speicher(const Listenstand& l) {
  std::size_t n = sizeof(Listenstand);
  for (const auto* liste : {&l.Ergebnisliste, &l.ergebnis_sortiert}) {
    n += liste->capacity() * sizeof(std::string);
    // zeichen includes the string object, which the vector's capacity already counted, so it is
    // subtracted for each element.
    for (const auto& zeile : *liste) n += zeichen(zeile) - sizeof(std::string);
  }
  return n + zeichen(l.Top_5) + zeichen(l.Top_10) + zeichen(l.Top_20);
}

}  // namespace kw
