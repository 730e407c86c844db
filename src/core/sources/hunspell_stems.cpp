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

// An infinitive carries a flag of the present participle (D), the present tense (I) or the weak past (Y); X and W
// alone mark strong past participles (begossen/AWX).
bool verbflags(std::string_view stamm, std::string_view flags) {
  return klein(stamm) && stamm.ends_with('n') && hat_eines(flags, "DIY");
}

// Where "zu" sits in a separable verb's zu-infinitive (aufzuheitern), which the dictionary writes as a stem of its
// own with only the flag D (for aufzuheiternd, aufzuheiternde, ...); npos for any other stem. Of about 2,150 such
// stems of the German dictionary, one (wiederzulassen) is an infinitive itself.
std::size_t zu_stelle(std::string_view stamm, std::string_view flags) {
  if (!verbflags(stamm, flags) || hat_eines(flags, "IXYW")) return std::string_view::npos;
  return stamm.find("zu", 1);
}

}  // namespace

Eintrag hunspell_stammeintrag(std::string_view stamm, std::string_view flags) {
  Eintrag e;
  e.wort = stamm;
  if (verbflags(stamm, flags) && zu_stelle(stamm, flags) == std::string_view::npos) {
    e.art = Wortart::verb;
  } else if (gross(stamm) && hat_eines(flags, "NSEPTRpqQMFmWDJ") && !hat_eines(flags, "AC")) {
    e.art = Wortart::substantiv;
    if (hat_eines(flags, "F")) e.genus = Genus::maskulin;
    // E N P p R: the plurals in -e, -n, -en, with umlaut, in -er; F the feminine of a person (Lehrer, Lehrerin).
    e.mehrzahl = hat_eines(flags, "ENPpRF");
  }
  return e;
}

std::optional<std::string> hunspell_infinitiv(std::string_view stamm, std::string_view flags) {
  if (!verbflags(stamm, flags)) return std::nullopt;
  std::string infinitiv(stamm);
  if (const auto zu = zu_stelle(stamm, flags); zu != std::string_view::npos) infinitiv.erase(zu, 2);
  return infinitiv;
}

}  // namespace kw::sources
