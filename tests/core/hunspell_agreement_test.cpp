// The expander against the hunspell library's own check: every form it gives must be a word the library accepts,
// on the small fixtures and on a large random sample of the German dictionary.

#include <gtest/gtest.h>
#include <hunspell.hxx>

#include <random>

#include "engine/cp1252.h"
#include "hunspell_fixtures.h"
#include "sources/hunspell_reader.h"
#include "temp_dir.h"

namespace kw::sources {
namespace {

// The library takes words in the dictionary's own encoding.
std::string latin1(const std::string& utf8) {
  std::string aus;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = cp1252::utf8_zeichen(utf8, i);
    aus += c && *c < 0x100 ? static_cast<char>(*c) : '?';
    if (!c) ++i;
  }
  return aus;
}

class HunspellBibliothek : public test::MitVerzeichnis {};

TEST_F(HunspellBibliothek, NimmtJedeFormDerBeispieleAn) {
  for (const auto& f : test::hunspell_faelle()) {
    SCOPED_TRACE(f.name);
    schreibe(pfad("t.aff"), f.aff);
    schreibe(pfad("t.dic"), f.dic);
    Hunspell h(pfad("t.aff").c_str(), pfad("t.dic").c_str());
    const bool utf8 = f.aff.starts_with("SET UTF-8");
    for (const auto& form : f.formen) EXPECT_TRUE(h.spell(utf8 ? form : latin1(form))) << form;
  }
}

TEST(HunspellFrami, ZufaelligeFormenNimmtDieBibliothekAn) {
  if (!std::filesystem::exists(kHunspellAff) || !std::filesystem::exists(kHunspellDic)) {
    GTEST_SKIP() << "Paket hunspell-de-de-frami nicht installiert";
  }
  // A fixed sample of every form, drawn as they stream past.
  constexpr std::size_t kStichprobe = 20'000;
  std::mt19937_64 zufall(20'261'213);
  std::vector<std::string> stichprobe;
  std::size_t gesehen = 0;
  const auto b = hunspell_lesen(kHunspellAff, kHunspellDic, [&](const Eintrag& e) {
    ++gesehen;
    if (stichprobe.size() < kStichprobe) {
      stichprobe.push_back(e.wort);
    } else if (const auto k = zufall() % gesehen; k < kStichprobe) {
      stichprobe[k] = e.wort;
    }
  });
  // The dictionary's few stems with a blank before the slash are passed over and named.
  ASSERT_TRUE(b.gelesen) << b.meldung;
  ASSERT_EQ(stichprobe.size(), kStichprobe);

  Hunspell h(kHunspellAff.c_str(), kHunspellDic.c_str());
  std::vector<std::string> abgelehnt;
  for (const auto& w : stichprobe) {
    if (!h.spell(latin1(w))) abgelehnt.push_back(w);
  }
  EXPECT_TRUE(abgelehnt.empty()) << abgelehnt.size() << " abgelehnt, zuerst " << abgelehnt.front();
}

}  // namespace
}  // namespace kw::sources
