// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/dates_dialog.hpp"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/numerals_box.hpp"
#include "app/picture_saver.hpp"
#include "glyphs/numerals_picture.hpp"

namespace velkaro {
namespace {

// Built from the pointer and the length, because a string_view need not end in a null.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The rows of the numbers, in DateNumberRole's order: the part of their object names.
constexpr std::array<const char*, 4> kNumberRowNames = {"Day", "Year", "Yen", "Loa"};

// QDate::toStdSysDays needs the calendar of C++20's <chrono> announced, which GCC 12's library does not.
Day DayOfDate(const QDate& date) {
  return Day(std::chrono::year(date.year()) / std::chrono::month(static_cast<unsigned>(date.month())) /
             std::chrono::day(static_cast<unsigned>(date.day())));
}

QLabel* Named(QLabel* label, const QString& name) {
  label->setObjectName(name);
  return label;
}

// A result the user may select and copy from, by mouse or keyboard.
QLabel* ResultLabel(const QString& name, QWidget* parent) {
  QLabel* label = Named(new QLabel(parent), name);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return label;
}

}  // namespace

DatesDialog::DatesDialog(const DateChoices& choices, const NumberStyle& style, PictureSaver& saver, QWidget* parent)
    : QDialog(parent), state_{QDate::currentDate(), choices, style}, pictureSaver_(saver) {
  setObjectName("datesDialog");
  setWindowTitle(tr("Velkaro dates"));
  BuildControls(parent != nullptr ? parent->font() : font());
  // The controls must exist before their values are set. The values are set before WireEvents, so
  // the constructor emits no ChoicesChanged for the choices it was given.
  edDate->setDate(state_.date);
  // The reckoning's enum value serves as the combo index, and ReadControls maps the index back
  // through kReckonings. The two agree while kReckonings lists the reckonings in the enum's order.
  cbReckoning->setCurrentIndex(static_cast<int>(choices.reckoning));
  for (std::size_t i = 0; i < kDateConventionRows.size(); ++i) {
    const DateConventionRow& row = kDateConventionRows[i];
    // The box selects the stored day's position in the row's days: a convention stored as the
    // second listed day selects index 1.
    conventionBoxes_[i]->setCurrentIndex(static_cast<int>(
        std::find(row.days->begin(), row.days->end(), choices.conventions.*row.member) - row.days->begin()));
  }
  WireEvents();
  Render();
}

void DatesDialog::BuildControls(const QFont& font) {
  setFont(font);
  edDate = new QDateEdit(this);
  edDate->setObjectName("edDate");
  edDate->setCalendarPopup(true);
  edDate->setDisplayFormat("yyyy-MM-dd");  // as velkaro-cli reads and writes dates
  // The field holds only kFirstYear to kLastYear of our calendar. A reckoning's year may still
  // fall outside its own range, and Render reports that.
  edDate->setDateRange(QDate(kFirstYear, 1, 1), QDate(kLastYear, 12, 31));
  cbReckoning = new QComboBox(this);
  cbReckoning->setObjectName("cbReckoning");
  // tr runs in the same context as the table's QT_TRANSLATE_NOOP marks, so here the marked
  // captions become the user's language.
  for (const char* caption : kReckoningCaptions) cbReckoning->addItem(tr(caption));
  auto* choices = new QFormLayout();
  // Making the label the field's buddy lets its access key focus the field. The accessible name
  // drops the '&', so "&Date" becomes "Date".
  const auto addChoice = [&](const QString& caption, const QString& labelName, QWidget* field) {
    QLabel* label = Named(new QLabel(caption, this), labelName);
    label->setBuddy(field);
    field->setAccessibleName(QString(caption).remove('&'));
    choices->addRow(label, field);
  };
  addChoice(tr("&Date"), "lbDate", edDate);
  addChoice(tr("&Reckoning"), "lbReckoning", cbReckoning);
  for (std::size_t i = 0; i < kDateConventionRows.size(); ++i) {
    const DateConventionRow& row = kDateConventionRows[i];
    QComboBox* box = conventionBoxes_[i] = new QComboBox(this);
    box->setObjectName(row.objectName);
    for (const std::uint8_t day : *row.days) box->addItem(tr(row.dayName).arg(day));
    // The label's name is the box's name with "cb" swapped for "lb": "cbYestare" gives
    // "lbYestare".
    addChoice(tr(row.caption), "lb" + QString(row.objectName).mid(2), box);
  }

  resultGroup = new QGroupBox(this);
  resultGroup->setObjectName("resultGroup");
  auto* grid = new QGridLayout(resultGroup);
  QFont bold = font;
  bold.setBold(true);
  // A pixel size keeps the results bold at 13 pixels, whatever size the inherited font has.
  bold.setPixelSize(13);
  int line = 0;
  // Both row builders share the line counter, so the grid rows follow the order of the calls. A
  // name row's value spans columns 1 and 2.
  const auto addNameRow = [&](const char* name, QLabel*& caption, QLabel*& value) {
    caption = Named(new QLabel(resultGroup), QString("lb%1Caption").arg(name));
    value = ResultLabel(QString("lb%1").arg(name), resultGroup);
    value->setFont(bold);
    grid->addWidget(caption, line, 0);
    grid->addWidget(value, line, 1, 1, 2);
    ++line;
  };
  const auto addNumberRow = [&](DateNumberRole role) {
    const char* name = kNumberRowNames[static_cast<std::size_t>(role)];
    NumberRow& row = numberRows_[static_cast<std::size_t>(role)];
    row.caption = Named(new QLabel(resultGroup), QString("lb%1Caption").arg(name));
    row.digits = ResultLabel(QString("lb%1Digits").arg(name), resultGroup);
    row.words = ResultLabel(QString("lb%1Words").arg(name), resultGroup);
    row.words->setFont(bold);
    row.numerals = new NumeralBox(resultGroup);
    row.numerals->setObjectName(QString("img%1").arg(name));
    grid->addWidget(row.caption, line, 0);
    grid->addWidget(row.digits, line, 1, Qt::AlignRight);
    grid->addWidget(row.words, line, 2);
    grid->addWidget(row.numerals, line, 3);
    ++line;
  };
  // The grid's rows run weekday, day, period, year, yén, loa. A row that Render hides leaves its
  // line empty.
  addNameRow("Weekday", lbWeekdayCaption, lbWeekday);
  addNumberRow(DateNumberRole::MonthDay);
  addNameRow("Period", lbPeriodCaption, lbPeriod);
  for (const DateNumberRole role : {DateNumberRole::Year, DateNumberRole::Yen, DateNumberRole::Loa}) addNumberRow(role);
  lbFault = Named(new QLabel(resultGroup), "lbFault");
  // The fault spans all four columns under the number rows and shows only when there is no date.
  grid->addWidget(lbFault, line, 0, 1, 4);
  grid->setColumnStretch(2, 1);

  lbNotice = Named(new QLabel(this), "lbNotice");
  btCopyText = new QPushButton(tr("Copy as &text"), this);
  btCopyText->setObjectName("btCopyText");
  btCopyPicture = new QPushButton(tr("Copy &picture"), this);
  btCopyPicture->setObjectName("btCopyPicture");
  btSavePicture = new QPushButton(tr("&Save picture…"), this);
  btSavePicture->setObjectName("btSavePicture");
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
  close->setObjectName("closeButtons");
  connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout();
  for (QPushButton* button : {btCopyText, btCopyPicture, btSavePicture}) {
    button->setAutoDefault(false);  // Enter in the date field is no copy
    buttons->addWidget(button);
  }
  buttons->addStretch();
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choices);
  layout->addWidget(resultGroup);
  layout->addWidget(lbNotice);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);  // as large as the date shown needs
}

