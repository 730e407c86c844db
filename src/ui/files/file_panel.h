#pragma once
// One file panel of the main window: "speichern" (0) or "laden" (1), with its drive, directory and file choosers,
// the name field, the full path and its buttons. It shows the core's panel state and reports what the player chose.

#include <QGroupBox>
#include <filesystem>

#include "state/panel_state.h"

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QSortFilterProxyModel;
class QTreeView;

namespace kw::ui {

class DateiPanel : public QGroupBox {
  Q_OBJECT
 public:
  DateiPanel(int i, QWidget* eltern);

  // Shows the state of the panel; the choosers follow its directory.
  void zeigen(const Dateipanel& p);

 signals:
  void verzeichnis_gewaehlt(const QString& pfad);
  void datei_geklickt(const QString& name);
  void datei_doppelgeklickt(const QString& name);
  void name_geaendert(const QString& name);
  void ausfuehren();  // "&speichern" or "&laden"
  void abbrechen();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void laufwerke_fuellen();
  void markieren(const std::filesystem::path& komplett);

  QComboBox* drive_;
  QTreeView* dir_;
  QListView* file_;
  QFileSystemModel* verzeichnisse_;
  QFileSystemModel* dateien_;
  QSortFilterProxyModel* spiele_;  // the files without the program's own
  QLineEdit* datei_;
  QLabel* file_komplett_;
  QString gezeigtes_verzeichnis_;
};

// A path as Qt shows it, and back.
QString qpfad(const std::filesystem::path& p);
std::filesystem::path fspfad(const QString& p);

}  // namespace kw::ui
