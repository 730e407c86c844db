#include "files/file_panel.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStorageInfo>
#include <QTreeView>

#include "board/texts.h"
#include "files/file_panels.h"

namespace kw::ui {
namespace {

// The file list shows the games: the program's own files beside them are never a place for a game.
class OhneEigeneDateien : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

 protected:
  bool filterAcceptsRow(int zeile, const QModelIndex& eltern) const override {
    const auto* quelle = static_cast<const QFileSystemModel*>(sourceModel());
    const QModelIndex k = quelle->index(zeile, 0, eltern);
    return quelle->isDir(k) || !eigene_datei(nach_utf8(quelle->fileName(k)));
  }
};

}  // namespace

// Through Qt's own file-name codec, which takes every byte sequence (std::filesystem throws on a name that is no
// UTF-8), and back the same way, so a path from a file dialog opens the file the dialog showed.
QString qpfad(const std::filesystem::path& p) {
  return QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(p.native())));
}

std::filesystem::path fspfad(const QString& p) {
  return std::filesystem::path(QFile::encodeName(QDir::fromNativeSeparators(p)).toStdString());
}

DateiPanel::DateiPanel(int i, QWidget* eltern)
    : QGroupBox(i == kSpeicherpanel ? QStringLiteral("speichern") : QStringLiteral("laden"), eltern) {
  const auto name = [i](const char* n) { return QStringLiteral("%1(%2)").arg(QString::fromLatin1(n)).arg(i); };
  setObjectName(name("laden_speichern"));

  drive_ = new QComboBox(this);
  drive_->setObjectName(name("Drive"));
  verzeichnisse_ = new QFileSystemModel(this);
  verzeichnisse_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  verzeichnisse_->setRootPath(QDir::rootPath());
  dir_ = new QTreeView(this);
  dir_->setObjectName(name("Dir"));
  dir_->setModel(verzeichnisse_);
  for (int k = 1; k < verzeichnisse_->columnCount(); ++k) dir_->hideColumn(k);
  dir_->header()->hide();
  dateien_ = new QFileSystemModel(this);
  dateien_->setFilter(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
  spiele_ = new OhneEigeneDateien(this);
  spiele_->setSourceModel(dateien_);
  file_ = new QListView(this);
  file_->setObjectName(name("File"));
  file_->setModel(spiele_);
  auto* dat = new QLabel(QStringLiteral("Datei:"), this);
  dat->setObjectName(name("dat"));
  datei_ = new QLineEdit(this);
  datei_->setObjectName(name("Datei"));
  file_komplett_ = new QLabel(this);
  file_komplett_->setObjectName(name("file_komplett"));
  file_komplett_->setWordWrap(true);
  file_komplett_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* knopf = new QPushButton(i == kSpeicherpanel ? QStringLiteral("&speichern") : QStringLiteral("&laden"), this);
  knopf->setObjectName(i == kSpeicherpanel ? QStringLiteral("speichern") : QStringLiteral("laden"));
  auto* abbruch = new QPushButton(i == kSpeicherpanel ? QStringLiteral("&Abbruch") : QStringLiteral("Abbruch"), this);
  abbruch->setObjectName(name("Abbruch"));

  auto* gitter = new QGridLayout(this);
  gitter->addWidget(drive_, 0, 0);
  gitter->addWidget(dir_, 1, 0);
  gitter->addWidget(file_, 0, 1, 2, 1);
  gitter->addWidget(dat, 2, 0);
  gitter->addWidget(datei_, 2, 1);
  gitter->addWidget(file_komplett_, 3, 0, 1, 2);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch(1);
  knoepfe->addWidget(knopf);
  knoepfe->addWidget(abbruch);
  gitter->addLayout(knoepfe, 4, 0, 1, 2);
  // The panel lies over other controls: its caption sits inside its own frame.
  setStyleSheet(QStringLiteral("QGroupBox { margin-top: 0; padding-top: 1.5em; border: 2px solid rgb(190, 215, 190); }"
                               "QGroupBox::title { subcontrol-origin: padding; left: 8px; top: 3px; }"));
  resize(520, 380);

  laufwerke_fuellen();
  connect(drive_, &QComboBox::activated, this, [this](int k) {
    const QString wurzel = drive_->itemData(k).toString();
    if (QDir(wurzel).isReadable()) emit verzeichnis_gewaehlt(wurzel);  // a drive that is not ready is ignored
  });
  connect(dir_, &QTreeView::clicked, this,
          [this](const QModelIndex& k) { emit verzeichnis_gewaehlt(verzeichnisse_->filePath(k)); });
  connect(file_, &QListView::clicked, this,
          [this](const QModelIndex& k) { emit datei_geklickt(dateien_->fileName(spiele_->mapToSource(k))); });
  connect(file_, &QListView::doubleClicked, this,
          [this](const QModelIndex& k) { emit datei_doppelgeklickt(dateien_->fileName(spiele_->mapToSource(k))); });
  connect(datei_, &QLineEdit::textEdited, this, &DateiPanel::name_geaendert);
  connect(datei_, &QLineEdit::returnPressed, this, &DateiPanel::ausfuehren);
  connect(knopf, &QPushButton::clicked, this, &DateiPanel::ausfuehren);
  connect(abbruch, &QPushButton::clicked, this, &DateiPanel::abbrechen);
}

void DateiPanel::keyPressEvent(QKeyEvent* e) {
  // The name field's Enter has run the panel's button; it must not go on to the board, whose Enter would take the
  // loaded game's trial into the result list.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    e->accept();
    return;
  }
  QGroupBox::keyPressEvent(e);
}

