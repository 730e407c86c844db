// Any bytes as a GCG record: reading, checking the scores and replaying must not crash, overflow or hang.

#include <cstdint>
#include <string_view>

#include "state/game_state.h"
#include "gcg/gcg_check.h"
#include "gcg/gcg_record.h"
#include "gcg/gcg_replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  auto gelesen = kw::gcg::gcg_lesen(std::string_view(reinterpret_cast<const char*>(daten), groesse));
  const auto* partie = std::get_if<kw::gcg::Partie>(&gelesen);
  if (!partie) return 0;
  kw::gcg::partie_name(*partie);
  for (int k = 0; k < static_cast<int>(partie->zuege.size()); ++k) kw::gcg::zug_zeile(*partie, k);
  kw::gcg::punkte_pruefen(*partie);
  // Halfway and to the end, as the import does with the move the player chooses.
  kw::Spielstand st;
  const int zuege = static_cast<int>(partie->zuege.size());
  kw::gcg::gcg_nachspielen(st, *partie, zuege / 2, "halb");
  kw::gcg::gcg_nachspielen(st, *partie, zuege, "ganz");
  return 0;
}