void DatesDialog::WireEvents() {
  // Any change of a choice makes ReadControls re-read every control, not just the one that
  // changed.
  connect(edDate, &QDateEdit::dateChanged, this, &DatesDialog::ReadControls);
  connect(cbReckoning, &QComboBox::currentIndexChanged, this, &DatesDialog::ReadControls);
  for (QComboBox* box : conventionBoxes_)
    connect(box, &QComboBox::currentIndexChanged, this, &DatesDialog::ReadControls);
  connect(btCopyText, &QPushButton::clicked, this, &DatesDialog::CopyText);
  connect(btCopyPicture, &QPushButton::clicked, this, &DatesDialog::CopyPicture);
  connect(btSavePicture, &QPushButton::clicked, this, &DatesDialog::SavePicture);
}

void DatesDialog::SetStyle(const NumberStyle& style) {
  // An unchanged style redraws nothing, which spares rebuilding every numeral picture.
  if (style == state_.style) return;
  state_.style = style;
  Render();
}

void DatesDialog::ReadControls() {
  // The earlier choices are kept for comparison. The date is not part of DateChoices, so a new
  // date alone emits nothing.
  const DateChoices before = state_.choices;
  state_.date = edDate->date();
  state_.choices.reckoning = kReckonings[static_cast<std::size_t>(cbReckoning->currentIndex())].reckoning;
  for (std::size_t i = 0; i < kDateConventionRows.size(); ++i) {
    const DateConventionRow& row = kDateConventionRows[i];
    // The box's index picks the day listed at that index, in the order BuildControls filled it.
    state_.choices.conventions.*row.member = (*row.days)[static_cast<std::size_t>(conventionBoxes_[i]->currentIndex())];
  }
  lbNotice->clear();
  Render();
  // Render runs first, so listeners get the new choices after the window already shows them.
  if (state_.choices != before) emit ChoicesChanged(state_.choices);
}

