/*
 * Returns one case per rule, each holding the full text of an .aff and a .dic file and the forms
 * they must yield. In the ISO-8859-1 case the two files hold Latin-1 bytes written as \x escapes,
 * while the expected forms are written in UTF-8 like those of every other case.
 */
#pragma once
// Small hand-written hunspell dictionaries, one for each rule of the affix format the German dictionaries use, with
// every form that stands alone as a word: the expander must give exactly these, and the hunspell library must accept
// each.

#include <set>
#include <string>
#include <vector>

namespace kw::test {

struct Hunspellfall {
  const char* name;
  std::string aff;
  std::string dic;
  // A set, so the expected forms are compared without regard to order or repetition.
  std::set<std::string> formen;
};

inline std::vector<Hunspellfall> hunspell_faelle() {
  // In the first case, Hund ends in d, so only "0 en [^e]" applies (Hunden). Blume ends in e and
  // takes "0 n e" (Blumen) and also "e in e", which strips the e and adds in (Blumin). laufen
  // matches [^d]en, so B strips en and adds t (lauft), while reden ends in den and has no other
  // form. In the second case U and S are both Y, so unklars exists, but V and T are N, so there is
  // no vermals and no unholt.
  return {
      {"Abtrennen, Anfügen, Bedingung",
       "SET UTF-8\nSFX A Y 3\nSFX A 0 en [^e]\nSFX A 0 n e\nSFX A e in e\nSFX B Y 1\nSFX B en t [^d]en\n",
       "4\nHund/A\nBlume/A\nlaufen/B\nreden/B\n",
       {"Hund", "Hunden", "Blume", "Blumen", "Blumin", "laufen", "lauft", "reden"}},
      {"Kreuzprodukt nur wenn beide Y",
       "SET UTF-8\nPFX U Y 1\nPFX U 0 un .\nPFX V N 1\nPFX V 0 ver .\n"
       "SFX S Y 1\nSFX S 0 s .\nSFX T N 1\nSFX T 0 t .\n",
       "3\nklar/US\nmal/VS\nhol/UT\n",
       {"klar", "unklar", "klars", "unklars", "mal", "vermal", "mals", "hol", "unhol", "holt"}},
      {"Fortsetzungsklassen: zweites Suffix, auch mit Präfix",
       "SET UTF-8\nPFX U Y 1\nPFX U 0 un .\nSFX A Y 1\nSFX A 0 er/B .\nSFX B Y 2\nSFX B 0 in .\nSFX B er ung er\n",
       "1\nlehr/AU\n",
       {"lehr", "lehrer", "lehrerin", "lehrung", "unlehr", "unlehrer", "unlehrerin", "unlehrung"}},
      {"FORBIDDENWORD: Stamm, seine Formen und gleichlautende fallen weg",
       "SET UTF-8\nFORBIDDENWORD d\nSFX S Y 1\nSFX S 0 s .\n",
       "5\nHaus/S\nHauss/d\nMaus/dS\nRaum/S\nRaum/dS\n",
       {"Haus"}},
      {"ONLYINCOMPOUND am Stamm und am Affix",
       "SET UTF-8\nONLYINCOMPOUND o\nSFX j Y 2\nSFX j 0 s/o .\nSFX j 0 e .\n",
       "2\narbeit/oj\nTag/j\n",
       {"Tag", "Tage"}},
      {"NEEDAFFIX am Stamm und am Affix",
       "SET UTF-8\nNEEDAFFIX h\nSFX S Y 1\nSFX S 0 s .\nSFX E Y 1\nSFX E 0 e/hS .\n",
       "2\nbind/hS\nTag/E\n",
       {"binds", "Tag", "Tages"}},
      {"CIRCUMFIX nur mit dem Gegenstück",
       "SET UTF-8\nCIRCUMFIX X\nPFX g Y 1\nPFX g 0 ge/X .\nSFX t Y 2\nSFX t 0 t/X .\nSFX t 0 e .\n",
       "1\nmach/gt\n",
       {"mach", "mache", "gemacht"}},
      {"ISO-8859-1 wird UTF-8",
       "SET ISO8859-1\nSFX p Y 1\nSFX p aum \xE4ume aum\nSFX S Y 1\nSFX S 0 s [^\xDF]\n",
       "2\nB\xE4r/S\nBaum/pS\nFu\xDF/S\n",
       {"Bär", "Bärs", "Baum", "Bäume", "Baums", "Fuß"}},
      {"Kommentare, Morphologie und Blanks in der .dic",
       "SET UTF-8\nSFX S Y 1\nSFX S 0 s .\n",
       "4\n# Kommentar\nHof/S\tpo:noun\nHut/S po:noun\r\nHemd/S \r\n\nA\\/B\n",
       {"Hof", "Hofs", "Hut", "Huts", "Hemd", "Hemds", "A/B"}},
  };
}

}  // namespace kw::test
