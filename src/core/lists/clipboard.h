#pragma once
// The texts the list's clipboard commands produce, in Windows-1252; the shell converts them and puts them on the
// clipboard. The list exports start with a carriage return and end every line with one, without line feeds.

#include <optional>
#include <string>

#include "board/spielstand.h"

namespace kw {

// "Wort in die Zwischenablage": the selected line as shown, without line end; nullopt (the clipboard stays as it
// was) when the list is empty or no line is selected.
std::optional<std::string> wort_fuer_zwischenablage(const Spielstand& st);

// "Top 5 in die Zwischenablage": lines 0..4, or the leading CR alone when the list has fewer than 5 lines.
std::string top_5_fuer_zwischenablage(const Spielstand& st);

// "Top 10 in die Zwischenablage": lines 0..10 (ten entries and the separator after the fifth), or the leading CR
// alone when the list has fewer than 10 lines; a line beyond the end is empty.
std::string top_10_fuer_zwischenablage(const Spielstand& st);

// "alle in die Zwischenablege": every line, separators included.
std::string alle_fuer_zwischenablage(const Spielstand& st);

}  // namespace kw