void DateiPanel::laufwerke_fuellen() {
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
    if (!v.isValid() || !v.isReady()) continue;
    const QString wurzel = v.rootPath();
    const QString anzeige = v.displayName() == wurzel ? wurzel : QStringLiteral("%1  [%2]").arg(wurzel, v.displayName());
    drive_->addItem(QDir::toNativeSeparators(anzeige), wurzel);
  }
}

void DateiPanel::zeigen(const Dateipanel& p) {
  setVisible(p.sichtbar);
  if (p.sichtbar) raise();
  const QString verzeichnis = QDir::fromNativeSeparators(qpfad(p.Dir));
  if (verzeichnis != gezeigtes_verzeichnis_) {
    gezeigtes_verzeichnis_ = verzeichnis;
    const QModelIndex i = verzeichnisse_->index(verzeichnis);
    for (QModelIndex e = i.parent(); e.isValid(); e = e.parent()) dir_->expand(e);
    dir_->setCurrentIndex(i);
    dir_->scrollTo(i);
    file_->setRootIndex(spiele_->mapFromSource(dateien_->setRootPath(verzeichnis)));
    // The drive of the directory: the longest mount point it lies under.
    int beste = -1;
    qsizetype laenge = -1;
    for (int k = 0; k < drive_->count(); ++k) {
      const QString wurzel = drive_->itemData(k).toString();
      if (verzeichnis.startsWith(wurzel) && wurzel.size() > laenge) {
        beste = k;
        laenge = wurzel.size();
      }
    }
    const QSignalBlocker still(drive_);
    drive_->setCurrentIndex(beste);
  }
  const QString name = aus_utf8(p.Datei);
  if (datei_->text() != name) {
    const QSignalBlocker still(datei_);
    datei_->setText(name);
  }
  file_komplett_->setText(qpfad(p.file_komplett));
  markieren(p.file_komplett);
}

void DateiPanel::markieren(const std::filesystem::path& komplett) {
  // The file list highlights the file the panel's button would use, or nothing: never another one.
  const QFileInfo datei(qpfad(komplett));
  QModelIndex k;
  if (!komplett.empty() && QDir::cleanPath(datei.absolutePath()) == QDir::cleanPath(gezeigtes_verzeichnis_)) {
    k = spiele_->mapFromSource(dateien_->index(datei.absoluteFilePath()));
  }
  if (k == file_->currentIndex() && (k.isValid() == file_->selectionModel()->isSelected(k))) return;
  if (k.isValid()) {
    file_->selectionModel()->setCurrentIndex(k, QItemSelectionModel::ClearAndSelect);
  } else {
    file_->selectionModel()->clear();
  }
}

}  // namespace kw::ui