QString DatesDialog::NumberCaption(DateNumberRole role) const {
  const bool imladris = state_.choices.reckoning == Reckoning::Imladris;
  switch (role) {
    case DateNumberRole::MonthDay:
      // Only Imladris, on a day inside a season, calls the number the day of the season; every
      // other case keeps "Day".
      return imladris && view_.ok() && view_.value().date.PeriodRow().kind == PeriodKind::Month
                 ? tr("Day of the season")
                 : tr("Day");
    case DateNumberRole::Year:
      return tr("Year");
    case DateNumberRole::Yen:
      return "yén";  // Quenya, as the reckoning's names
    case DateNumberRole::Loa:
      break;
  }
  return "loa";
}

QString DatesDialog::PeriodCaption() const {
  // A failed view, or a period that is not a month, is named a day of its own; on failure the
  // period labels are hidden anyway.
  if (!view_.ok() || view_.value().date.PeriodRow().kind != PeriodKind::Month) return tr("Day of its own");
  return state_.choices.reckoning == Reckoning::Imladris ? tr("Season") : tr("Month");
}

void DatesDialog::Render() {
  // A convention box is enabled only where its row applies. Under Gregorian both boxes are greyed;
  // under the Kings' Reckoning only the Kings' year start is live.
  for (std::size_t i = 0; i < kDateConventionRows.size(); ++i)
    conventionBoxes_[i]->setEnabled(kDateConventionRows[i].appliesTo(state_.choices.reckoning));
  // The view is kept so that the captions and the copy and save actions read the same result
  // Render showed.
  view_ = DescribeDate(DayOfDate(state_.date), state_.choices, state_.style);
  const bool shown = view_.ok();
  lbFault->setVisible(!shown);
  // The one fault a date of the field can have: a reckoning's year before 1 or after 9999.
  if (!shown) lbFault->setText(tr("This day is outside the years 1 to 9999 of the reckoning."));
  for (QLabel* label : {lbWeekdayCaption, lbWeekday, lbPeriodCaption, lbPeriod}) label->setVisible(shown);
  for (std::size_t i = 0; i < numberRows_.size(); ++i) {
    const NumberRow& row = numberRows_[i];
    const auto role = static_cast<DateNumberRole>(i);
    // A row shows only when the view has a number of its role: Imladris hides Year, other
    // reckonings hide Yen and Loa, and a day of its own hides the day.
    const DateNumber* number = shown ? view_.value().Find(role) : nullptr;
    for (QWidget* control : std::initializer_list<QWidget*>{row.caption, row.digits, row.words, row.numerals})
      control->setVisible(number != nullptr);
    if (number == nullptr) continue;
    const QString caption = NumberCaption(role);
    row.caption->setText(caption);
    row.digits->setText(QString::number(number->value));
    // The label shows the value in decimal; the tooltip gives the style's digits and names the
    // base, 12 when base12 is set.
    row.digits->setToolTip(tr("%1 in base %2").arg(Text(number->digits)).arg(state_.style.base12 ? 12 : 10));
    row.words->setText(Text(number->words));
    const QImage picture = NumberPicture(*number);
    row.numerals->SetPicture(picture);
    // Sized to the picture's device-independent size, a high-density picture shows at its logical
    // size.
    row.numerals->setFixedSize(picture.deviceIndependentSize().toSize());
    row.numerals->setAccessibleName(tr("%1 in Tengwar numerals").arg(caption));
    row.numerals->setAccessibleDescription(Text(number->digits));
  }
  // The buttons are disabled when there is no date, so CopyText, CopyPicture and SavePicture never
  // read view_ while it holds a fault.
  for (QPushButton* button : {btCopyText, btCopyPicture, btSavePicture}) button->setEnabled(shown);
  // Hiding and disabling come before this return, so a fault still clears what an earlier date
  // showed.
  if (!shown) return;
  const DatesView& view = view_.value();
  lbWeekdayCaption->setText(state_.choices.reckoning == Reckoning::Imladris ? tr("Day of the enquië") : tr("Weekday"));
  lbWeekday->setText(Text(view.weekday));
  lbPeriodCaption->setText(PeriodCaption());
  lbPeriod->setText(Text(view.period));
}

