// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text the page shows in the reader's language, by the name the page
// gives it. WINDOW: the window's own caption, in the window's context, so its
// translations come from app/translations as they are. QT_TRANSLATE_NOOP: the
// page's own texts, which lupdate reads from this file into web/translations:
//   /usr/lib/qt6/bin/lupdate web/captions.js -no-obsolete -ts web/translations/velkaro_web_*.ts
// then Qt Linguist translates them. A plain script, not a module, so that lupdate can parse it.
// "&" marks a caption's accelerator, as in the window's. The switches' captions
// and hints, and the sentences of what is wrong with a numerals text, come
// from the engine's tables (web/inline.mjs).
({
  numberGroup: WINDOW(' input whole numbers base 10 '),
  wordsGroup: WINDOW(' input number as words in quenya  '),
  outputBase: WINDOW('output &base'),
  quenya: WINDOW('&Quenya'),
  copy: WINDOW('&Copy'),
  number: WINDOW('&Number'),
  diacritics: WINDOW('d&iacritics'),
  diacriticsHint: WINDOW('A dot on every numeral: above in base 10, below in base 12'),
  numerals: WINDOW('Tengwar numerals'),
  numeralsHint: WINDOW('Right-click, or press the Menu key, for more'),
  numeralsDescription: WINDOW('%1 in base %2, least significant digit first'),
  copyPicture: WINDOW('&Copy picture'),
  savePicture: WINDOW('&Save picture as…'),
  copyNumerals: WINDOW('Copy &numerals as text'),
  // The numerals menu's options, by their settings keys.
  UnitsRing: WINDOW('&Ring on the units'),
  MarkLines: WINDOW('&Lines instead of dots'),
  NumeralsHighestFirst: WINDOW('Highest &digit first'),
  numeralsHighestFirst: WINDOW('%1 in base %2, highest digit first'),
  twelves: WINDOW('Quenya numbers in twelves'),
  tens: WINDOW('Quenya numbers in tens'),
  copied: WINDOW('Copied: %1'),
  notWholeNumber: WINDOW('not a whole number from −2147483648 to 2147483647'),
  placeValues: WINDOW('%1 in base %2 = %3'),
  notRecognised: WINDOW('not recognised: %1'),
  notANumber: WINDOW('not a number'),
  withErrors: WINDOW('%1 - %2 error(s)'),

  heading: QT_TRANSLATE_NOOP('velkaro::WebPage', 'Velkaro: Quenya number words'),
  about: QT_TRANSLATE_NOOP('velkaro::WebPage',
    'Velkaro spells whole numbers as Quenya number words, counting in twelves or in tens, ' +
    'draws them as Tengwar numerals, and reads typed Quenya number words back into a number. ' +
    'It all happens in this page, with no network.'),
  language: QT_TRANSLATE_NOOP('velkaro::WebPage', 'Language'),
  numberHint: QT_TRANSLATE_NOOP('velkaro::WebPage', 'decimal, or hexadecimal after $ or 0x'),
  digitsName: QT_TRANSLATE_NOOP('velkaro::WebPage', 'digits in the output base'),
  wordsName: QT_TRANSLATE_NOOP('velkaro::WebPage', 'words'),
  numberName: QT_TRANSLATE_NOOP('velkaro::WebPage', 'number'),
  numeralsTextName: QT_TRANSLATE_NOOP('velkaro::WebPage', 'numerals as text'),
  spellingGroup: QT_TRANSLATE_NOOP('velkaro::WebPage', 'Spelling'),
  numeralsTextCaption: QT_TRANSLATE_NOOP('velkaro::WebPage',
    'The same numerals as text, in the Velkaro Numerals font: select them to copy'),
  // The notice line, when the number field's text is no number the window reads.
  notWholeNumberTyped: QT_TRANSLATE_NOOP('velkaro::WebPage',
    '“%1” is not a whole number from −2147483648 to 2147483647, so it counts as 0'),
  emptyNumber: QT_TRANSLATE_NOOP('velkaro::WebPage', 'No number typed, so it counts as 0'),
  // The late counting system, and where each word of the number shown stands in the lexicon.
  lateForms: QT_TRANSLATE_NOOP('velkaro::WebPage', 'late forms (1960s)'),
  lateHint: QT_TRANSLATE_NOOP('velkaro::WebPage',
    'Base 10 as Tolkien counted in his last notes, with the lexicon’s Neo-Quenya where he left no word'),
  lateFixes: QT_TRANSLATE_NOOP('velkaro::WebPage', 'The late forms fix this word: the switch does not apply to them'),
  standingName: QT_TRANSLATE_NOOP('velkaro::WebPage', 'where each word stands'),
  // Dates: a day in a reckoning, its numbers in words and numerals. The names of the reckonings are the
  // engine's (web/inline.mjs checks them); those of months, seasons, days and weekdays are Quenya and stay so.
  datesGroup: QT_TRANSLATE_NOOP('velkaro::WebPage', 'Dates'),
  dateDay: QT_TRANSLATE_NOOP('velkaro::WebPage', 'Date'),
  reckoning: QT_TRANSLATE_NOOP('velkaro::WebPage', 'Reckoning'),
  'reckoning-gregorian': QT_TRANSLATE_NOOP('velkaro::WebPage', 'Gregorian calendar'),
  'reckoning-kings': QT_TRANSLATE_NOOP('velkaro::WebPage', 'Kings\' Reckoning'),
  'reckoning-stewards': QT_TRANSLATE_NOOP('velkaro::WebPage', 'Stewards\' Reckoning'),
  'reckoning-new': QT_TRANSLATE_NOOP('velkaro::WebPage', 'New Reckoning'),
  'reckoning-imladris': QT_TRANSLATE_NOOP('velkaro::WebPage', 'Calendar of Imladris'),
  syncGroup: QT_TRANSLATE_NOOP('velkaro::WebPage', 'The Kings\' and Stewards\' year begins on'),
  epochGroup: QT_TRANSLATE_NOOP('velkaro::WebPage', 'Loa 1 of Imladris began on'),
  datePartsName: QT_TRANSLATE_NOOP('velkaro::WebPage', 'the date in the reckoning'),
  dateWeekday: QT_TRANSLATE_NOOP('velkaro::WebPage', 'Weekday'),
  dateEnquieDay: QT_TRANSLATE_NOOP('velkaro::WebPage', 'Day of the enquië'),
  dateDayNumber: QT_TRANSLATE_NOOP('velkaro::WebPage', 'Day'),
  dateSeasonDay: QT_TRANSLATE_NOOP('velkaro::WebPage', 'Day of the season'),
  dateMonth: QT_TRANSLATE_NOOP('velkaro::WebPage', 'Month'),
  dateSeason: QT_TRANSLATE_NOOP('velkaro::WebPage', 'Season'),
  dateOwnDay: QT_TRANSLATE_NOOP('velkaro::WebPage', 'Day of its own'),
  dateYear: QT_TRANSLATE_NOOP('velkaro::WebPage', 'Year'),
  noDate: QT_TRANSLATE_NOOP('velkaro::WebPage', 'No day to show: choose one from the year 1 to 9999'),
  dateOutOfRange: QT_TRANSLATE_NOOP('velkaro::WebPage', 'This day is outside the years 1 to 9999 of the reckoning.'),
});
