// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/help_window.hpp"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QStringList>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/numerals_option_items.hpp"
#include "app/window_captions.hpp"
#include "words/switches.hpp"

namespace velkaro {
namespace {

// A caption in the window's language, as its check box or button shows it.
QString Caption(const char* caption) { return QCoreApplication::translate("velkaro::MainWindow", caption); }

// "Alt+S" for a caption that underlines S, in the names the desktop gives keys.
QString AltKey(const QString& caption) {
  // The letter after '&' becomes a key with Alt added, and NativeText names it as the desktop
  // names keys, such as "Alt+C" for "&Copy".
  return QKeySequence(QKeySequence::mnemonic(caption)[0].key() | Qt::AltModifier).toString(QKeySequence::NativeText);
}

QString Row(const QString& key, const QString& what) {
  // Each help row is a two-cell table row: the key in bold, padded off from what it does.
  return QStringLiteral("<tr><td style='padding-right:12px'><b>%1</b></td><td>%2</td></tr>").arg(key, what);
}

// Drops every '&', so "&Copy" reads "Copy".
QString Plain(QString caption) { return caption.remove('&'); }

}  // namespace

// Builds one HTML page: tables of the switches and keys, then paragraphs on the numerals, the
// words' sources, the Dates window and the program. Every sentence goes through translation, so
// the page follows the language loaded.
QString HelpText(const HelpAddresses& addresses) {
  // Captions and hints are translated in the MainWindow context, so the help names each switch
  // exactly as its check box does.
  QString switches;
  for (const SwitchRow& row : kSwitches) {
    const QString caption = Caption(row.caption);
    switches += Row(AltKey(caption), Plain(caption) + " — " + Caption(row.hint));
  }
  const QString diacritics = Caption(captions::kDiacritics);
  // The diacritics and late switches are not rows of kSwitches, so they are added by hand in the
  // same form.
  switches += Row(AltKey(diacritics), Plain(diacritics) + " — " + Caption(captions::kDiacriticsHint));
  const QString late = Caption(captions::kLate);
  switches += Row(AltKey(late), Plain(late) + " — " + Caption(captions::kLateHint));

  // The access keys are derived from the translated captions, so a translation that underlines
  // another letter changes the help along with the window.
  const QString keys =
      Row(AltKey(Caption(captions::kQuenya)) + ", " + HelpWindow::tr("Enter"), HelpWindow::tr("spell the number")) +
      Row(AltKey(Caption(captions::kCopy)), HelpWindow::tr("copy the words")) +
      Row(AltKey(Caption(captions::kOutputBase)), HelpWindow::tr("switch the output base between 10 and 12")) +
      Row(AltKey(Caption(captions::kNumber)), HelpWindow::tr("read the typed words back into a number")) +
      Row(QKeySequence(Qt::CTRL | Qt::Key_Z).toString(QKeySequence::NativeText),
          HelpWindow::tr("in the number field: bring back what was typed before it was rewritten")) +
      Row(HelpWindow::tr("Menu, Shift+F10"), HelpWindow::tr("on the numerals: copy or save them")) +
      Row(captions::kDatesKey.toString(QKeySequence::NativeText) + ", " + Plain(Caption(captions::kDates)),
          HelpWindow::tr("the Dates window")) +
      Row(captions::kHelpKey.toString(QKeySequence::NativeText), HelpWindow::tr("this help")) +
      Row(captions::kQuitKey.toString(QKeySequence::NativeText),
          HelpWindow::tr("quit, saving the settings as closing the window does"));

  QStringList items;
  // The item names are set in italics, in kNumeralOptionItems' order.
  for (const NumeralOptionItem& item : kNumeralOptionItems) items << "<i>" + Plain(Caption(item.caption)) + "</i>";
  const QString conventions =
      HelpWindow::tr(
          "The numerals menu changes how they are drawn and copied: %1, %2 and %3. Numerals pasted "
          "into the words field are read back into a number: dots or lines above mean base 10, below "
          "base 12, and the ring marks the units.")
          .arg(items[0], items[1], items[2]);
  // The assertion ties the sentence's three placeholders to the item count, so items[0] to
  // items[2] always exist.
  static_assert(kNumeralOptionItems.size() == 3, "the sentence names three items");

  // A single multi-argument arg gives each %n the n-th argument in one pass. The placeholders can
  // therefore sit out of order: %14 to %17 put the words' sources and the Dates window before the
  // About section built from %8 to %13. A percent sign inside an argument is never substituted
  // again. The web and mail addresses are escaped because they are inserted into HTML as text.
  return QStringLiteral(
             "<h3>%1</h3><table>%2</table><h3>%3</h3><table>%4</table><h3>%5</h3><p>%6</p><p>%7</p>"
             "<h3>%14</h3><p>%15</p><h3>%16</h3><p>%17</p><h3>%8</h3><p>Velkaro "
             "%9<br>%10</p><p>%13</p><p>%11<br>%12</p>")
      .arg(HelpWindow::tr("The switches"), switches, HelpWindow::tr("Keys"), keys,
           HelpWindow::tr("Reading the numerals"),
           HelpWindow::tr("The numerals read units first, from the left: the lowest digit comes first. A dot "
                          "above every digit marks base 10, a dot below marks base 12. In base 12, when the "
                          "twelves digit is 1, the number is shown a second time with the sign for twelve in "
                          "second place."),
           conventions, HelpWindow::tr("About"), VELKARO_VERSION,
           HelpWindow::tr("Free software under the GNU General Public License, version 3 or later (%1).")
               .arg(VELKARO_LICENSE),
           addresses.web.toHtmlEscaped(), addresses.mail.toHtmlEscaped(),
           HelpWindow::tr("The number words' periods, marks and sources: Eldamo (An Elvish Lexicon) by Paul "
                          "Strack, %1, under CC BY 4.0 (%2).")
               .arg("https://eldamo.org", "https://creativecommons.org/licenses/by/4.0/"),
           HelpWindow::tr("Where the words come from"),
           HelpWindow::tr("The hint of the words names where each stands in the lexicon: attested in Tolkien's "
                          "late writings; in earlier writings only, with their decades; reconstructed; a modern "
                          "coinage; or advised against, with the form the lexicon prefers. A compound the lexicon "
                          "does not hold is a coinage of Velkaro's tables, named with its parts. The ordinal and "
                          "the fraction of the number follow where the lexicon has them. With %1 the words are "
                          "those of Tolkien's last notes, counted in tens, and the switches whose forms they fix "
                          "are greyed out.")
               .arg("<i>" + Plain(late) + "</i>"),
           HelpWindow::tr("The Dates window"),
           HelpWindow::tr("%1 or %2 in the numerals menu opens it: a day in our calendar, in the Kings', the "
                          "Stewards' or the New Reckoning, or in the Calendar of Imladris, with its weekday, day, "
                          "month and year, each number in the words and numerals of this window, as its switches "
                          "and base choose. The day the Kings' year begins (21 or 23 December) and the day loa 1 "
                          "of Imladris began (27 or 22 March of the year 1) are chosen there and kept with the "
                          "settings. Its buttons copy the date as text, copy the numerals' picture or save it.")
               .arg(captions::kDatesKey.toString(QKeySequence::NativeText),
                    "<i>" + Plain(Caption(captions::kDates)) + "</i>"));
}

// The text is built once, at construction, so a language chosen later shows only in a window made
// after it.
HelpWindow::HelpWindow(const HelpAddresses& addresses, QWidget* parent) : QDialog(parent) {
  setObjectName("helpWindow");
  setWindowTitle(tr("Velkaro help"));
  auto* text = new QTextBrowser(this);
  text->setObjectName("helpText");
  text->setHtml(HelpText(addresses));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Close reports rejected, which closes the dialog through reject.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(buttons);
  // The window starts at 480 by 640 pixels, and the browser scrolls whatever does not fit.
  resize(480, 640);
}

}  // namespace velkaro
