#include "sources/hunspell_stems.h"

namespace kw::sources {
namespace {

bool hat_eines(std::string_view flags, std::string_view welche) {
  return flags.find_first_of(welche) != std::string_view::npos;
}

// Capitals as UTF-8 starts them: A-Z, and Ä Ö Ü (C3 84, C3 96, C3 9C).
bool gross(std::string_view w) {
  if (w.empty()) return false;
  if (w[0] >= 'A' && w[0] <= 'Z') return true;
  return w.size() > 1 && w[0] == '\xC3' && (w[1] == '\x84' || w[1] == '\x96' || w[1] == '\x9C');
}

bool klein(std::string_view w) {
  if (w.empty()) return false;
  if (w[0] >= 'a' && w[0] <= 'z') return true;
  return w.size() > 1 && w[0] == '\xC3' && (w[1] == '\xA4' || w[1] == '\xB6' || w[1] == '\xBC');
}

bool ist_infinitiv(std::string_view stamm, std::string_view flags) {
  return klein(stamm) && stamm.ends_with('n') && hat_eines(flags, "DIXYW");
}

}  // namespace

Eintrag hunspell_stammeintrag(std::string_view stamm, std::string_view flags) {
  Eintrag e;
  e.wort = stamm;
  if (ist_infinitiv(stamm, flags)) {
    e.art = Wortart::verb;
  } else if (gross(stamm) && hat_eines(flags, "NSEPTRpqQMFmWDJ")) {
    e.art = Wortart::substantiv;
    if (hat_eines(flags, "F")) e.genus = Genus::maskulin;
  }
  return e;
}

std::optional<std::string> hunspell_infinitiv(std::string_view stamm, std::string_view flags) {
  if (!ist_infinitiv(stamm, flags)) return std::nullopt;
  return std::string(stamm);
}

}  // namespace kw::sources
