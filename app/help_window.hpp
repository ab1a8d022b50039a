// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The help: what each switch does, the keys, how the numerals read, and
// what Velkaro is, in the window's language.
#pragma once

#include <QDialog>
#include <QString>

namespace velkaro {

// The two addresses the About part names, as the settings file gives them.
struct HelpAddresses {
  QString web;
  QString mail;
};

// The help as HTML; the addresses are escaped, since they come from the settings file.
QString HelpText(const HelpAddresses& addresses);

// A small window showing HelpText; Esc or Close closes it.
class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  HelpWindow(const HelpAddresses& addresses, QWidget* parent);
};

}  // namespace velkaro
