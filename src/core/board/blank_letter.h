#pragma once
// The letter a blank stands for, as the three-character blank code: the letter in lower case (or "_") and its
// position in the blank alphabet as two digits, e.g. "e05", "_30".

#include <optional>
#include <string>
#include <string_view>

#include "state/dialogs.h"

namespace kw {

// The code for what the player typed (UTF-8): exactly one letter of the blank alphabet in either case, or nothing
// for "_". Anything else gives an empty code.
std::string blankcode(std::string_view eingabe);

// Shows the blank dialog until it yields a code.
std::string blankcode_erfragen(Dialoge& dialoge);

// Answers the blank dialog with a letter known beforehand (typed, or part of a proposed move), so a rack blank is
// laid without the dialog; questions, beeps and messages still reach the player.
class BlankoFuer : public Dialoge {
 public:
  // `buchstabe`: Windows-1252, either case.
  BlankoFuer(Dialoge& dialoge, char buchstabe);
  bool frage(const std::string& titel, const std::string& text, Symbol symbol) override {
    return dialoge_.frage(titel, text, symbol);
  }
  std::optional<std::string> blankoersatz() override { return antwort_; }
  void piep(int mal) override { dialoge_.piep(mal); }
  void meldung(const std::string& text) override { dialoge_.meldung(text); }

 private:
  Dialoge& dialoge_;
  std::string antwort_;
};

}  // namespace kw
