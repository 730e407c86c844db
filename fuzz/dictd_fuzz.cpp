// Any bytes as a dictd dictionary, the index before the first NUL byte and the dictionary's data after it: read as
// they are (plain text, or damaged gzip where they start like it), then compressed with zlib as dictzip writes it,
// then with an index that points at every line, so that the headword lines behind the decompressor are reached
// too. Reading must not crash or throw, every headword handed on must be one word of UTF-8 without a comma, and a
// damaged file must be named.

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "source_checks.h"
#include "sources/dictd_reader.h"

namespace {

std::string gzip(const std::uint8_t* daten, std::size_t groesse) {
  z_stream z{};
  // 15 + 16: a gzip header and trailer around the deflate data.
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    kw::fuzz::verletzt("zlib lässt sich nicht vorbereiten.");
  }
  std::string aus(deflateBound(&z, static_cast<uLong>(groesse)) + 32, '\0');
  z.next_in = const_cast<Bytef*>(daten);
  z.avail_in = static_cast<uInt>(groesse);
  z.next_out = reinterpret_cast<Bytef*>(aus.data());
  z.avail_out = static_cast<uInt>(aus.size());
  if (deflate(&z, Z_FINISH) != Z_STREAM_END) kw::fuzz::verletzt("zlib packt nicht alles.");
  aus.resize(z.total_out);
  deflateEnd(&z);
  return aus;
}

std::string basis64(std::size_t n) {
  static constexpr char kZiffern[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string s;
  do {
    s.insert(s.begin(), kZiffern[n % 64]);
    n /= 64;
  } while (n > 0);
  return s;
}

// An index naming every line of the text as an entry.
std::string index_jeder_zeile(std::string_view text) {
  std::string index;
  for (std::size_t anfang = 0; anfang < text.size();) {
    const auto ende = std::min(text.find('\n', anfang), text.size());
    index += "w\t" + basis64(anfang) + "\t" + basis64(ende - anfang) + "\n";
    anfang = ende + 1;
  }
  return index;
}

void lesen_und_pruefen(const std::filesystem::path& dict, const std::filesystem::path& index) {
  std::size_t uebergeben = 0;
  try {
    const auto b = kw::sources::dictd_lesen(dict, [&](const kw::sources::Eintrag& e) {
      kw::fuzz::eintrag_pruefen(e);
      if (e.wort.find(',') != std::string::npos) kw::fuzz::verletzt("Ein Kopfwort mit Komma: " + e.wort);
      ++uebergeben;
    });
    kw::fuzz::bericht_pruefen(b, uebergeben, {dict, index});
  } catch (const std::exception& e) {
    kw::fuzz::verletzt(std::string("Ausnahme statt Meldung: ") + e.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static const kw::fuzz::Arbeitsordner ordner;
  const auto dict = ordner.pfad("freedict-deu-xyz.dict.dz");
  const auto index = ordner.pfad("freedict-deu-xyz.index");
  const auto* ende = daten + groesse;
  const auto* trenner = std::find(daten, ende, std::uint8_t{0});
  const auto* text = trenner == ende ? ende : trenner + 1;
  const auto text_groesse = static_cast<std::size_t>(ende - text);

  kw::fuzz::Arbeitsordner::schreiben(index, daten, static_cast<std::size_t>(trenner - daten));
  kw::fuzz::Arbeitsordner::schreiben(dict, text, text_groesse);
  lesen_und_pruefen(dict, index);

  const auto gepackt = gzip(text, text_groesse);
  kw::fuzz::Arbeitsordner::schreiben(dict, reinterpret_cast<const std::uint8_t*>(gepackt.data()), gepackt.size());
  lesen_und_pruefen(dict, index);

  const auto jede = index_jeder_zeile({reinterpret_cast<const char*>(text), text_groesse});
  kw::fuzz::Arbeitsordner::schreiben(index, reinterpret_cast<const std::uint8_t*>(jede.data()), jede.size());
  lesen_und_pruefen(dict, index);
  return 0;
}
