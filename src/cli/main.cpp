// kachelwort-rechner DATEI...: loads each game file and prints how the laid move lies and what it scores.

#include <cstdio>
#include <iostream>
#include <string>

#include "board/spielstand.h"
#include "engine/board_geometry.h"
#include "engine/cp1252.h"
#include "files/game_file.h"
#include "gcg_pruefen.h"

namespace {

void wort_ausgeben(const kw::Spielstand& st, std::size_t k) {
  const auto& wort = st.protokoll[k];
  std::string buchstaben;
  for (const auto& e : wort) buchstaben += e.buchstabe();
  std::cout << "  " << k << ' ' << kw::cp1252::nach_utf8(buchstaben) << ' ' << kw::feldname(wort.front().feld())
            << '-' << kw::feldname(wort.back().feld()) << ' ' << st.wortpunkte[k] << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]) == "--gcg") return kw::cli::gcg_befehl(argc - 2, argv + 2);
  if (argc < 2) {
    std::cerr << "Aufruf: kachelwort-rechner DATEI...\n"
                 "Berechnet für jede Spieldatei die Punkte des gelegten Zuges.\n"
                 "       kachelwort-rechner --gcg PARTIE.gcg   prüft die Punkte einer Partie im GCG-Format.\n";
    return 2;
  }
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string datei = argv[i];
    kw::Spielstand st;
    const auto ergebnis = kw::laden_Click(st, datei, datei);
    if (ergebnis.art != kw::Laden::Art::geladen) {
      std::cerr << "kachelwort-rechner: " << datei << ": "
                << (ergebnis.art == kw::Laden::Art::fehler ? ergebnis.meldung
                                                           : "Das ist keine Spieldatei (Hilfe- oder Optionsdatei).")
                << '\n';
      status = 1;
      continue;
    }
    std::cout << datei << ": lage=" << kw::lage_text(st.lage) << " punkte=" << st.punkte << '\n';
    for (std::size_t k = 0; k < st.protokoll.size(); ++k) {
      if (st.protokoll[k].size() >= 2) wort_ausgeben(st, k);
    }
  }
  std::cout.flush();
  return status;
}
