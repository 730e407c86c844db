#pragma once
// The texts the list's clipboard commands produce, in Windows-1252; the shell converts them and puts them on the
// clipboard. The list exports start with a line end and end every line with one. The program's own line end is a
// lone CR, which pasted on Linux runs every line into one: the clipboard gets the platform's line end instead.

#include <optional>
#include <string>
#include <string_view>

#include "state/game_state.h"

namespace kw {

#if defined(_WIN32)
inline constexpr std::string_view kZeilenende = "\r\n";
#else
inline constexpr std::string_view kZeilenende = "\n";
#endif

// "Wort in die Zwischenablage": the selected line as shown, without line end; nullopt (the clipboard stays as it
// was) when the list is empty or no line is selected.
std::optional<std::string> wort_fuer_zwischenablage(const Spielstand& st);

// "Top 5 in die Zwischenablage": lines 0..4, or the leading line end alone when the list has fewer than 5 lines.
std::string top_5_fuer_zwischenablage(const Spielstand& st, std::string_view zeilenende = kZeilenende);

// "Top 10 in die Zwischenablage": lines 0..10 (ten entries and the separator after the fifth), or the leading line
// end alone when the list has fewer than 10 lines; a line beyond the end is empty.
std::string top_10_fuer_zwischenablage(const Spielstand& st, std::string_view zeilenende = kZeilenende);

// "alle in die Zwischenablege": every line, separators included.
std::string alle_fuer_zwischenablage(const Spielstand& st, std::string_view zeilenende = kZeilenende);

}  // namespace kw
