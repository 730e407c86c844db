/*
 * Turns each main-window command, key, typed character, click and file action into calls on the
 * board, file and GCG modules, and returns the Verlaufswirkung that the shell hands to
 * Schritte::nachher. Board actions report schritt whether or not anything changed. Saving and
 * opening panels report keine. A new game, a loaded save or an imported game resets the cursor and
 * reports neubeginn. The file-panel functions also pass back, through `danach`, a command that
 * waited for the save question.
 */
#include "commands/game_commands.h"

#include <utility>
#include <variant>

#include "board/bag_rack.h"
#include "files/file_panels.h"
#include "board/fixing.h"
#include "files/new_game.h"
#include "board/placing.h"
#include "files/save_load.h"
#include "gcg/gcg_replay.h"
#include "commands/relay.h"
#include "commands/take_over.h"

namespace kw {

// Every Befehl reports schritt, including toggles such as saeckchen or sos; the step is built from
// whatever snapshot Schritte took before the call.
Verlaufswirkung befehl_ausfuehren(Spielstand& st, Dialoge& dialoge, Befehl befehl) {
  switch (befehl) {
    case Befehl::buchstaben_ziehen: buchstaben_ziehen(st); break;
    case Befehl::saeckchen: saeckchen_umschalten(st, dialoge); break;
    case Befehl::spielsituation: spielsituation_legen(st); break;
    case Befehl::fixieren: fixieren(st); break;
    case Befehl::aufraeumen: aufraeumen(st); break;
    case Befehl::uebernehmen: wort_uebernehmen(st, dialoge); break;
    case Befehl::bereinigen: liste_bereinigen(st, dialoge); break;
    case Befehl::sos: sos_umschalten(st); break;
    case Befehl::wort_legen: wort_legen(st); break;
    case Befehl::wort_loeschen: wort_loeschen(st, dialoge); break;
    case Befehl::liste_loeschen: liste_loeschen(st); break;
  }
  return Verlaufswirkung::schritt;
}

// Arrow keys and Space touch only the Schreibmarke, which is neither saved nor undone, so they
// fall through to keine. Backspace, Enter and Escape change the game and return schritt at once.
Verlaufswirkung taste_druecken(Spielstand& st, Dialoge& dialoge, Schreibmarke& marke, Taste taste) {
  switch (taste) {
    case Taste::links: marke_bewegen(marke, Pfeil::links); break;
    case Taste::rechts: marke_bewegen(marke, Pfeil::rechts); break;
    case Taste::hoch: marke_bewegen(marke, Pfeil::hoch); break;
    case Taste::runter: marke_bewegen(marke, Pfeil::runter); break;
    case Taste::drehen: marke_drehen(marke); break;
    // Whether rueckschritt found a typed tile is ignored; a step is reported either way.
    case Taste::rueckschritt: rueckschritt(st, dialoge, marke); return Verlaufswirkung::schritt;
    case Taste::eingabe: eingabe(st, dialoge); return Verlaufswirkung::schritt;
    case Taste::abbrechen: abbrechen(st, marke); return Verlaufswirkung::schritt;
  }
  return Verlaufswirkung::keine;
}

// A step is reported even when buchstabe_tippen refuses the character; the shell reads only
// `verwendet` to decide whether to use it otherwise.
Getippt zeichen_tippen(Spielstand& st, Dialoge& dialoge, Schreibmarke& marke, std::string_view zeichen) {
  return {Verlaufswirkung::schritt, buchstabe_tippen(st, dialoge, marke, zeichen)};
}

Verlaufswirkung doppelklick(Spielstand& st, Ort ort) {
  switch (ort.art) {
    case Ort::Art::brett: brett_doppelklick(st, ort.index); break;
    case Ort::Art::bank: bank_doppelklick(st, ort.index); break;
    case Ort::Art::sack: sack_doppelklick(st, ort.index); break;
  }
  return Verlaufswirkung::schritt;
}

// The handler's answer is passed on unchanged; false is reached only if ort.art holds none of the
// three enumerators.
bool druecken(Spielstand& st, Ort ort) {
  switch (ort.art) {
    case Ort::Art::brett: return brett_druecken(st, ort.index);
    case Ort::Art::bank: return bank_druecken(st, ort.index);
    case Ort::Art::sack: return sack_druecken(st, ort.index);
  }
  return false;
}

Verlaufswirkung vorschlag_legen_befehl(Spielstand& st, Dialoge& dialoge, const std::vector<ZuLegen>& steine) {
  // vorschlag_legen yields an optional reason the proposal could not be laid; the reason is shown,
  // yet the command still counts as a step.
  if (const auto grund = vorschlag_legen(st, dialoge, steine)) dialoge.meldung(*grund);
  return Verlaufswirkung::schritt;
}

Verlaufswirkung neues_spiel(Spielstand& st, Dialoge& dialoge, Schreibmarke& marke) {
  // Weiter::halt means the player stopped at the save question, so the game and cursor stay as
  // they were. Otherwise the cursor returns to its defaults: centre square, across, hidden, no
  // typed tiles.
  if (neu_Click(st, dialoge) == Weiter::halt) return Verlaufswirkung::keine;
  marke = Schreibmarke{};
  return Verlaufswirkung::neubeginn;
}

Verlaufswirkung spiel_speichern(Spielstand& st, Dialoge& dialoge) {
  // Command12_Click returns an optional error; a write leaves the board unchanged, so nothing is
  // undoable.
  if (const auto fehler = Command12_Click(st)) dialoge.meldung(fehler->meldung);
  return Verlaufswirkung::keine;
}

Verlaufswirkung ladepanel_oeffnen(Spielstand& st, Dialoge& dialoge, Woerterbuch& woerterbuch) {
  l_Command_Click(st, dialoge, &woerterbuch);
  return Verlaufswirkung::keine;
}

// i equal to kSpeicherpanel selects the save panel; any other index is treated as the load panel.
// danach is cleared first, so it names a command only after a successful write.
Verlaufswirkung panel_ausfuehren(Spielstand& st, Dialoge& dialoge, Schreibmarke& marke, int i, Danach& danach) {
  danach = Danach::nichts;
  if (i == kSpeicherpanel) {
    const Gespeichert g = speichern_Click(st, dialoge);
    if (g.art == Gespeichert::Art::fehler) dialoge.meldung(g.meldung);
    // std::exchange hands out the waiting command and resets it in the state in one step, so it is
    // delivered only once.
    if (g.art == Gespeichert::Art::geschrieben) danach = std::exchange(st.dateien.nach_dem_sichern, Danach::nichts);
    return Verlaufswirkung::keine;
  }
  const Laden l = laden_Click(st);
  if (l.art == Laden::Art::fehler) dialoge.meldung(l.meldung);
  // A cancelled or failed load leaves the game untouched; only Laden::Art::geladen resets the
  // cursor and restarts the history.
  if (l.art != Laden::Art::geladen) return Verlaufswirkung::keine;
  marke = Schreibmarke{};
  return Verlaufswirkung::neubeginn;
}

Verlaufswirkung panel_doppelklick(Spielstand& st, Dialoge& dialoge, Schreibmarke& marke, int i,
                                  const std::string& dateiname_utf8, Danach& danach) {
  // The clicked name is put into the panel state first, so the button that follows acts on that
  // file.
  datei_geklickt(st.dateien, i, dateiname_utf8);
  return panel_ausfuehren(st, dialoge, marke, i, danach);
}

Verlaufswirkung partie_einlesen(Spielstand& st, Dialoge& dialoge, Schreibmarke& marke,
                                const std::filesystem::path& datei, const Importwahl& wahl) {
  // The result is either a Dateifehler or a gcg::Partie.
  const auto gelesen = gcg::gcg_datei_lesen(datei);
  if (const auto* fehler = std::get_if<Dateifehler>(&gelesen)) {
    dialoge.meldung(fehler->meldung);
    return Verlaufswirkung::keine;
  }
  const auto& partie = std::get<gcg::Partie>(gelesen);
  const auto bis = wahl.bis_zug(partie);
  // nullopt means the player cancelled the choice of move; nothing has been replayed yet.
  if (!bis) return Verlaufswirkung::keine;
  if (const auto fehler = gcg::gcg_nachspielen(st, partie, *bis, gcg::partie_name(partie))) {
    dialoge.meldung(*fehler);
    return Verlaufswirkung::keine;
  }
  marke = Schreibmarke{};
  // The hint is shown only after a successful replay and does not change the returned effect.
  if (const auto hinweis = gcg::bank_hinweis(st, partie, *bis)) dialoge.meldung(*hinweis);
  return Verlaufswirkung::neubeginn;
}

Verlaufswirkung gcg_importieren(Spielstand& st, Dialoge& dialoge, Schreibmarke& marke, const Importwahl& wahl) {
  // Kept because the save question may change the flag before anything is imported.
  const bool vorher_gesichert = st.brett_gesichert;
  if (speichern_nachfragen(st, dialoge, Danach::importieren) == Weiter::halt) return Verlaufswirkung::keine;
  const auto datei = wahl.datei();
  const auto wirkung = datei ? partie_einlesen(st, dialoge, marke, *datei, wahl) : Verlaufswirkung::keine;
  // Whatever the save question did to the flag is undone whenever no game was imported: no file
  // chosen, the move choice cancelled, or a read or replay error.
  if (wirkung != Verlaufswirkung::neubeginn) st.brett_gesichert = vorher_gesichert;
  return wirkung;
}

}  // namespace kw
