#pragma once
// kachelwort-rechner --pruefe WORT... and --wortschatz: the word judge and the whole active vocabulary, from the
// same word sources, settings and filter as the window's proposals.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "finder/vocabulary_plan.h"

namespace kw::cli {

// The vocabulary the window uses, from the lists and choices kept in `spiele` (empty: the defaults).
finder::Wortschatzplan fensterplan(const std::filesystem::path& spiele, std::ostream& fehler);

// One line per word: whether the active vocabulary knows it and why. Returns 0 when every word is known, 1 otherwise.
int woerter_pruefen(const finder::Wortschatzplan& plan, const std::vector<std::string>& woerter, std::ostream& aus,
                    std::ostream& fehler);

// Every active word, one a line in UTF-8, sorted. Returns 0, or 1 when no source gave a word.
int wortschatz_ausgeben(const finder::Wortschatzplan& plan, std::ostream& aus, std::ostream& fehler);

// The whole command line of a call starting with "--pruefe" or "--wortschatz"; status 2 when it is wrong.
int pruefe_befehl(int argc, char** argv);
int wortschatz_befehl(int argc, char** argv);

}  // namespace kw::cli
