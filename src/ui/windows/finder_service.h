#pragma once
// What the move finder needs while the program runs: the vocabulary of the active word lists, built on a worker
// thread so the window stays usable (the cache in the Spiele directory makes later starts quick), the further lists
// the player added, how many proposals are shown and in which order, and the leave values they are ranked by. The
// vocabulary in use stays until a new one is ready; when a list changes on disk (the player saved
// mein_wörterbuch.txt) or in the options, it is built again.

#include <QObject>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "equity/leave_values.h"
#include "files/proposal_settings.h"
#include "finder/vocabulary.h"
#include "finder/word_sources.h"

class QFileSystemWatcher;
class QTimer;

namespace kw::ui {

class FinderDienst : public QObject {
  Q_OBJECT
 public:
  explicit FinderDienst(QObject* eltern = nullptr);
  // Stops a build that is still running. Closing the program waits for it only briefly: a build that does not end
  // at once (writing the cache, say) is left to finish or to end with the process, and nothing of it reaches this
  // object any more.
  ~FinderDienst() override;

  // Reads wortlisten.txt, wortquellen.txt and vorschlaege.ini in `spiele` (empty: no files) and the leave values,
  // and starts building the vocabulary. Without a system list (an empty path) no installed source is read either:
  // the lists alone count.
  void starten(const std::filesystem::path& spiele, const std::filesystem::path& systemliste = finder::kSystemliste,
               const finder::Paketorte& orte = {},
               const std::filesystem::path& restwerte = equity::restwerte_datei_finden());

  // The vocabulary in use; nullptr until the first build is done.
  std::shared_ptr<const finder::Wortschatz> wortschatz() const { return wortschatz_; }
  bool baut() const { return bau_ != nullptr; }
  int fortschritt() const { return fortschritt_; }  // 0..100 while building

  const std::vector<finder::Wortquelle>& quellen() const { return quellen_; }
  // What the vocabulary is built from: the lists and, unless started without a system list, the installed sources.
  const finder::Wortschatzplan& plan() const { return plan_; }
  const finder::Quellenwahl& wahl() const { return plan_.wahl; }
  // The sources, the filter and the generated forms chosen in the options: kept in wortquellen.txt and built into
  // the vocabulary. A German message when the file could not be written; the choice holds for this run all the same.
  std::optional<std::string> wahl_setzen(const finder::Quellenwahl& wahl);
  const std::vector<std::filesystem::path>& weitere() const { return weitere_; }
  // Notes for the player (German, each naming its file): the settings files, unreadable lists, the cache.
  std::vector<std::string> meldungen() const;

  // The further lists chosen in the options: kept in wortlisten.txt and built into the vocabulary. A German message
  // when the file could not be written; the lists are used in this run all the same.
  std::optional<std::string> weitere_setzen(std::vector<std::filesystem::path> weitere);

  // The program's leave values; nullptr when they are missing or damaged, and then one German sentence that says
  // so and that the proposals go by points.
  std::shared_ptr<const equity::Restwerte> restwerte() const { return restwerte_; }
  const std::string& restwerte_meldung() const { return restwerte_meldung_; }

  int anzahl() const { return einstellung_.anzahl; }
  bool jedes_wort_einmal() const { return einstellung_.jedes_wort_einmal; }
  // Ordered by points rather than by equity.
  bool nach_punkten() const { return einstellung_.nach_punkten; }
  // Kept in vorschlaege.ini; a German message when it could not be written (the setting holds for this run).
  std::optional<std::string> nach_punkten_setzen(bool nach_punkten);
  std::optional<std::string> anzahl_setzen(int anzahl);
  std::optional<std::string> jedes_wort_einmal_setzen(bool an);

 signals:
  // Progress, a finished build, a changed setting.
  void geaendert();
  // A new vocabulary is in use.
  void wortschatz_neu();

 private:
  struct Stempel {
    bool da = false;
    std::uintmax_t groesse = 0;
    std::filesystem::file_time_type zeit{};
    bool operator==(const Stempel&) const = default;
  };

  std::optional<std::string> einstellung_speichern();
  // What a build's worker thread shares with the service; it outlives the service when the worker is left behind.
  struct Bau;

  void quellen_bestimmen();
  void bauen();
  void fertig(finder::Bereitstellung b);
  std::vector<Stempel> stempel() const;
  void beobachten();
  void nachsehen();

  std::filesystem::path spiele_;
  std::filesystem::path systemliste_;
  std::vector<std::filesystem::path> weitere_;
  std::vector<finder::Wortquelle> quellen_;
  finder::Wortschatzplan plan_;
  finder::Paketorte orte_;  // where the installed sources lie
  std::vector<std::string> einstellungs_hinweise_;
  Vorschlagseinstellung einstellung_;  // its notes count until a setting is changed
  std::string bau_meldung_;  // the cache could not be written, or the build failed
  std::shared_ptr<const equity::Restwerte> restwerte_;
  std::string restwerte_meldung_;

  std::shared_ptr<const finder::Wortschatz> wortschatz_;
  std::vector<Stempel> gebaut_aus_;  // the lists as they were when the latest build started
  std::shared_ptr<Bau> bau_;  // the running build; nullptr when none runs
  std::thread faden_;
  bool nochmal_ = false;  // the lists changed while a build was running
  int fortschritt_ = 0;

  QFileSystemWatcher* waechter_;
  QTimer* nachsehen_;  // a save may touch a file several times: look once it is done
};

}  // namespace kw::ui
