#include "files/game_file.h"

#include <array>
#include <variant>

#include "engine/cp1252.h"
#include "engine/move_log.h"
#include "engine/scoring.h"
#include "lists/result_list.h"

namespace kw {
namespace {

std::string zaehler(std::size_t n) { return " " + std::to_string(n) + " "; }

// A tile record fits its tile: the tile's own code, or for a blank "_" or the letter it stands for with value 00.
bool passt_zum_stein(const TileRecord& r) {
  if (!r.hat_stein()) return true;
  const auto code = stein_code(r.stein_nummer());
  if (code[0] != '_') return r.stein() == code;
  return r.wert_text() == "00" && (r.buchstabe() == '_' || ist_blanko_buchstabe(r.buchstabe()));
}

std::optional<TileRecord> satz_fuer(std::string_view text) {
  if (!ist_satz(text)) return std::nullopt;
  const TileRecord r(text);
  if (!passt_zum_stein(r)) return std::nullopt;
  return r;
}

// What a board square shows: the face of its tile, or the blank picture of the letter a blank stands for.
Bild bild_fuer_feld(const TileRecord& r) {
  if (!r.hat_stein()) return Bild::leer();
  const char b = r.buchstabe();
  if (b == cp1252::klein(b) && ist_blanko_buchstabe(b)) return Bild::blanko(blanko_position(b));
  return Bild::vorlage(r.stein_nummer());
}

Bild bild_fuer_ablage(const TileRecord& r) { return r.hat_stein() ? Bild::vorlage(r.stein_nummer()) : Bild::leer(); }

bool endet_mit(const std::string& text, std::string_view ende) {
  return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

// Earlier versions wrote one-digit scores with leading zeros ("005 HAUS ...").
std::string fuehrende_nullen_ersetzen(std::string e) {
  if (e.starts_with("00")) return "  " + e.substr(2, 30);
  if (e.starts_with("0")) return " " + e.substr(1, 30);
  return e;
}

struct Gelesen {
  std::array<TileRecord, kFelder + 1> brett;
  std::array<TileRecord, kSteine + 1> sack;
  std::array<TileRecord, 8> bank;
  std::vector<Eintrag> gelegt;
  std::vector<std::string> ergebnisse;
};

std::variant<Gelesen, std::string> zerlegen(const std::vector<std::string>& zeilen) {
  Gelesen g;
  g.bank.fill(leerer_tag);
  std::size_t z = 0;
  auto naechste = [&]() -> std::optional<std::string_view> {
    if (z >= zeilen.size()) return std::nullopt;
    return feld_lesen(zeilen[z++]);
  };
  auto kaputt = [&](const std::string& was) {
    return "Zeile " + std::to_string(z) + " ist " + was + "; das ist keine (vollständige) Spieldatei.";
  };
  auto zu_kurz = [&]() { return "Die Datei endet nach " + std::to_string(zeilen.size()) + " Zeilen, vor der Zahl der gelegten Steine; das ist keine vollständige Spieldatei."; };

  for (int n = 1; n <= kFelder; ++n) {
    const auto feld = naechste();
    if (!feld) return zu_kurz();
    const auto r = satz_fuer(*feld);
    if (!r || r->feld() != n) return kaputt("kein Datensatz des Brettfelds " + feldname(n));
    g.brett[static_cast<std::size_t>(n)] = *r;
  }
  for (int i = 1; i <= kSteine; ++i) {
    const auto feld = naechste();
    if (!feld) return zu_kurz();
    const auto r = satz_fuer(feld->substr(0, kSatzLaenge));
    if (!r || r->feld_nr() != "___" || (r->hat_stein() && r->stein_nummer() != i)) {
      return kaputt("kein Datensatz des Säckchenplatzes " + std::to_string(i));
    }
    g.sack[static_cast<std::size_t>(i)] = *r;
  }
  auto bankplatz = [&](std::string_view feld, std::size_t slot) -> bool {
    const auto r = satz_fuer(feld);
    if (!r || r->feld_nr() != "___") return false;
    g.bank[slot] = *r;
    return true;
  };
  for (std::size_t slot = 0; slot < 7; ++slot) {
    const auto feld = naechste();
    if (!feld) return zu_kurz();
    if (!bankplatz(*feld, slot)) return kaputt("kein Datensatz des Bänkchenplatzes " + std::to_string(slot + 1));
  }
  // Older files have seven rack lines; the points line that follows them is never longer than four characters.
  auto feld = naechste();
  if (!feld) return zu_kurz();
  if (feld->size() > 4) {
    if (!bankplatz(*feld, 7)) return kaputt("kein Datensatz des Bänkchenplatzes 8");
    feld = naechste();
    if (!feld) return zu_kurz();
  }
  // *feld is the points line; loading scores the move afresh instead.
  const auto anzahl_feld = naechste();
  if (!anzahl_feld) return zu_kurz();
  const auto anzahl = zahl_lesen(*anzahl_feld);
  if (!anzahl || *anzahl < 0) return kaputt("keine Anzahl gelegter Steine");

  // From the log on, the file may be shorter than its counts say and odd lines are passed over.
  for (long k = 0; k < *anzahl; ++k) {
    const auto e = naechste();
    if (!e) break;
    if (ist_eintrag(*e)) sortiert_einfuegen(g.gelegt, Eintrag((*e)[0], TileRecord(e->substr(1))));
  }
  naechste();  // the count of the sorted list, which the lines themselves give
  while (const auto e = naechste()) {
    if (!e->empty()) g.ergebnisse.push_back(fuehrende_nullen_ersetzen(std::string(*e)));
  }
  return g;
}

}  // namespace

void titel_mit_spiel(Spielstand& st, const std::string& name) {
  st.titel = st.titel.substr(0, kTitelKern) + "      Spiel: " + name;
}

std::optional<Dateifehler> spielstand_schreiben(Spielstand& st, const std::filesystem::path& datei) {
  std::erase_if(st.Ergebnisliste, [](const std::string& e) { return e.size() < 10; });
  liste_aktualisieren(st);

  std::vector<std::string> zeilen;
  zeilen.reserve(kFelder + kSteine + 8 + 3 + st.gelegt.size() + st.ergebnis_sortiert.size());
  for (int n = 1; n <= kFelder; ++n) zeilen.push_back(st.a[static_cast<std::size_t>(n)].satz.str());
  for (int i = 1; i <= kSteine; ++i) zeilen.push_back(st.s[static_cast<std::size_t>(i)].satz.str());
  for (const auto& slot : st.bb) zeilen.push_back(slot.satz.str());
  zeilen.push_back(std::to_string(st.punkte));
  zeilen.push_back(zaehler(st.gelegt.size()));
  for (const auto& e : st.gelegt) zeilen.emplace_back(e.text());
  // The whole list, also where the view shows only ten entries: the file keeps every trial.
  const auto alle = sortierte_ansicht(st.Ergebnisliste, false);
  zeilen.push_back(zaehler(alle.size()));
  for (const auto& e : alle) {
    if (e != kTrennlinie) zeilen.push_back("\"" + e + "\"");
  }
  return zeilen_schreiben(datei, zeilen);
}

Laden laden_Click(Spielstand& st, const std::filesystem::path& datei, const std::string& name) {
  const std::string pfad = datei.string();
  if (pfad.empty() || endet_mit(pfad, "readme.txt") || endet_mit(pfad, "optionen.txt")) {
    return {Laden::Art::uebergangen, {}};
  }
  auto zeilen = zeilen_lesen(datei);
  if (auto* f = std::get_if<Dateifehler>(&zeilen)) return {Laden::Art::fehler, f->meldung};
  auto gelesen = zerlegen(std::get<std::vector<std::string>>(zeilen));
  if (auto* grund = std::get_if<std::string>(&gelesen)) {
    return {Laden::Art::fehler, "„" + anzeigename(datei) + "“: " + *grund};
  }
  auto& g = std::get<Gelesen>(gelesen);

  for (int n = 1; n <= kFelder; ++n) {
    const auto& r = g.brett[static_cast<std::size_t>(n)];
    st.a[static_cast<std::size_t>(n)] = Platz{r, bild_fuer_feld(r)};
  }
  for (int i = 1; i <= kSteine; ++i) {
    const auto& r = g.sack[static_cast<std::size_t>(i)];
    st.s[static_cast<std::size_t>(i)] = Platz{r, r.hat_stein() ? Bild::vorlage(i) : Bild::leer()};
  }
  for (std::size_t slot = 0; slot < st.bb.size(); ++slot) {
    st.bb[slot] = Platz{g.bank[slot], bild_fuer_ablage(g.bank[slot])};
  }
  bb_summe(st);
  st.punkte = 0;
  st.gelegt = std::move(g.gelegt);
  st.ergebnis_sortiert.clear();
  st.Ergebnisliste.clear();
  for (const auto& e : g.ergebnisse) ergebnis_aufnehmen(st, e);
  st.Top_5.clear();
  st.Top_10.clear();
  st.Top_20.clear();
  liste_aktualisieren(st);
  if (!st.spielsituation_sichtbar) rechnen(st);
  titel_mit_spiel(st, name);
  return {Laden::Art::geladen, {}};
}

}  // namespace kw
