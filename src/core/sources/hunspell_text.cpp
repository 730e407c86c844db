/*
 * Turns the bytes of hunspell's files into Unicode letters and back into UTF-8. Without `utf8`,
 * each byte becomes the code point of the same value, which is ISO-8859-1. With it, the bytes are
 * decoded character by character, and the whole piece fails at the first bad sequence.
 */
#include "sources/hunspell_text.h"

#include "engine/cp1252.h"

namespace kw::sources {

std::optional<std::u32string> hunspell_text(std::string_view bytes, bool utf8) {
  std::u32string text;
  text.reserve(bytes.size());
  if (!utf8) {
    // Casting through unsigned char keeps bytes from 0x80 up positive, so 0xE4 becomes U+00E4
    // rather than a negative value.
    for (const char c : bytes) text += static_cast<char32_t>(static_cast<unsigned char>(c));
    return text;
  }
  for (std::size_t i = 0; i < bytes.size();) {
    // The loop has no step of its own, so utf8_zeichen must move `i` past the character it
    // decodes.
    const auto c = cp1252::utf8_zeichen(bytes, i);
    if (!c) return std::nullopt;
    text += *c;
  }
  return text;
}

void utf8_anhaengen(std::u32string_view text, std::string& ziel) {
  for (const char32_t c : text) {
    if (c < 0x80) {
      ziel += static_cast<char>(c);
    } else if (c < 0x800) {
      ziel += static_cast<char>(0xC0 | (c >> 6));
      ziel += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      ziel += static_cast<char>(0xE0 | (c >> 12));
      ziel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      ziel += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      ziel += static_cast<char>(0xF0 | (c >> 18));
      ziel += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      ziel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      ziel += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
}

}  // namespace kw::sources
