/*
 * Converts between single-byte Windows-1252 text and UTF-8. Decoding maps each byte through
 * zeichen and writes it with anhaengen. Encoding reads code points with utf8_zeichen and maps each
 * back to one byte with byte_fuer. The whole text fails on the first character that cannot be read
 * or written.
 */
#include "engine/cp1252.h"

#include <array>
#include <cstdint>

namespace kw::cp1252 {
namespace {

// Code points of 0x80..0x9F; the five unassigned bytes keep their C1 control code point.
constexpr std::array<char32_t, 32> kHoch = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Bytes below 0x80 and from 0xA0 up are their own code point; only 0x80..0x9F go through kHoch.
char32_t zeichen(unsigned char b) { return b >= 0x80 && b < 0xA0 ? kHoch[b - 0x80] : b; }

void anhaengen(std::string& out, char32_t cp) {
  // Code points below 0x80 take one byte, below 0x800 two (lead 110xxxxx), the rest three (lead
  // 1110xxxx).
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::optional<char> byte_fuer(char32_t cp) {
  // The inverse of zeichen: ASCII and 0xA0..0xFF map to themselves, anything else is searched in
  // kHoch, so a C1 code point comes back only where kHoch keeps it.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kHoch.size(); ++i) {
    if (kHoch[i] == cp) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace

std::string nach_utf8(std::string_view text) {
  std::string out;
  // Leaves room for some bytes of 0x80 and up growing to two or three bytes.
  out.reserve(text.size() + text.size() / 4);
  for (char c : text) anhaengen(out, zeichen(static_cast<unsigned char>(c)));
  return out;
}

std::optional<char32_t> utf8_zeichen(std::string_view utf8, std::size_t& i) {
  const auto b = static_cast<unsigned char>(utf8[i]);
  int folge = 0;
  char32_t cp = 0;
  if (b < 0x80) {
    cp = b;
  } else if ((b & 0xE0) == 0xC0) {
    cp = b & 0x1F;
    folge = 1;
  } else if ((b & 0xF0) == 0xE0) {
    cp = b & 0x0F;
    folge = 2;
  } else if ((b & 0xF8) == 0xF0) {
    cp = b & 0x07;
    folge = 3;
  } else {
    return std::nullopt;
  }
  // The lead byte and all folge continuation bytes must lie inside the text; on any failure i is
  // not moved.
  if (i + static_cast<std::size_t>(folge) >= utf8.size()) return std::nullopt;
  for (int k = 1; k <= folge; ++k) {
    const auto f = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
    if ((f & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (f & 0x3F);
  }
  i += static_cast<std::size_t>(folge) + 1;
  return cp;
}

std::optional<std::string> aus_utf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto cp = utf8_zeichen(utf8, i);
    if (!cp) return std::nullopt;
    const auto byte = byte_fuer(*cp);
    if (!byte) return std::nullopt;
    out += *byte;
  }
  return out;
}

}  // namespace kw::cp1252
