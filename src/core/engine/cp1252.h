#pragma once
// Records, result entries and files are single-byte Windows-1252 text; the shell and the console speak UTF-8.
// These helpers are the only place where the two meet.

#include <optional>
#include <string>
#include <string_view>

namespace kw::cp1252 {

inline constexpr char AE = '\xC4';  // Ä
inline constexpr char OE = '\xD6';  // Ö
inline constexpr char UE = '\xDC';  // Ü
inline constexpr char ae = '\xE4';  // ä
inline constexpr char oe = '\xF6';  // ö
inline constexpr char ue = '\xFC';  // ü
inline constexpr char sz = '\xDF';  // ß

// Every byte has a Unicode form, so this never fails.
std::string nach_utf8(std::string_view text);

// The character of the UTF-8 text at position i, which then moves past it; nullopt (i unchanged) where the text
// is no UTF-8.
std::optional<char32_t> utf8_zeichen(std::string_view utf8, std::size_t& i);

// nullopt when the text is not valid UTF-8 or holds a character Windows-1252 cannot write.
std::optional<std::string> aus_utf8(std::string_view utf8);

// Lower case of the Latin letters (A-Z and the accented capitals); other bytes stay. Inline, because every
// comparison of sorted list entries folds case byte by byte.
constexpr char klein(char c) {
  const auto b = static_cast<unsigned char>(c);
  if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) return static_cast<char>(b + 0x20);
  return c;
}

}  // namespace kw::cp1252
