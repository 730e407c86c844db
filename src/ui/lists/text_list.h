#pragma once
// A list box that shows a list of the core's Windows-1252 lines and is rebuilt only when the lines changed.

#include <QListWidget>
#include <string>
#include <vector>

namespace kw::ui {

class Textliste : public QListWidget {
  Q_OBJECT
 public:
  using QListWidget::QListWidget;
  // Shows the lines (unchanged lines are not touched) and selects `auswahl` (-1: none).
  void zeigen(const std::vector<std::string>& zeilen, int auswahl = -1);

 signals:
  // Mouse pressed: the line under the pointer (-1 for none) and the button.
  void gedrueckt(int zeile, Qt::MouseButton taste, QPoint wo);

 protected:
  void mousePressEvent(QMouseEvent* e) override;

 private:
  std::vector<std::string> gezeigt_;
};

}  // namespace kw::ui
