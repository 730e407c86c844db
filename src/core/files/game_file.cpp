#include "files/game_file.h"

#include <algorithm>
#include <array>
#include <new>
#include <unordered_set>
#include <variant>

#include "engine/cp1252.h"
#include "engine/move_log.h"
#include "engine/scoring.h"
#include "engine/text_order.h"
#include "files/file_panels.h"
#include "lists/result_list.h"

namespace kw {
namespace {

std::string zaehler(std::size_t n) { return " " + std::to_string(n) + " "; }

std::string zeilen_text(std::size_t n) { return std::to_string(n) + (n == 1 ? " Zeile" : " Zeilen"); }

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
  std::vector<std::string> ergebnisse;  // sorted as Ergebnisliste
};

// An entry of the log and the file line it came from.
struct Protokollzeile {
  Eintrag eintrag;
  std::size_t zeile;
};

// The log must describe the board it was saved with: once every "-" entry has taken itself and its "+" twins out
// (as the log's cleaning does), each "+" entry left is the record now on its square, and no square is named twice.
// Anything else play never writes, and loading it would score tiles that are not there.
std::optional<std::string> protokoll_pruefen(const std::vector<Protokollzeile>& log, const Gelesen& g) {
  std::unordered_set<std::string_view> zurueckgenommen;
  for (const auto& p : log) {
    if (p.eintrag.vorzeichen() == '-') zurueckgenommen.insert(p.eintrag.text().substr(1));
  }
  std::array<bool, kFelder + 1> genannt{};
  for (const auto& p : log) {
    const auto satz = p.eintrag.text().substr(1);
    if (zurueckgenommen.contains(satz)) continue;
    const auto n = static_cast<std::size_t>(p.eintrag.feld());
    const auto& auf_dem_feld = g.brett[n];
    const std::string zeile = "Zeile " + std::to_string(p.zeile) + ": Der Eintrag „" +
                              cp1252::nach_utf8(p.eintrag.text()) + "“ des Protokolls ";
    if (satz != auf_dem_feld.text()) {
      return zeile + "passt nicht zum Feld " + feldname(static_cast<int>(n)) + " („" +
             cp1252::nach_utf8(auf_dem_feld.text()) + "“); das Protokoll widerspricht dem Brett.";
    }
    if (genannt[n]) return zeile + "nennt das Feld " + feldname(static_cast<int>(n)) + " ein zweites Mal.";
    genannt[n] = true;
  }
  return std::nullopt;
}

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
  // Names the record that is missing, so the player sees where the file was cut.
  auto zu_kurz = [&](const std::string& wo) {
    return "Die Datei endet nach " + zeilen_text(zeilen.size()) + ", " + wo +
           "; das ist keine vollständige Spieldatei.";
  };
  // Editors and mail programs leave blanks at the ends of lines; the record is the line's start.
  auto satz_am_anfang = [](std::string_view feld) { return satz_fuer(feld.substr(0, kSatzLaenge)); };

  for (int n = 1; n <= kFelder; ++n) {
    const auto feld = naechste();
    if (!feld) return zu_kurz("im Brettfeld " + feldname(n));
    const auto r = satz_am_anfang(*feld);
    if (!r || r->feld() != n) return kaputt("kein Datensatz des Brettfelds " + feldname(n));
    g.brett[static_cast<std::size_t>(n)] = *r;
  }
  for (int i = 1; i <= kSteine; ++i) {
    const auto feld = naechste();
    if (!feld) return zu_kurz("im Säckchenplatz " + std::to_string(i));
    const auto r = satz_am_anfang(*feld);
    if (!r || r->feld_nr() != "___" || (r->hat_stein() && r->stein_nummer() != i)) {
      return kaputt("kein Datensatz des Säckchenplatzes " + std::to_string(i));
    }
    g.sack[static_cast<std::size_t>(i)] = *r;
  }
  auto bankplatz = [&](std::string_view feld, std::size_t slot) -> bool {
    const auto r = satz_am_anfang(feld);
    if (!r || r->feld_nr() != "___") return false;
    g.bank[slot] = *r;
    return true;
  };
  for (std::size_t slot = 0; slot < 7; ++slot) {
    const auto feld = naechste();
    if (!feld) return zu_kurz("im Bänkchenplatz " + std::to_string(slot + 1));
    if (!bankplatz(*feld, slot)) return kaputt("kein Datensatz des Bänkchenplatzes " + std::to_string(slot + 1));
  }
  // Older files have seven rack lines; the points line that follows them is never longer than four characters.
  auto feld = naechste();
  if (!feld) return zu_kurz("vor den Punkten des Zuges");
  if (feld->size() > 4) {
    if (!bankplatz(*feld, 7)) return kaputt("kein Datensatz des Bänkchenplatzes 8");
    feld = naechste();
    if (!feld) return zu_kurz("vor den Punkten des Zuges");
  }
  // *feld is the points line; loading scores the move afresh instead.
  const auto anzahl_feld = naechste();
  if (!anzahl_feld) return zu_kurz("vor der Zahl der gelegten Steine");
  const auto anzahl = zahl_lesen(*anzahl_feld);
  if (!anzahl || *anzahl < 0) return kaputt("keine Anzahl gelegter Steine");

