// A small clickable icon with a hint and a hand cursor.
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
};

}  // namespace velkaro
