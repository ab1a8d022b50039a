// A small clickable icon with a hint and a hand cursor; Enter or Space
// opens it when it has the focus.
#pragma once

#include <QLabel>

namespace velkaro {

class LinkIcon : public QLabel {
  Q_OBJECT

 public:
  LinkIcon(const QString& iconPath, const QString& hint, QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace velkaro
