#include "files/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <new>
#include <system_error>
#include <utility>

namespace kw {

std::string fehlergrund(int fehler) {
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
    case ELOOP: return "Der Pfad hat zu viele symbolische Verknüpfungen (wohl eine Schleife).";
    case EFBIG: return "Die Datei wäre größer, als das System erlaubt.";
    case EIO: return "Ein-/Ausgabefehler des Datenträgers.";
    case EMFILE:
    case ENFILE: return "Zu viele offene Dateien.";
    case ENXIO:
    case ENODEV: return "Das Gerät gibt es nicht.";
    case EBUSY:
    case ETXTBSY: return "Die Datei ist gerade belegt.";
    case EOVERFLOW: return "Die Datei ist zu groß.";
    case EAGAIN: return "Die Datei ist vorübergehend nicht verfügbar.";
    case ESTALE: return "Die Netzwerkfreigabe ist nicht mehr verfügbar.";
    default: return "Ein-/Ausgabefehler (" + std::to_string(fehler) + ").";
  }
}

namespace {

std::string in_anfuehrung(const std::filesystem::path& datei) { return "„" + anzeigename(datei) + "“"; }

Dateifehler lesefehler(const std::filesystem::path& datei, int nr) {
  return {in_anfuehrung(datei) + " kann nicht gelesen werden: " + fehlergrund(nr)};
}

// "4 KB", "64 MB": a limit as a player reads it.
std::string groesse_text(std::uintmax_t bytes) {
  if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MB";
  if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KB";
  return std::to_string(bytes) + " Bytes";
}

Dateifehler zu_gross(const std::filesystem::path& datei, std::uintmax_t hoechstens_bytes) {
  return {in_anfuehrung(datei) + " ist zu groß (mehr als " + groesse_text(hoechstens_bytes) + " oder mehr als " + std::to_string(kHoechstensZeilen) +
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
  std::size_t anzahl = 0;
  for (std::size_t anfang = 0; anfang < inhalt.size(); anfang = zeilenende(inhalt, anfang).naechste) ++anzahl;
  if (anzahl >= kHoechstensZeilen) return zu_gross(datei, hoechstens_bytes);

  std::vector<std::string> zeilen;
  zeilen.reserve(anzahl);
  for (std::size_t anfang = 0; anfang < inhalt.size();) {
    const auto [ende, naechste] = zeilenende(inhalt, anfang);
    zeilen.emplace_back(inhalt, anfang, ende - anfang);
    anfang = naechste;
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

// Follows the symbolic links the path ends in, also to a file that does not exist yet, so that saving through a
// link writes the file it names and the link stays. 0, or the error number.
int verknuepfungen_folgen(std::filesystem::path& ziel) {
  // The limit of the system itself; beyond it a link chain is taken for a loop.
  constexpr int kHoechstensVerknuepfungen = 40;
  for (int tiefe = 0;; ++tiefe) {
    struct stat info {};
    // Any other trouble with the path shows when the file itself is looked at.
    if (::lstat(ziel.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return 0;
    if (tiefe == kHoechstensVerknuepfungen) return ELOOP;
    std::error_code ec;
    const auto naechstes = std::filesystem::read_symlink(ziel, ec);
    if (ec) return ec.value();
    ziel = naechstes.is_absolute() ? naechstes : ziel.parent_path() / naechstes;
  }
}

bool ist_zufallszeichen(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A save killed between writing and renaming leaves its temporary file ".NAME.XXXXXX" behind, as large as the
// file. The next save of the same file removes such files once they are too old to belong to a save still running.
void reste_entfernen(const std::filesystem::path& verzeichnis, const std::string& name) {
  constexpr std::time_t kAlterSekunden = 60;
  const std::string vorsilbe = "." + name + ".";
  std::error_code ec;
  for (std::filesystem::directory_iterator it(verzeichnis, ec), ende; !ec && it != ende; it.increment(ec)) {
    const std::string n = it->path().filename().string();
    if (n.size() != vorsilbe.size() + 6 || !n.starts_with(vorsilbe)) continue;
    if (!std::all_of(n.end() - 6, n.end(), ist_zufallszeichen)) continue;
    struct stat info {};
    if (::lstat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (std::time(nullptr) - info.st_mtime < kAlterSekunden) continue;
    ::unlink(it->path().c_str());
  }
}

std::optional<Dateifehler> schreiben(const std::filesystem::path& datei, std::string_view inhalt,
                                     Verknuepfung verknuepfung = Verknuepfung::folgen) {
  auto fehler = [&](int nr) {
    return Dateifehler{in_anfuehrung(datei) + " kann nicht geschrieben werden: " + fehlergrund(nr)};
  };

  std::filesystem::path ziel = datei;
  if (verknuepfung == Verknuepfung::folgen) {
    if (const int nr = verknuepfungen_folgen(ziel)) return fehler(nr);
  }

  mode_t modus = 0;
  struct stat alt {};
  // A link to be replaced counts as no file: the new one gets the mode of a new file and the rename takes the
  // link's place, leaving whatever it named untouched.
  const bool folgen = verknuepfung == Verknuepfung::folgen;
  bool vorhanden = (folgen ? ::stat(ziel.c_str(), &alt) : ::lstat(ziel.c_str(), &alt)) == 0;
  if (vorhanden && S_ISLNK(alt.st_mode)) {
    vorhanden = false;
    alt = {};
    errno = ENOENT;
  }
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
  reste_entfernen(verzeichnis, ziel.filename().string());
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

// The length of the UTF-8 character at text[i] and its code point; length 0 where the bytes are no valid UTF-8
// (a stray continuation byte, a cut sequence, an overlong form, a surrogate or a code point beyond U+10FFFF).
std::pair<std::size_t, char32_t> utf8_zeichen(std::string_view text, std::size_t i) {
  const auto b = static_cast<unsigned char>(text[i]);
  if (b < 0x80) return {1, b};
  const std::size_t laenge = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
  if (laenge == 0 || i + laenge > text.size()) return {0, 0};
  char32_t zeichen = b & (0x7F >> laenge);
  for (std::size_t k = 1; k < laenge; ++k) {
    const auto f = static_cast<unsigned char>(text[i + k]);
    if ((f & 0xC0) != 0x80) return {0, 0};
    zeichen = (zeichen << 6) | (f & 0x3F);
  }
  constexpr char32_t kKleinstes[] = {0, 0, 0x80, 0x800, 0x10000};
  if (zeichen < kKleinstes[laenge] || zeichen > 0x10FFFF || (zeichen >= 0xD800 && zeichen <= 0xDFFF)) return {0, 0};
  return {laenge, zeichen};
}

}  // namespace

std::string sichtbar(std::string_view text) {
  // A message must stay one line of valid UTF-8 whatever bytes it quotes.
  std::string aus;
  aus.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto [laenge, zeichen] = utf8_zeichen(text, i);
    if (laenge == 0) {
      aus += "\xEF\xBF\xBD";  // U+FFFD, the replacement character
      ++i;
      continue;
    }
    if (zeichen < 0x20 || (zeichen >= 0x7F && zeichen < 0xA0)) {
      constexpr char kHex[] = "0123456789ABCDEF";
      switch (zeichen) {
        case '\n': aus += "\\n"; break;
        case '\r': aus += "\\r"; break;
        case '\t': aus += "\\t"; break;
        default: aus += {'\\', 'x', kHex[zeichen >> 4], kHex[zeichen & 0xF]};
      }
    } else {
      aus.append(text, i, laenge);
    }
    i += laenge;
  }
  return aus;
}

// A name may hold any byte but "/" and NUL.
std::string anzeigename(const std::filesystem::path& datei) { return sichtbar(datei.native()); }

Zeilenende zeilenende(std::string_view text, std::size_t anfang) {
  const auto ende = text.find_first_of("\r\n", anfang);
  if (ende == std::string_view::npos) return {text.size(), text.size()};
  const bool crlf = text[ende] == '\r' && ende + 1 < text.size() && text[ende + 1] == '\n';
  return {ende, ende + (crlf ? 2 : 1)};
}

std::optional<std::variant<std::vector<std::string>, Dateifehler>> zeilen_lesen_falls_da(
    const std::filesystem::path& datei, std::uintmax_t hoechstens_bytes) {
  std::error_code ec;
  // When even asking fails, reading says why.
  if (!std::filesystem::exists(datei, ec) && !ec) return std::nullopt;
  return zeilen_lesen(datei, hoechstens_bytes);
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
    return Dateifehler{in_anfuehrung(datei) + " kann nicht geschrieben werden: " + fehlergrund(ENOMEM)};
  }
}

std::optional<Dateifehler> bytes_schreiben(const std::filesystem::path& datei, std::string_view inhalt,
                                           Verknuepfung verknuepfung) {
  try {
    return schreiben(datei, inhalt, verknuepfung);
  } catch (const std::bad_alloc&) {
    return Dateifehler{in_anfuehrung(datei) + " kann nicht geschrieben werden: " + fehlergrund(ENOMEM)};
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

std::string_view ohne_rand(std::string_view zeile) {
  const auto anfang = zeile.find_first_not_of(" \t");
  if (anfang == std::string_view::npos) return {};
  return zeile.substr(anfang, zeile.find_last_not_of(" \t") - anfang + 1);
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
