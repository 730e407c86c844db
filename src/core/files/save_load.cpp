#include "files/save_load.h"

#include <system_error>

#include "files/file_panels.h"
#include "files/personal_dictionary.h"

namespace kw {
namespace {

bool ist_letztes_brett(const std::filesystem::path& ziel) {
  const std::string text = ziel.string();
  const std::string_view ende = kLetztesBrett;
  return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

void ladestand_merken(Dateipanels& p) {
  const auto& laden = p.panel[kLadepanel];
  p.vor_dem_laden = {laden.Dir, laden.Datei, laden.file_komplett, p.panel[kSpeicherpanel].file_komplett};
}

}  // namespace

Gespeichert speichern_Click(Spielstand& st, Dialoge& dialoge) {
  auto& p = st.dateien;
  auto& panel = p.panel[kSpeicherpanel];
  const auto ziel = panel.file_komplett;
  if (auto grund = namensfehler(panel.Datei)) return {Gespeichert::Art::fehler, std::move(*grund)};
  if (ziel.empty() || ziel.filename() == ".txt") {
    return {Gespeichert::Art::fehler, "Bitte zuerst einen Namen für das Spiel eingeben oder eine Datei wählen."};
  }
  if (auto grund = kein_spielziel(ziel)) return {Gespeichert::Art::fehler, std::move(*grund)};
  std::error_code ec;
  bool schreiben = true;
  if (!ist_letztes_brett(ziel) && std::filesystem::exists(ziel, ec)) {
    schreiben = dialoge.frage(kAchtung, kUeberschreibenFrage, Symbol::frage);
  }
  Gespeichert ergebnis{Gespeichert::Art::abgelehnt, {}};
  if (schreiben) {
    if (auto fehler = spielstand_schreiben(st, ziel)) return {Gespeichert::Art::fehler, fehler->meldung};
    panel.sichtbar = false;
    // Only a written file makes the board count as saved; after "Nein" the exit question must still come.
    st.brett_gesichert = true;
    ergebnis.art = Gespeichert::Art::geschrieben;
  }
  // The game is named without the ".txt" the player may have typed; the full path stays the one just used.
  panel.Datei = spielname(panel.Datei);
  titel_mit_spiel(st, panel.Datei);
  datei_aendern(p, kLadepanel, panel.Datei);
  ladestand_merken(p);
  return ergebnis;
}

std::optional<Dateifehler> Command12_Click(Spielstand& st) {
  auto& p = st.dateien;
  // Without Spiele a game that has no file yet goes only where the player chooses, never into the working
  // directory.
  if (ohne_ablage(p)) {
    speichern_vorbereiten(p);
    return std::nullopt;
  }
  if (p.panel[kLadepanel].Datei.empty()) datei_aendern(p, kLadepanel, "(aktuell)");
  speicherpanel_fuellen(p);
  if (auto fehler = spielstand_schreiben(st, p.panel[kSpeicherpanel].file_komplett)) return fehler;
  st.brett_gesichert = true;
  return std::nullopt;
}

Weiter l_Command_Click(Spielstand& st, Dialoge& dialoge, Woerterbuch* woerterbuch) {
  if (speichern_nachfragen(st, dialoge, Danach::laden) == Weiter::halt) return Weiter::halt;
  auto& p = st.dateien;
  auto& panel = p.panel[kLadepanel];
  panel.sichtbar = true;
  if (!p.spiele.empty()) panel.Dir = p.spiele;
  ladestand_merken(p);
  st.brett_gesichert = true;
  if (woerterbuch) aufnehmen_freigeben(*woerterbuch);
  return Weiter::ja;
}

Laden laden_Click(Spielstand& st) {
  auto& p = st.dateien;
  auto& panel = p.panel[kLadepanel];
  if (auto grund = namensfehler(panel.Datei)) return {Laden::Art::fehler, std::move(*grund)};
  const auto ergebnis = laden_Click(st, panel.file_komplett, spielname(panel.Datei));
  if (ergebnis.art == Laden::Art::fehler) {
    // A name that names no file yet stays in the field to be corrected: there is no file that "Spiel speichern"
    // could destroy under it. A file that is there but cannot be loaded is never the current game.
    std::error_code ec;
    const bool vertippt = !std::filesystem::exists(panel.file_komplett, ec) && !ec;
    const auto getippt = panel;
    panel.Dir = p.vor_dem_laden.Dir;
    panel.Datei = p.vor_dem_laden.Datei;
    panel.file_komplett = p.vor_dem_laden.file_komplett;
    if (vertippt) panel = getippt;
    // The click on the refused file set both full paths; neither may keep pointing at it.
    p.panel[kSpeicherpanel].file_komplett = p.vor_dem_laden.speicherpfad;
    return ergebnis;
  }
  panel.sichtbar = false;
  if (ergebnis.art == Laden::Art::geladen) {
    panel.Datei = spielname(panel.Datei);
    ladestand_merken(p);
  }
  return ergebnis;
}

}  // namespace kw
