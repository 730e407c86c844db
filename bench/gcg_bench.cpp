// Checking the 30-move sample game from the command line, as a whole process from start to exit.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace {

void BM_gcg_pruefen_als_prozess(benchmark::State& state) {
  // Runs the calculator binary with the --gcg switch on the recorded sample game.
  std::string programm = KW_RECHNER, schalter = "--gcg", datei = std::string(KW_TESTDATEN) + "/vereinsabend.gcg";
  char* argumente[] = {programm.data(), schalter.data(), datei.data(), nullptr};
  posix_spawn_file_actions_t aktionen;
  posix_spawn_file_actions_init(&aktionen);
  // The child's standard output goes to /dev/null, so its printout stays out of the benchmark's
  // report.
  posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  int status = 0;
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, programm.c_str(), &aktionen, nullptr, argumente, environ) != 0) {
      state.SkipWithError("kachelwort-rechner startet nicht");
      break;
    }
    waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&aktionen);
  // Only the exit status of the last run is checked; a nonzero exit means the game did not check
  // out.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("die Partie stimmt nicht");
}
// Real time, because the work happens in the child process and this process's own CPU time would
// miss it.
BENCHMARK(BM_gcg_pruefen_als_prozess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
