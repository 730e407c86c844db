#pragma once
// The commands of the main window, each one call that runs its rules in their order and says what it did to the
// undo history. The shell supplies only what the platform gives it (a chosen file, a chosen move).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/dialogs.h"
#include "commands/keyboard_laying.h"
#include "board/places.h"
#include "board/proposal_laying.h"
#include "state/game_state.h"
#include "commands/history_effect.h"
#include "files/personal_dictionary.h"
#include "gcg/gcg_record.h"

namespace kw {

// The buttons and menu entries that change the game in play, each one step.
enum class Befehl {
  buchstaben_ziehen,
  saeckchen,        // "Säckchen zeigen" / "Säckchen verbergen"
  spielsituation,
  fixieren,
  aufraeumen,
  uebernehmen,      // "Wort in Top-Liste übernehmen"
  bereinigen,
  sos,              // "Buchstabe vom Brett wieder lösen"
  wort_legen,
  wort_loeschen,
  liste_loeschen,
};
Verlaufswirkung befehl_ausfuehren(Spielstand& st, Dialoge& dialoge, Befehl befehl);

// The keys of the board. The cursor's own keys change no game and are no step.
enum class Taste { links, rechts, hoch, runter, drehen, rueckschritt, eingabe, abbrechen };
Verlaufswirkung taste_druecken(Spielstand& st, Dialoge& dialoge, Schreibmarke& marke, Taste taste);

// A typed character (see buchstabe_tippen); `verwendet` is false for one that is no letter, which the shell may use
// otherwise.
struct Getippt {
  Verlaufswirkung wirkung;
  bool verwendet;
};
Getippt zeichen_tippen(Spielstand& st, Dialoge& dialoge, Schreibmarke& marke, std::string_view zeichen);

// Double click on a place.
Verlaufswirkung doppelklick(Spielstand& st, Ort ort);

// The press on a place: whether a drag starts. It opens a step that the drop or the release ends.
bool druecken(Spielstand& st, Ort ort);

// A proposal of the move finder laid as one step, as if by hand; why it cannot be laid goes to the player.
Verlaufswirkung vorschlag_legen_befehl(Spielstand& st, Dialoge& dialoge, const std::vector<ZuLegen>& steine);

// "Neues Spiel": neu_Click; a new game starts a new history with the cursor at its start.
Verlaufswirkung neues_spiel(Spielstand& st, Dialoge& dialoge, Schreibmarke& marke);

// "Spiel speichern": a failed write goes to the player.
Verlaufswirkung spiel_speichern(Spielstand& st, Dialoge& dialoge);

// "Spielstand laden": the load panel opens after the save question, and the personal word list may take in words
// again.
Verlaufswirkung ladepanel_oeffnen(Spielstand& st, Dialoge& dialoge, Woerterbuch& woerterbuch);

// The "&speichern" / "&laden" button of file panel i; what went wrong goes to the player. A game loaded starts a new
// history. When the save panel has written the game that the save question asked for, `danach` names the command
// that waited for it (the shell gives it again, and it goes on without a question); else Danach::nichts.
Verlaufswirkung panel_ausfuehren(Spielstand& st, Dialoge& dialoge, Schreibmarke& marke, int i, Danach& danach);

// A double click on a file in the list of panel i: the click, then the panel's button (loading it, or saving under
// it with the usual overwrite question).
Verlaufswirkung panel_doppelklick(Spielstand& st, Dialoge& dialoge, Schreibmarke& marke, int i,
                                  const std::string& dateiname_utf8, Danach& danach);

// What only the shell can ask the player when importing a recorded game; nullopt when the player cancelled.
struct Importwahl {
  std::function<std::optional<std::filesystem::path>()> datei;
  std::function<std::optional<int>(const gcg::Partie&)> bis_zug;  // replay up to which move, 0..number of moves
};

// The game of a GCG file read and replayed up to the move the player chooses; what went wrong and the hint about an
// incomplete rack go to the player. Imported: a new history (neubeginn); otherwise nothing changed (keine).
Verlaufswirkung partie_einlesen(Spielstand& st, Dialoge& dialoge, Schreibmarke& marke,
                                const std::filesystem::path& datei, const Importwahl& wahl);

// "Partie importieren (GCG)…": the save question first, as before loading, then the file and the game. "Nein" to
// the question and then no game imported leaves the board as unsaved as it was.
Verlaufswirkung gcg_importieren(Spielstand& st, Dialoge& dialoge, Schreibmarke& marke, const Importwahl& wahl);

}  // namespace kw
