/*
 * Keeps the result list and its views in step. Entries go into `Ergebnisliste` at their sorted
 * place. `liste_aktualisieren` rebuilds the reversed view with separators and then the top totals,
 * which read points from the view's lines. `tops` indexes `ergebnis_sortiert`, so it must run
 * after the view is rebuilt.
 */
#include "lists/result_list.h"

#include "engine/text_order.h"

namespace kw {
namespace {

// The number in the first four characters of a line, as the top totals read it.
int punkte_der_zeile(std::string_view zeile) {
  const auto feld = zeile.substr(0, 4);
  const auto anfang = feld.find_first_not_of(' ');
  // A field of blanks counts as 0; "  42 HAUS" reads 42.
  return anfang == std::string_view::npos ? 0 : zahl_aus(feld.substr(anfang));
}

}  // namespace

std::vector<std::string> sortierte_ansicht(const std::vector<std::string>& ergebnisliste, bool maximal_10) {
  std::vector<std::string> zeilen(ergebnisliste.rbegin(), ergebnisliste.rend());
  if (maximal_10 && zeilen.size() > 10) zeilen.resize(10);
  // Inserting at the later positions first keeps the earlier indices valid: with 25 entries the
  // separator goes in at 20, then 10, then 5.
  for (std::size_t nach : {20u, 10u, 5u}) {
    if (zeilen.size() >= nach) {
      zeilen.insert(zeilen.begin() + static_cast<std::ptrdiff_t>(nach), std::string(kTrennlinie));
    }
  }
  return zeilen;
}

void liste_aktualisieren(Spielstand& st) {
  st.ergebnis_sortiert = sortierte_ansicht(st.Ergebnisliste, st.optionen.maximal_10_woerter());
  tops(st);
}

void tops(Spielstand& st) {
  st.Top_5.clear();
  st.Top_10.clear();
  st.Top_20.clear();
  const auto& z = st.ergebnis_sortiert;
  auto summe = [&](std::size_t bis) {
    int s = 0;
    for (std::size_t i = 0; i < bis; ++i) {
      if (z[i] != kTrennlinie) s += punkte_der_zeile(z[i]);
    }
    return std::to_string(s);
  };
  if (z.size() >= 5) st.Top_5 = summe(5);
  // The separator after the fifth entry makes ten entries span 11 lines, and twenty span 22. With
  // `maximal_10` the view has at most 12 lines, so `Top_20` stays empty.
  if (z.size() >= 12) st.Top_10 = summe(11);
  if (z.size() >= 22) st.Top_20 = summe(22);
}

void listen_loeschen(Spielstand& st) {
  st.punkte = 0;
  st.gelegt.clear();
  for (auto& liste : st.protokoll) liste.leeren();
  st.Ergebnisliste.clear();
  st.ergebnis_sortiert.clear();
  st.Top_5.clear();
  st.Top_10.clear();
  st.Top_20.clear();
}

void ergebnis_aufnehmen(Spielstand& st, const std::string& eintrag) { sortiert_einfuegen(st.Ergebnisliste, eintrag); }

}  // namespace kw
