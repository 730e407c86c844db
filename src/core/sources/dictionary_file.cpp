/*
 * Takes one line of a hunspell .dic apart: the morphological tail is cut off first, then the stem
 * runs up to the first unescaped slash and the flags from it to the next blank or tab.
 */
#include "sources/dictionary_file.h"

namespace kw::sources {
namespace {

// Where the morphological fields start: at a tab, or at a blank before a field such as " po:noun".
std::size_t felder_ab(std::string_view zeile) {
  auto ende = zeile.find('\t');
  for (std::size_t i = zeile.find(' '); i < ende && i != std::string_view::npos; i = zeile.find(' ', i + 1)) {
    // Only a blank followed by two non-blank characters and a colon opens the fields, so a blank
    // inside a stem stays in it.
    if (i + 3 < zeile.size() && zeile[i + 1] != ' ' && zeile[i + 2] != ' ' && zeile[i + 3] == ':') return i;
  }
  return ende;
}

}  // namespace

std::optional<Dic_zeile> dic_zeile(std::string_view zeile) {
  if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
  if (zeile.empty() || zeile.front() == '#' || zeile.find_first_not_of(" \t") == std::string_view::npos) {
    return std::nullopt;
  }
  zeile = zeile.substr(0, felder_ab(zeile));
  Dic_zeile z;
  std::size_t i = 0;
  for (; i < zeile.size() && zeile[i] != '/'; ++i) {
    if (zeile[i] == '\\' && i + 1 < zeile.size() && zeile[i + 1] == '/') ++i;
    z.stamm += zeile[i];
  }
  if (i < zeile.size()) {
    z.flags = zeile.substr(i + 1);
    const auto ende = z.flags.find_first_of(" \t");
    if (ende != std::string_view::npos) z.flags = z.flags.substr(0, ende);
  }
  return z;
}

}  // namespace kw::sources
