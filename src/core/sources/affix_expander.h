#pragma once
// Every form a hunspell stem stands for on its own, as the spelling checker would accept it: the stem, each
// prefix and suffix whose condition it meets, prefix and suffix together where both classes allow the cross
// product, and a second suffix where the first one's continuation flags name it. Compounds are not formed: a stem
// or affix only allowed inside compounds gives nothing here.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sources/affix_file.h"

namespace kw::sources {

class Affixentfalter {
 public:
  explicit Affixentfalter(const Affixdatei& affixe);

  // `form` gets each form (several rules may give the same form) and whether it is the stem itself.
  using Formziel = std::function<void(std::u32string_view form, bool ist_stamm)>;
  void entfalten(std::u32string_view stamm, std::string_view flags, const Formziel& form) const;

 private:
  struct Angewandt;  // the affixes a form is built with

  bool darf_allein_stehen(const Angewandt& a) const;
  bool passt_suffix(const Affixregel& s, std::u32string_view wort) const;
  bool passt_praefix(const Affixregel& p, std::u32string_view wort) const;
  void suffixe(std::u32string_view stamm, const Flagmenge& flags, const Affixregel* praefix, bool nur_kreuzbare,
               const Formziel& form) const;

  const Affixdatei& affixe_;
  std::vector<const Affixklasse*> praefixklassen_, suffixklassen_;
  std::size_t laengstes_abtrennen_ = 0;  // of all suffix rules
};

}  // namespace kw::sources
