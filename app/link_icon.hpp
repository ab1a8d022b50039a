// The program's icons: the application icon, and a small clickable link
// icon with a hint and a hand cursor that Enter or Space opens when it has the focus.
#pragma once

#include <QIcon>
#include <QLabel>

namespace velkaro {

// The application icon at every size the program embeds.
QIcon ApplicationIcon();

class LinkIcon : public QLabel {
  Q_OBJECT

 public:
  // `iconPath` names the 1x PNG; its 2x version beside it ("name@2x.png")
  // is shown at a device pixel ratio of 2 or more.
  LinkIcon(const QString& iconPath, const QString& hint, QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace velkaro
