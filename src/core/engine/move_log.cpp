/*
 * Keeps the move log `gelegt` sorted and cleans it of undone tiles.
 */
#include "engine/move_log.h"

#include <algorithm>

#include "engine/text_order.h"

namespace kw {

void protokollieren(Spielbrett& b, char vorzeichen, const TileRecord& satz) {
  sortiert_einfuegen(b.gelegt, Eintrag(vorzeichen, satz));
}

void protokoll_reinigen(Spielbrett& b) {
  // '-' sorts after '+', so a pending removal is the last entry; every entry with the same record
  // is erased, whatever its sign.
  if (b.gelegt.empty() || b.gelegt.back().vorzeichen() != '-') return;
  const auto satz = b.gelegt.back().text().substr(1);
  std::erase_if(b.gelegt, [&](const Eintrag& e) { return e.text().substr(1) == satz; });
}

}  // namespace kw
