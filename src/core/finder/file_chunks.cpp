/*
 * Opens a file with POSIX calls, refuses anything that is not a regular file, and hands its bytes
 * to a callback in 256 KB pieces until it ends, fails or is cancelled. quelle_lesen passes each
 * piece to a running Pruefsumme and stops at the first NUL byte when the file should be text. All
 * failures become a Dateifehler whose message names the file in German quotes.
 */
#include "finder/file_chunks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "finder/checksum.h"

namespace kw::finder {
namespace {

std::string genannt(const std::filesystem::path& datei) { return "„" + anzeigename(datei) + "“"; }

Dateifehler fehler(const std::filesystem::path& datei, int nr) {
  switch (nr) {
    case ENOENT: return {genannt(datei) + " gibt es nicht."};
    default: return {genannt(datei) + " kann nicht gelesen werden: " + fehlergrund(nr)};
  }
}

}  // namespace

Lesedatei::Lesedatei(std::filesystem::path datei, int fd, std::uintmax_t groesse)
    : datei_(std::move(datei)), fd_(fd), groesse_(groesse) {}

Lesedatei::Lesedatei(Lesedatei&& d) noexcept
    : datei_(std::move(d.datei_)), fd_(std::exchange(d.fd_, -1)), groesse_(d.groesse_) {}

Lesedatei::~Lesedatei() {
  if (fd_ >= 0) ::close(fd_);
}

std::variant<Lesedatei, Dateifehler> Lesedatei::oeffnen(const std::filesystem::path& datei) {
  // O_NONBLOCK: opening a named pipe must not wait for a writer before it can be refused.
  const int fd = ::open(datei.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fehler(datei, errno);
  // Built before the fstat checks so that its destructor closes the descriptor on each early
  // return below.
  Lesedatei d(datei, fd, 0);
  struct stat info {};
  if (::fstat(fd, &info) != 0) return fehler(datei, errno);
  if (S_ISDIR(info.st_mode)) return Dateifehler{genannt(datei) + " ist ein Verzeichnis, keine Datei."};
  if (!S_ISREG(info.st_mode)) {
    return Dateifehler{genannt(datei) + " ist keine gewöhnliche Datei (sondern ein Gerät, eine Pipe oder Ähnliches) "
                                        "und wird nicht gelesen."};
  }
  // Taken from the open descriptor, so the size belongs to the file actually opened even if the
  // path is replaced later.
  d.groesse_ = static_cast<std::uintmax_t>(info.st_size);
  return d;
}

std::variant<std::size_t, Dateifehler> Lesedatei::lesen(char* ziel, std::size_t n) {
  std::size_t gelesen = 0;
  while (gelesen < n) {
    // A read may return fewer bytes than asked, so the loop keeps going until n bytes are read or
    // the file ends; an interrupted read (EINTR) is retried.
    const auto k = ::read(fd_, ziel + gelesen, n - gelesen);
    if (k < 0) {
      if (errno == EINTR) continue;
      return fehler(datei_, errno);
    }
    // End of file: a count below n therefore always means the file ended.
    if (k == 0) break;
    gelesen += static_cast<std::size_t>(k);
  }
  return gelesen;
}

std::optional<Dateifehler> stueckweise_lesen(const std::filesystem::path& datei,
                                             const std::function<bool(std::string_view)>& stueck,
                                             const std::atomic<bool>* abbrechen) {
  auto offen = Lesedatei::oeffnen(datei);
  if (auto* f = std::get_if<Dateifehler>(&offen)) return std::move(*f);
  auto& d = std::get<Lesedatei>(offen);
  std::vector<char> puffer(256 * 1024);
  // Checked once per piece, so a stop takes effect after at most one more read of 256 KB.
  while (!abgebrochen(abbrechen)) {
    const auto n = d.lesen(puffer.data(), puffer.size());
    if (auto* f = std::get_if<Dateifehler>(&n)) return *f;
    const auto k = std::get<std::size_t>(n);
    if (k == 0) return std::nullopt;
    // The callback asked to stop, which is not an error.
    if (!stueck(std::string_view(puffer.data(), k))) return std::nullopt;
  }
  return std::nullopt;
}

Quelllesung quelle_lesen(const std::filesystem::path& datei, bool text,
                         const std::function<void(std::string_view)>& stueck, const std::atomic<bool>* abbrechen) {
  Quelllesung q;
  Pruefsumme summe;
  q.fehler = stueckweise_lesen(
      datei,
      [&](std::string_view daten) {
        summe.dazu(daten);
        if (text && std::memchr(daten.data(), 0, daten.size()) != nullptr) {
          // Returning false ends reading without a Dateifehler, so q.fehler stays empty for a
          // binary file.
          q.binaer = true;
          return false;
        }
        if (stueck) stueck(daten);
        return true;
      },
      abbrechen);
  // Also computed after an error or a stop, over just the bytes read until then.
  q.summe = summe.wert();
  return q;
}

std::uintmax_t dateigroesse(const std::filesystem::path& datei) {
  std::error_code ec;
  // The error_code overloads never throw; a path that does not exist or cannot be examined yields
  // 0.
  if (!std::filesystem::is_regular_file(datei, ec)) return 0;
  const auto groesse = std::filesystem::file_size(datei, ec);
  return ec ? 0 : groesse;
}

std::string mit_tausenderpunkten(std::uintmax_t n) {
  std::string ziffern = std::to_string(n);
  // Dots go in from the right, so earlier positions stay valid: 1234567 gets a dot at 4, then at
  // 1, giving 1.234.567; three digits or fewer get none.
  for (auto i = static_cast<std::ptrdiff_t>(ziffern.size()) - 3; i > 0; i -= 3) {
    ziffern.insert(static_cast<std::size_t>(i), 1, '.');
  }
  return ziffern;
}

}  // namespace kw::finder
