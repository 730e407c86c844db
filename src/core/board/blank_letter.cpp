/*
 * Turns typed text into a three-character blank code, keeps asking until one comes, and builds a
 * Dialoge with a fixed blank answer.
 */
#include "board/blank_letter.h"

#include "engine/cp1252.h"
#include "engine/tile_record.h"
#include "engine/tile_set.h"

namespace kw {

std::string blankcode(std::string_view eingabe) {
  const auto text = cp1252::aus_utf8(eingabe.empty() ? "_" : eingabe);
  if (!text || text->size() != 1) return {};
  const char c = cp1252::klein((*text)[0]);
  const int j = blanko_position(c);
  if (j == 0) return {};
  // dreistellig gives three digits and the first is dropped: position 5 becomes "05".
  return std::string(1, c) + dreistellig(j).substr(1);
}

std::string blankcode_erfragen(Dialoge& dialoge) {
  std::string code;
  // A cancelled dialog gives an empty code, so the question repeats.
  while (code.size() != 3) {
    const auto eingabe = dialoge.blankoersatz();
    code = eingabe ? blankcode(*eingabe) : std::string();
  }
  return code;
}

BlankoFuer::BlankoFuer(Dialoge& dialoge, char buchstabe)
    : dialoge_(dialoge), antwort_(cp1252::nach_utf8({&buchstabe, 1})) {}

}  // namespace kw
