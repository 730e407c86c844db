/*
 * Builds the window caption's base text, space-padded to 66 characters.
 */
#include "state/game_state.h"

namespace kw {

std::string grundtitel() {
  std::string t = "Kachelwort-Vavavizoza  V 2.5.1";
  t.resize(66, ' ');
  return t;
}

}  // namespace kw
