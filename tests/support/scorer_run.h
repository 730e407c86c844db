#pragma once
// Runs the command-line scorer as a player would, with its output and exit status.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace kw::test {

struct Lauf {
  std::string ausgabe;  // stdout and stderr
  int status = -1;
};

// Runs the scorer in `verzeichnis` (so that relative names can be given), stderr merged into the output.
inline Lauf starte(const std::string& argumente, const std::filesystem::path& verzeichnis = ".") {
  const std::string befehl =
      "cd '" + verzeichnis.string() + "' && " + std::string(KW_RECHNER) + " " + argumente + " 2>&1";
  Lauf lauf;
  std::FILE* p = ::popen(befehl.c_str(), "r");
  std::array<char, 512> puffer{};
  while (std::fgets(puffer.data(), puffer.size(), p)) lauf.ausgabe += puffer.data();
  lauf.status = WEXITSTATUS(::pclose(p));
  return lauf;
}

}  // namespace kw::test
