/*
 * Builds the Info window as one column: a word-wrapped label per info_texte entry (named Label1,
 * Label2 and so on), a label saying where the player's files lie, the program picture and a
 * "Schließen" button. The picture, the button and Esc all close the window.
 */
#include "windows/info_window.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "board/tile_painting.h"
#include "board/texts.h"
#include "files/help_text.h"

namespace kw::ui {
namespace {

// The picture: a click on it closes its window.
class Bild : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    // The release must fall inside the picture, so a press dragged off it before letting go closes
    // nothing, as with a button.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) window()->close();
  }
};

}  // namespace

InfoFenster::InfoFenster(const std::filesystem::path& spiele, QWidget* eltern) : QWidget(eltern, Qt::Window) {
  setObjectName(QStringLiteral("info"));
  setWindowTitle(QStringLiteral("Info"));
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QStringLiteral("QWidget#info, QWidget#info QLabel { background: rgb(51, 102, 51); color: white; }"));

  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(16, 16, 16, 16);
  spalte->setSpacing(10);
  int nr = 1;
  for (const auto& text : info_texte()) {
    auto* l = new QLabel(aus_utf8(text), this);
    l->setObjectName(QStringLiteral("Label%1").arg(nr++));
    l->setWordWrap(true);
    spalte->addWidget(l);
  }
  auto* ablage = new QLabel(aus_utf8(ablage_text(spiele)), this);
  ablage->setObjectName(QStringLiteral("Ablage"));
  ablage->setWordWrap(true);
  // Making the storage text mouse-selectable lets the player copy the path.
  ablage->setTextInteractionFlags(Qt::TextSelectableByMouse);
  spalte->addWidget(ablage);
  auto* bild = new Bild(this);
  bild->setObjectName(QStringLiteral("Image1"));
  bild->setPixmap(programmbild(128));
  bild->setAlignment(Qt::AlignCenter);
  bild->setCursor(Qt::PointingHandCursor);
  bild->setToolTip(QStringLiteral("Klick schließt das Fenster"));
  spalte->addWidget(bild);
  auto* schliessen = new QPushButton(QStringLiteral("Schließen"), this);
  schliessen->setObjectName(QStringLiteral("Schliessen"));
  schliessen->setDefault(true);
  connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(schliessen);
  spalte->addLayout(knoepfe);
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
  // At a fixed width the labels wrap to it, and the layout then sets the window's height.
  setFixedWidth(420);
}

void InfoFenster::oeffnen() {
  show();
  raise();
  activateWindow();
}

}  // namespace kw::ui
