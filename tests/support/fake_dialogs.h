#pragma once
// Answers the core's questions from a script and records everything it was asked, so tests check every question
// and every beep by text and count.

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "state/dialogs.h"

namespace kw::test {

struct Frage {
  std::string titel;
  std::string text;
  Symbol symbol;
  bool mit_abbruch = false;  // offered "Abbrechen" as well
};

class FakeDialoge : public Dialoge {
 public:
  // Scripted answers, used in order.
  std::deque<bool> antworten;
  // The next this many questions that offer "Abbrechen" are answered so, before `antworten` is used.
  int abbrueche = 0;
  std::deque<std::optional<std::string>> blanko_eingaben;

  // What the core did.
  std::vector<Frage> fragen;
  int blanko_dialoge = 0;
  std::vector<int> pieptoene;  // one element per call: how many beeps
  std::vector<std::string> meldungen;

  bool frage(const std::string& titel, const std::string& text, Symbol symbol) override {
    fragen.push_back({titel, text, symbol});
    if (antworten.empty()) {
      ADD_FAILURE() << "unerwartete Frage: " << text;
      return false;
    }
    const bool a = antworten.front();
    antworten.pop_front();
    return a;
  }

  Antwort frage_mit_abbruch(const std::string& titel, const std::string& text, Symbol symbol) override {
    if (abbrueche > 0) {
      --abbrueche;
      fragen.push_back({titel, text, symbol, true});
      return Antwort::abbrechen;
    }
    const bool ja = frage(titel, text, symbol);
    fragen.back().mit_abbruch = true;
    return ja ? Antwort::ja : Antwort::nein;
  }

  std::optional<std::string> blankoersatz() override {
    ++blanko_dialoge;
    if (blanko_eingaben.empty()) {
      ADD_FAILURE() << "unerwarteter Blanko-Dialog";
      return std::string();  // ends the loop: an empty answer means "_"
    }
    auto e = blanko_eingaben.front();
    blanko_eingaben.pop_front();
    return e;
  }

  void piep(int mal) override { pieptoene.push_back(mal); }
  void meldung(const std::string& text) override { meldungen.push_back(text); }

  int piepsumme() const {
    int n = 0;
    for (int m : pieptoene) n += m;
    return n;
  }
};

}  // namespace kw::test