  // A log cut short would load a different move than the one saved.
  if (static_cast<unsigned long>(*anzahl) > zeilen.size() - z) {
    const auto rest = zeilen.size() - z;
    return "Das Protokoll in Zeile " + std::to_string(z) + " kündigt " + std::to_string(*anzahl) +
           " gelegte Steine an, die Datei endet aber nach " + std::to_string(rest) +
           (rest == 1 ? " weiteren Zeile" : " weiteren Zeilen") + "; das ist keine vollständige Spieldatei.";
  }
  std::vector<Protokollzeile> log;
  log.reserve(static_cast<std::size_t>(*anzahl));
  for (long k = 0; k < *anzahl; ++k) {
    const auto e = naechste()->substr(0, kSatzLaenge + 1);
    if (!ist_eintrag(e)) return kaputt("kein Eintrag des Protokolls gelegter Steine");
    log.push_back({Eintrag(e[0], TileRecord(e.substr(1))), z});
  }
  if (auto widerspruch = protokoll_pruefen(log, g)) return *widerspruch;
  g.gelegt.reserve(log.size());
  for (const auto& p : log) g.gelegt.push_back(p.eintrag);
  // Sorted once: inserting line by line into the sorted list is quadratic in long lists. The sort is stable, so
  // equal entries keep the order an insertion after its equals would give them.
  std::stable_sort(g.gelegt.begin(), g.gelegt.end(), TextOrdnung{});

  // From the count of the sorted list on, the file may end early: the entries themselves are the list.
  naechste();
  g.ergebnisse.reserve(zeilen.size() - std::min(z, zeilen.size()));
  while (const auto e = naechste()) {
    if (e->empty()) continue;
    // The writer leaves the separators out and would do so with an entry of their text as well, while counting it.
    auto eintrag = fuehrende_nullen_ersetzen(std::string(*e));
    if (eintrag != kTrennlinie) g.ergebnisse.push_back(std::move(eintrag));
  }
  std::stable_sort(g.ergebnisse.begin(), g.ergebnisse.end(), TextOrdnung{});
  return g;
}

}  // namespace

void titel_mit_spiel(Spielstand& st, const std::string& name) {
  st.titel = st.titel.substr(0, kTitelKern) + "      Spiel: " + name;
}

namespace {

std::optional<Dateifehler> schreiben(Spielstand& st, const std::filesystem::path& datei) {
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

}  // namespace

std::optional<Dateifehler> spielstand_schreiben(Spielstand& st, const std::filesystem::path& datei) {
  if (auto grund = kein_spielziel(datei)) return Dateifehler{std::move(*grund)};
  try {
    return schreiben(st, datei);
  } catch (const std::bad_alloc&) {
    return Dateifehler{"„" + anzeigename(datei) + "“ kann nicht geschrieben werden: Nicht genug Arbeitsspeicher."};
  }
}

namespace {

Laden laden(Spielstand& st, const std::filesystem::path& datei, const std::string& name) {
  auto zeilen = zeilen_lesen(datei);
  if (auto* f = std::get_if<Dateifehler>(&zeilen)) return {Laden::Art::fehler, f->meldung};
  auto gelesen = zerlegen(std::get<std::vector<std::string>>(zeilen));
  if (auto* grund = std::get_if<std::string>(&gelesen)) {
    return {Laden::Art::fehler, "„" + anzeigename(datei) + "“: " + *grund};
  }
  auto& g = std::get<Gelesen>(gelesen);
  // The large lists are built before the game is touched, so that running out of memory changes nothing.
  auto ansicht = sortierte_ansicht(g.ergebnisse, st.optionen.maximal_10_woerter());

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
  st.Ergebnisliste = std::move(g.ergebnisse);
  st.ergebnis_sortiert = std::move(ansicht);
  tops(st);
  if (!st.spielsituation_sichtbar) rechnen(st);
  titel_mit_spiel(st, name);
  return {Laden::Art::geladen, {}};
}

}  // namespace

Laden laden_Click(Spielstand& st, const std::filesystem::path& datei, const std::string& name) {
  const std::string pfad = datei.string();
  if (pfad.empty() || endet_mit(pfad, "readme.txt") || endet_mit(pfad, "optionen.txt")) {
    return {Laden::Art::uebergangen, {}};
  }
  try {
    return laden(st, datei, name);
  } catch (const std::bad_alloc&) {
    return {Laden::Art::fehler, "„" + anzeigename(datei) + "“ kann nicht geladen werden: Nicht genug Arbeitsspeicher."};
  }
}

}  // namespace kw
