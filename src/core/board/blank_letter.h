#pragma once
// The letter a blank stands for, as the three-character blank code: the letter in lower case (or "_") and its
// position in the blank alphabet as two digits, e.g. "e05", "_30".

#include <string>
#include <string_view>

#include "board/dialoge.h"

namespace kw {

// The code for what the player typed (UTF-8): exactly one letter of the blank alphabet in either case, or nothing
// for "_". Anything else gives an empty code.
std::string blankcode(std::string_view eingabe);

// Shows the blank dialog until it yields a code.
std::string blankcode_erfragen(Dialoge& dialoge);

}  // namespace kw
