#pragma once
// Laying a proposed move as the player would lay it by hand: the trial tiles go back to the rack ("Aufräumen"), then
// every tile of the move is dropped from the rack onto its square through the drop the mouse uses, a blank taking
// its letter without the dialog. Points, the per-word lines and the move log therefore come out exactly as for a
// hand-laid move.

#include <optional>
#include <string>
#include <vector>

#include "state/dialogs.h"
#include "state/game_state.h"

namespace kw {

struct ZuLegen {
  int feld = 0;        // 1..225
  char buchstabe = 0;  // Windows-1252 capital; small: a rack blank standing for that letter
};

inline constexpr const char* kSaeckchenOffen =
    "Das Säckchen ist offen: ein Vorschlag wird erst gelegt, wenn es wieder geschlossen ist.";
inline constexpr const char* kPasstNichtMehr = "Der Vorschlag passt nicht mehr zum Brett.";

inline constexpr const char* kNichtsZuUebernehmen =
    "Es ist weder ein Vorschlag gewählt noch ein Wort gelegt: Wählen Sie einen Vorschlag in der Liste oder legen Sie "
    "ein Wort, dann kann es in die Top-Liste übernommen werden.";

// The trial tiles on the board are exactly these (the move is laid already).
bool liegt_auf_dem_brett(const Spielstand& st, const std::vector<ZuLegen>& steine);

// Why no proposal can be laid now (German), nullopt when one can: while the bag is open tiles only go to the rack.
std::optional<std::string> vorschlag_nicht_legbar(const Spielstand& st);

// Lays the tiles, sounding one beep for the whole move. With the bag closed but the move mode not yet started (a
// game just loaded), laying starts it as drawing tiles does. When the move cannot be laid as a whole (the bag is
// open, a tile is not on the rack, a square is taken) nothing changes and the German reason comes back.
std::optional<std::string> vorschlag_legen(Spielstand& st, Dialoge& dialoge, const std::vector<ZuLegen>& steine);

}  // namespace kw