QImage DatesDialog::NumberPicture(const DateNumber& number) const {
  const qreal ratio = PictureScaleOf(*this);
  return NumeralPicture(number.digits, state_.style.base12, state_.style.numerals, ratio,
                        NumeralsPictureWidth(number.digits, state_.style.base12));
}

QImage DatesDialog::WholePicture() const {
  std::vector<QImage> pictures;
  QSize size(0, 0);
  // A shown view always has a year, or a yén and a loa, so pictures holds at least one image and
  // front() has an element.
  for (const DateNumber& number : view_.value().numbers) {
    pictures.push_back(NumberPicture(number));
    // The whole picture is as wide as the widest picture and as tall as all of them together:
    // 120×40 and 90×40 give 120×80.
    size = QSize(std::max(size.width(), pictures.back().width()), size.height() + pictures.back().height());
  }
  // Every picture is drawn at the same ratio, so the first one's ratio stands for all.
  const qreal ratio = pictures.front().devicePixelRatio();
  QImage whole(size, QImage::Format_RGB32);
  whole.fill(Qt::white);
  QPainter painter(&whole);
  int top = 0;
  for (QImage& picture : pictures) {
    picture.setDevicePixelRatio(1);  // placed pixel for pixel
    painter.drawImage(0, top, picture);
    top += picture.height();
  }
  painter.end();
  // Giving the whole picture its ratio back lets it show at the same logical size as the pictures
  // in the window.
  whole.setDevicePixelRatio(ratio);
  return whole;
}

void DatesDialog::CopyText() {
  QGuiApplication::clipboard()->setText(Text(DateText(view_.value(), state_.style)));
  lbNotice->setText(tr("Copied the date as text"));
}

void DatesDialog::CopyPicture() {
  QGuiApplication::clipboard()->setImage(WholePicture());
  lbNotice->setText(tr("Copied the picture"));
}

void DatesDialog::SavePicture() {
  // The name holds the ISO date and the reckoning's settings key: "velkaro-2027-04-04-", then that
  // key, then ".png".
  const QString name =
      QString("velkaro-%1-%2.png").arg(state_.date.toString(Qt::ISODate), Text(RowOf(state_.choices.reckoning).key));
  // A path is announced only when Save returns one.
  if (const std::optional<QString> saved = pictureSaver_.Save(this, WholePicture(), name)) {
    lbNotice->setText(tr("Saved %1").arg(*saved));
  }
}

void DatesDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Drawn for the screen it opens on.
  Render();
}

}  // namespace velkaro
