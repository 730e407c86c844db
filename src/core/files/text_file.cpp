#include "files/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <new>
#include <system_error>

namespace kw {
namespace {

std::string grund(int fehler) {
  switch (fehler) {
    case ENOSPC: return "Der Datenträger ist voll.";
    case EDQUOT: return "Das Speicherkontingent ist erschöpft.";
    case EACCES:
    case EPERM: return "Keine Berechtigung.";
    case ENOENT: return "Die Datei oder ihr Verzeichnis existiert nicht.";
    case EROFS: return "Der Datenträger ist schreibgeschützt.";
    case EISDIR: return "Das ist ein Verzeichnis.";
    case ENOTDIR: return "Ein Teil des Pfads ist kein Verzeichnis.";
    case ENAMETOOLONG: return "Der Name ist zu lang.";
    case ENOMEM: return "Nicht genug Arbeitsspeicher.";
    default: return "Ein-/Ausgabefehler (" + std::to_string(fehler) + ").";
  }
}

std::string in_anfuehrung(const std::filesystem::path& datei) { return "„" + anzeigename(datei) + "“"; }

Dateifehler lesefehler(const std::filesystem::path& datei, int nr) {
  return {in_anfuehrung(datei) + " kann nicht gelesen werden: " + grund(nr)};
}

Dateifehler zu_gross(const std::filesystem::path& datei, std::uintmax_t hoechstens_bytes) {
  return {in_anfuehrung(datei) + " ist zu groß (mehr als " + std::to_string(hoechstens_bytes / (1024 * 1024)) +
          " MB oder mehr als " + std::to_string(kHoechstensZeilen) +
          " Zeilen) und wird nicht gelesen; das ist keine Datei dieses Programms."};
}

// Closes the descriptor when the scope ends.
class Deskriptor {
 public:
  explicit Deskriptor(int fd) : fd_(fd) {}
  Deskriptor(const Deskriptor&) = delete;
  Deskriptor& operator=(const Deskriptor&) = delete;
  ~Deskriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and reports the error of the close itself, which may be the first sign of a failed write.
  int schliessen() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

std::variant<std::vector<std::string>, Dateifehler> lesen(const std::filesystem::path& datei,
                                                          std::uintmax_t hoechstens_bytes) {
  // O_NONBLOCK: opening a named pipe must not wait for a writer before it can be refused.
  Deskriptor fd(::open(datei.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) return lesefehler(datei, errno);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return lesefehler(datei, errno);
  if (S_ISDIR(info.st_mode)) return Dateifehler{in_anfuehrung(datei) + " ist ein Verzeichnis, keine Datei."};
  if (!S_ISREG(info.st_mode)) {
    return Dateifehler{in_anfuehrung(datei) + " ist keine gewöhnliche Datei (sondern ein Gerät, eine Pipe oder "
                                              "Ähnliches) und wird nicht gelesen."};
  }
  const auto groesse = static_cast<std::uintmax_t>(info.st_size);
  if (groesse > hoechstens_bytes) return zu_gross(datei, hoechstens_bytes);

  // The file may grow while it is read; the limit holds for what is actually read.
  std::string inhalt;
  inhalt.resize(static_cast<std::size_t>(groesse) + 1);
  std::size_t gelesen = 0;
  for (;;) {
    if (gelesen == inhalt.size()) {
      if (gelesen > hoechstens_bytes) return zu_gross(datei, hoechstens_bytes);
      inhalt.resize(std::min<std::uintmax_t>(inhalt.size() * 2, hoechstens_bytes + 1));
    }
    const auto n = ::read(fd.get(), inhalt.data() + gelesen, inhalt.size() - gelesen);
    if (n < 0) {
      if (errno == EINTR) continue;
      return lesefehler(datei, errno);
    }
    if (n == 0) break;
    gelesen += static_cast<std::size_t>(n);
  }
  if (gelesen > hoechstens_bytes) return zu_gross(datei, hoechstens_bytes);
  inhalt.resize(gelesen);

  // Every line costs a string even when it is empty: a file of bare line ends must not become gigabytes.
  const auto zeilenenden = static_cast<std::size_t>(std::count(inhalt.begin(), inhalt.end(), '\n'));
  if (zeilenenden + 1 > kHoechstensZeilen) return zu_gross(datei, hoechstens_bytes);

  std::vector<std::string> zeilen;
  zeilen.reserve(zeilenenden + 1);
  std::size_t anfang = 0;
  while (anfang < inhalt.size()) {
    auto ende = inhalt.find('\n', anfang);
    if (ende == std::string::npos) ende = inhalt.size();
    std::string_view zeile(inhalt.data() + anfang, ende - anfang);
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    zeilen.emplace_back(zeile);
    anfang = ende + 1;
  }
  return zeilen;
}

int alles_schreiben(int fd, std::string_view daten) {
  while (!daten.empty()) {
    const auto n = ::write(fd, daten.data(), daten.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    daten.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

mode_t neue_datei_modus() {
  const mode_t maske = ::umask(0);
  ::umask(maske);
  return 0666 & ~maske;
}

std::optional<Dateifehler> schreiben(const std::filesystem::path& datei, std::string_view inhalt) {
  auto fehler = [&](int nr) {
    return Dateifehler{in_anfuehrung(datei) + " kann nicht geschrieben werden: " + grund(nr)};
  };

  // Through a symbolic link the file it names is replaced, and the link stays.
  std::filesystem::path ziel = datei;
  std::error_code ec;
  if (std::filesystem::is_symlink(datei, ec)) {
    ziel = std::filesystem::weakly_canonical(datei, ec);
    if (ec) return fehler(ec.value());
  }

  mode_t modus = 0;
  struct stat alt {};
  const bool vorhanden = ::stat(ziel.c_str(), &alt) == 0;
  if (vorhanden) {
    if (S_ISREG(alt.st_mode)) {
      // Write bits are checked as well, because access() grants everything to the superuser.
      if ((alt.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(ziel.c_str(), W_OK) != 0) {
        return Dateifehler{in_anfuehrung(datei) + " ist schreibgeschützt und bleibt, wie sie ist."};
      }
      modus = alt.st_mode & 07777;
    } else if (!S_ISDIR(alt.st_mode)) {
      return Dateifehler{in_anfuehrung(datei) + " ist keine gewöhnliche Datei und wird nicht überschrieben."};
    }
    // A directory is left for the rename to refuse with its own reason.
  } else if (errno != ENOENT) {
    return fehler(errno);
  } else {
    modus = neue_datei_modus();
  }

  // A fresh name made by mkstemp never clashes with an existing file.
  const auto verzeichnis = ziel.has_parent_path() ? ziel.parent_path() : std::filesystem::path(".");
  std::string vorlage = (verzeichnis / ("." + ziel.filename().string() + ".XXXXXX")).string();
  Deskriptor fd(::mkstemp(vorlage.data()));
  if (fd.get() < 0) return fehler(errno);
  auto verwerfen = [&](int nr) {
    ::unlink(vorlage.c_str());
    return fehler(nr);
  };
  if (vorhanden && S_ISREG(alt.st_mode)) {
    // Keeping the owner works only with the right to do so; the permission bits are what matters to the player.
    [[maybe_unused]] const int egal = ::fchown(fd.get(), alt.st_uid, alt.st_gid);
  }
  if (S_ISREG(alt.st_mode) || !vorhanden) {
    if (::fchmod(fd.get(), modus) != 0) return verwerfen(errno);
  }
  if (const int nr = alles_schreiben(fd.get(), inhalt)) return verwerfen(nr);
  if (::fsync(fd.get()) != 0) return verwerfen(errno);
  if (const int nr = fd.schliessen()) return verwerfen(nr);

  if (::rename(vorlage.c_str(), ziel.c_str()) != 0) return verwerfen(errno);

  // The rename itself is on disk only once the directory is.
  Deskriptor ordner(::open(verzeichnis.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (ordner.get() >= 0 && ::fsync(ordner.get()) != 0 && errno != EINVAL && errno != EROFS) return fehler(errno);
  return std::nullopt;
}

}  // namespace

std::string anzeigename(const std::filesystem::path& datei) {
  return std::string(reinterpret_cast<const char*>(datei.u8string().c_str()));
}

std::variant<std::vector<std::string>, Dateifehler> zeilen_lesen(const std::filesystem::path& datei,
                                                                 std::uintmax_t hoechstens_bytes) {
  try {
    return lesen(datei, hoechstens_bytes);
  } catch (const std::bad_alloc&) {
    return lesefehler(datei, ENOMEM);
  }
}

std::optional<Dateifehler> zeilen_schreiben(const std::filesystem::path& datei, const std::vector<std::string>& zeilen) {
  try {
    std::string inhalt;
    std::size_t laenge = 0;
    for (const auto& z : zeilen) laenge += z.size() + 2;
    inhalt.reserve(laenge);
    for (const auto& z : zeilen) {
      inhalt += z;
      inhalt += "\r\n";
    }
    return schreiben(datei, inhalt);
  } catch (const std::bad_alloc&) {
    return Dateifehler{in_anfuehrung(datei) + " kann nicht geschrieben werden: " + grund(ENOMEM)};
  }
}

std::optional<Dateifehler> bytes_schreiben(const std::filesystem::path& datei, std::string_view inhalt) {
  try {
    return schreiben(datei, inhalt);
  } catch (const std::bad_alloc&) {
    return Dateifehler{in_anfuehrung(datei) + " kann nicht geschrieben werden: " + grund(ENOMEM)};
  }
}

std::string_view feld_lesen(std::string_view zeile) {
  const auto anfang = zeile.find_first_not_of(' ');
  if (anfang == std::string_view::npos) return {};
  zeile.remove_prefix(anfang);
  if (zeile.front() == '"') {
    zeile.remove_prefix(1);
    return zeile.substr(0, zeile.rfind('"'));
  }
  return zeile.substr(0, zeile.find(','));
}

std::optional<long> zahl_lesen(std::string_view feld) {
  const auto anfang = feld.find_first_not_of(' ');
  if (anfang == std::string_view::npos) return std::nullopt;
  const auto ende = feld.find_last_not_of(' ');
  feld = feld.substr(anfang, ende - anfang + 1);
  long wert = 0;
  const auto [rest, ec] = std::from_chars(feld.data(), feld.data() + feld.size(), wert);
  if (ec != std::errc() || rest != feld.data() + feld.size()) return std::nullopt;
  return wert;
}

}  // namespace kw
