// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page: the window's controls wired to the engine. Every spelling,
// reading and drawing happens in the engine; this only moves texts around.
import VelkaroEngine from '../build-web/velkaro-engine.mjs';

// The page as one file holds the engine's WebAssembly, compressed; the browser unpacks it.
async function inlinedWasm() {
  const packed = document.getElementById('engine-wasm');
  if (!packed) return undefined;
  // A data: address decodes the base64 natively, straight into the unpacking stream.
  const response = await fetch(`data:application/gzip;base64,${packed.textContent}`);
  const stream = response.body.pipeThrough(new DecompressionStream('gzip'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

// The captions in the reader's language: the window's translations and the
// page's own, made into the page at build time (web/captions.mjs).
const $ = (id) => document.getElementById(id);
const captions = JSON.parse($('captions').textContent);
const languages = ['en', ...Object.keys(captions.languages)];
const stored = 'velkaro';
let language = 'en';
let chosenLanguage = null;  // from the page's menu; otherwise the browser's languages decide

// The first of the browser's languages the page speaks, as the window takes the desktop's.
function browserLanguage() {
  for (const tag of navigator.languages ?? [navigator.language]) {
    const primary = tag.toLowerCase().split('-')[0];
    if (languages.includes(primary)) return primary;
  }
  return 'en';
}

const tr = (name) => (captions.languages[language]?.[name] ?? captions.sources[name]).trim();
// Qt's %1, %2, … in one pass, so that an argument holding "%2" stays as it is.
const arg = (text, ...args) => text.replace(/%([1-9])/g, (whole, n) => (n <= args.length ? String(args[n - 1]) : whole));

// A caption's accelerator follows "&", as in the window's captions; "&&" is a plain "&".
function mnemonic(caption) {
  const parts = { before: '', key: '', after: '' };
  for (let i = 0; i < caption.length; ++i) {
    const escaped = caption[i] === '&' && i + 1 < caption.length;
    if (escaped) ++i;
    if (escaped && caption[i] !== '&' && !parts.key) parts.key = caption[i];
    else parts[parts.key ? 'after' : 'before'] += caption[i];
  }
  return parts;
}
const withoutMnemonic = (caption) => { const { before, key, after } = mnemonic(caption); return before + key + after; };

// The accelerator: the browser's access key on the control; a menu's letters are the menu's own.
function showCaption(element, caption) {
  const { before, key, after } = mnemonic(caption);
  const letter = document.createElement('u');
  letter.textContent = key;
  element.replaceChildren(before, ...(key ? [letter] : []), after);
  const control = element.closest('label')?.control ?? (element.matches('button:not([role^="menuitem"])') ? element : null);
  if (control) control.accessKey = key.toLowerCase();
  if (element.matches('[role^="menuitem"]')) element.dataset.key = key.toLowerCase();
}

// A hint on hover that a screen reader reads too, over a check box's caption as well.
function showHint(element, hint) {
  element.title = hint;
  for (const label of element.labels ?? []) label.title = hint;
}

function showLanguage() {
  document.documentElement.lang = language;
  for (const element of document.querySelectorAll('[data-caption]')) showCaption(element, tr(element.dataset.caption));
  for (const element of document.querySelectorAll('[data-label]')) element.ariaLabel = withoutMnemonic(tr(element.dataset.label));
  for (const element of document.querySelectorAll('[data-hint]')) showHint(element, tr(element.dataset.hint));
  for (const element of document.querySelectorAll('[data-text]')) element.textContent = withoutMnemonic(tr(element.dataset.text));
  // A convention's day, as the page's language writes a day of the month.
  const dayOfMonth = new Intl.DateTimeFormat(language, { day: 'numeric', month: 'long', timeZone: 'UTC' });
  for (const choice of document.querySelectorAll('input[data-month]')) {
    choice.nextElementSibling.textContent = dayOfMonth.format(Date.UTC(2001, choice.dataset.month - 1, choice.value));
  }
  $('language').value = language;
}

// Each language named in itself.
for (const code of languages) {
  const name = new Intl.DisplayNames([code], { type: 'language' }).of(code);
  const option = new Option(name.charAt(0).toLocaleUpperCase(code) + name.slice(1), code);
  option.lang = code;
  $('language').add(option);
}
try { chosenLanguage = JSON.parse(localStorage.getItem(stored))?.language ?? null; } catch { /* unreadable: the browser's */ }
language = languages.includes(chosenLanguage) ? chosenLanguage : browserLanguage();
showLanguage();

const wasmBinary = await inlinedWasm();
const engine = await VelkaroEngine(wasmBinary ? { wasmBinary } : {});
const call = (name, result, ...args) => engine.ccall(name, result, args.map((a) => typeof a === 'string' ? 'string' : 'number'), args);

// Made from the engine's table, in its order: bit i of the engine's switch set.
const switches = [...document.querySelectorAll('[data-switch]')];

// The plain strip and the mark layers at a ratio, handed to the engine as canvas bytes once.
const stripRatios = [...new Set([...document.querySelectorAll('img[data-strip]')].map((img) => Number(img.dataset.ratio)))]
  .sort((a, b) => a - b);
const stripsTaken = new Map();
function takeStrips(ratio) {
  if (stripsTaken.has(ratio)) return stripsTaken.get(ratio);
  const names = ['glyphs', ...Array.from({ length: call('velkaro_mark_layer_count', 'number') },
    (_, i) => `marks-${call('velkaro_mark_layer_name', 'string', i)}`)];
  const taking = (async () => {
    for (const [strip, name] of names.entries()) {
      const img = document.querySelector(`img[data-strip="${name}"][data-ratio="${ratio}"]`);
      await img.decode();
      const canvas = new OffscreenCanvas(img.naturalWidth, img.naturalHeight);
      const context = canvas.getContext('2d');
      context.drawImage(img, 0, 0);
      const { data, width, height } = context.getImageData(0, 0, img.naturalWidth, img.naturalHeight);
      engine.HEAPU8.set(data, call('velkaro_strip_room', 'number', width, height));
      call('velkaro_take_strip', null, ratio, strip, width, height);
    }
  })();
  stripsTaken.set(ratio, taking);
  return taking;
}

// The numerals as large as the paper has room for, from the window's size up to 2.5 times it, drawn at the
// ratio of the strips that gives that size in the screen's pixels and shown at exactly its pixels, one a
// screen pixel: sharp at every device pixel ratio, and the same picture as velkaro-cli draw --scale gives.
// Sizes of whole and half times the window's come out in whole pixels of the page, where no browser
// rounds a row away; a screen with no ratio for them takes the ratio nearest the size.
const canvas = $('imgNumber');
const context = canvas.getContext('2d');
const pictureScales = [1, 1.5, 2, 2.5];
const pictureWidth = (ratio) => call('velkaro_picture_width', 'number', ratio);
let drawnRatio = 1;  // the picture's
function fittingRatio() {
  const paper = getComputedStyle($('numeralsPaper'));
  const room = $('numeralsPaper').clientWidth - parseFloat(paper.paddingLeft) - parseFloat(paper.paddingRight);
  const screen = window.devicePixelRatio || 1;
  const fitting = stripRatios.filter((r) => r === stripRatios[0] || pictureWidth(r) / screen <= room);
  const whole = fitting.filter((r) => pictureScales.includes(r / screen));
  if (whole.length) return whole[whole.length - 1];
  const wanted = Math.min(Math.max(room / pictureWidth(1), 1), pictureScales[pictureScales.length - 1]) * screen;
  return fitting.reduce((best, r) => (Math.abs(r - wanted) <= Math.abs(best - wanted) ? r : best));
}
function sizePicture() {
  const screen = window.devicePixelRatio || 1;
  canvas.width = pictureWidth(drawnRatio);
  canvas.height = call('velkaro_picture_height', 'number', drawnRatio);
  // Lengths are laid out in 64ths of a pixel: rounded up, so that none ends a screen pixel short.
  const length = (pixels) => `${Math.ceil((pixels / screen) * 64) / 64}px`;
  canvas.style.width = length(canvas.width);
  canvas.style.height = length(canvas.height);
  canvas.dataset.ratio = String(drawnRatio);
  canvas.dataset.screen = String(screen);
  // The numerals as text as large as the picture.
  document.documentElement.style.setProperty('--numerals-scale', String(canvas.width / screen / pictureWidth(1)));
}
let shown = { digits: '1', base12: true, conventions: 1 };

// The numerals menu's check items, one for each option the engine's table offers, in its bits' order
// after the diacritics box: captions are named by the option's settings key.
const numeralOptions = Array.from({ length: call('velkaro_numeral_option_count', 'number') }, (_, i) => {
  const key = call('velkaro_numeral_option_key', 'string', i);
  const item = document.createElement('li');
  item.role = 'none';
  const button = document.createElement('button');
  Object.assign(button, { role: 'menuitemcheckbox', ariaChecked: 'false' });
  button.dataset.option = key;
  button.dataset.caption = key;
  showCaption(button, tr(key));
  item.append(button);
  $('menu').append(item);
  return button;
});
const optionChecked = (option) => option.ariaChecked === 'true';
const conventionBits = () => numeralOptions.reduce((set, option, i) => set | (optionChecked(option) ? 2 << i : 0),
  $('cbDiacritics').checked ? 1 : 0);
const highestFirst = () => optionChecked(numeralOptions.find((option) => option.dataset.option === 'NumeralsHighestFirst'));

// The notice line: the base, or why the number shown is 0, or for a while what was just done.
const noticeTime = 3000;
let noticeTimer = 0;
let unreadable = null;  // the text that was typed and shows as 0, which every reader should know
let shownField = null;  // what the number field was last given
const longestQuoted = 40;
function unreadableNotice(typed) {
  const trimmed = typed.trim();
  if (!trimmed) return tr('emptyNumber');
  const quoted = [...trimmed].length > longestQuoted ? `${[...trimmed].slice(0, longestQuoted).join('')}…` : trimmed;
  return arg(tr('notWholeNumberTyped'), quoted);
}
const showBaseNotice = () => {
  // The late forms count in tens whatever the base the numerals are drawn in.
  const twelves = shown.base12 && !$('cbLate').checked;
  $('footerLabel').textContent = unreadable === null ? tr(twelves ? 'twelves' : 'tens') : unreadableNotice(unreadable);
};
function showNotice(notice) {
  $('footerLabel').textContent = notice;
  clearTimeout(noticeTimer);
  noticeTimer = setTimeout(() => { noticeTimer = 0; showBaseNotice(); }, noticeTime);
}

// The field shows the number read as the window's does: a replacement of all it holds, which Ctrl+Z
// undoes, so that what was typed comes back; past a length, plainly set.
const longestUndoneText = 1 << 12;
function rewriteField(field, text) {
  if (field.value === text) return;
  const focused = document.activeElement;
  if (field.value.length <= longestUndoneText) {
    field.focus();
    field.select();
    document.execCommand('insertText', false, text);
  }
  if (field.value !== text) field.value = text;
  if (focused !== field) focused?.focus();
}

function showQuenya() {
  const base12 = $('rb12').checked;
  const conventions = conventionBits();
  const typed = $('edNumber').value;
  const field = call('velkaro_number_field', 'string', typed);
  // Unreadable text shows as 0; the notice line and the hint say why, until another text is typed.
  // A new text ends the notice of what was done before it.
  if (typed !== shownField) {
    unreadable = call('velkaro_number_readable', 'number', typed) ? null : typed;
    clearTimeout(noticeTimer);
    noticeTimer = 0;
  }
  rewriteField($('edNumber'), field);
  shownField = field;
  $('edNumber').title = tr(unreadable === null ? 'numberHint' : 'notWholeNumber');
  const n = Number(field);
  const digits = call('velkaro_digits', 'string', n, base12 ? 1 : 0);
  const bits = switchBits();
  $('lbBase').textContent = digits;
  $('lbBase').title = arg(tr('placeValues'), digits, base12 ? 12 : 10, call('velkaro_place_values', 'string', digits, base12 ? 1 : 0));
  const late = $('cbLate').checked;
  showLateSwitches(late);
  const words = late ? call('velkaro_late_words', 'string', n, bits) : call('velkaro_words', 'string', n, base12 ? 1 : 0, bits);
  showWords(words);
  showStanding(words, late, n);
  shown = { digits, base12, conventions };
  $('numeralsDescription').textContent = arg(tr(highestFirst() ? 'numeralsHighestFirst' : 'numeralsDescription'), digits,
    base12 ? 12 : 10);
  if (!noticeTimer) showBaseNotice();
  drawNumerals();
  $('numeralsText').textContent = call('velkaro_numerals_text', 'string', digits, base12 ? 1 : 0, conventions);
  // The dates' numbers follow the same base, switches and numerals.
  showDate();
  save();
}

// Dates: the day chosen, in the reckoning and conventions chosen, as velkaro-cli date --json gives it.
const reckoningKeys = [...$('cbReckoning').options].map((option) => option.value);
// Each reckoning's months (seasons); any other period is a day of its own, as the enderi are.
const monthsOf = reckoningKeys.map((_, i) => new Set(call('velkaro_months', 'string', i).trimEnd().split('\n')));
const chosenDay = (name) => Number(document.querySelector(`input[name="${name}"]:checked`).value);
const switchBits = () => switches.reduce((set, box, i) => set | (box.checked ? 1 << i : 0), 0);
function todayIso() {
  const now = new Date();
  return [now.getFullYear(), now.getMonth() + 1, now.getDate()].map((part, i) => String(part).padStart(i ? 2 : 4, '0')).join('-');
}
function dateOf(iso) {
  const json = call('velkaro_date', 'string', iso, reckoningKeys.indexOf($('cbReckoning').value), chosenDay('sync'),
    chosenDay('epoch'), $('rb12').checked ? 1 : 0, switchBits(), conventionBits(), $('cbLate').checked ? 1 : 0);
  return json ? JSON.parse(json) : null;
}
// A part of the date: its name, and what it is.
function datePart(caption, ...content) {
  const term = document.createElement('dt');
  term.textContent = caption;
  term.id = `datePart${$('dateParts').children.length / 2}`;
  const value = document.createElement('dd');
  value.append(...content);
  $('dateParts').append(term, value);
  return term.id;
}
function spanOf(className, text) {
  const span = document.createElement('span');
  span.className = className;
  span.textContent = text;
  return span;
}
// A button that copies `text`, named by its caption and described by the part it copies.
function copyButton(caption, text, part) {
  const button = document.createElement('button');
  button.textContent = withoutMnemonic(tr(caption));
  button.setAttribute('aria-describedby', part);
  button.addEventListener('click', async () => {
    await navigator.clipboard.writeText(text);
    showNotice(arg(tr('copied'), text));
  });
  return button;
}
// A number of the date: its digits, its words and its numerals, each of the two with a copy button.
function dateNumber(caption, n, words, numerals) {
  const base12 = $('rb12').checked;
  const picture = spanOf('dateNumerals', numerals);
  picture.role = 'img';
  picture.ariaLabel = arg(tr(highestFirst() ? 'numeralsHighestFirst' : 'numeralsDescription'),
    call('velkaro_digits', 'string', n, base12 ? 1 : 0), base12 ? 12 : 10);
  const buttons = spanOf('dateButtons', '');
  const part = datePart(caption, spanOf('dateDigits', String(n)), spanOf('dateWords', words), picture, buttons);
  buttons.append(copyButton('copy', words, part), copyButton('copyNumerals', numerals, part));
}
function showDate() {
  const date = $('edDate').value ? dateOf($('edDate').value) : null;
  $('dateParts').replaceChildren();
  $('lbDateFault').textContent = date ? '' : tr($('edDate').value ? 'dateOutOfRange' : 'noDate');
  if (!date) return;
  const imladris = date.reckoning === 'imladris';
  const inMonth = monthsOf[reckoningKeys.indexOf(date.reckoning)].has(date.month);
  // Our months in the page's language; the reckonings' names are Quenya.
  const month = date.reckoning === 'gregorian'
    ? new Intl.DateTimeFormat(language, { month: 'long', timeZone: 'UTC' }).format(new Date(`${date.date}T00:00:00Z`))
    : date.month;
  const [yearWords, loaWords] = date.year_words.split(' / ');
  const [yearNumerals, loaNumerals] = date.year_numerals.split(' / ');
  const period = () => datePart(tr(!inMonth ? 'dateOwnDay' : imladris ? 'dateSeason' : 'dateMonth'), spanOf('dateName', month));
  const day = () => {
    if (date.day !== null) dateNumber(tr(imladris && inMonth ? 'dateSeasonDay' : 'dateDayNumber'), date.day, date.day_words, date.day_numerals);
  };
  if (imladris) {
    // yén and loa are Quenya, as the names of the seasons and days are: the same in every language.
    dateNumber('yén', date.yen, yearWords, yearNumerals);
    dateNumber('loa', date.loa, loaWords, loaNumerals);
    period();
    day();
    datePart(tr('dateEnquieDay'), spanOf('dateName', date.weekday));
  } else {
    datePart(tr('dateWeekday'), spanOf('dateName', date.weekday));
    day();
    period();
    dateNumber(tr('dateYear'), date.year, yearWords, yearNumerals);
  }
}

function drawNumerals() {
  const pixels = call('velkaro_draw', 'number', shown.digits, shown.base12 ? 1 : 0, shown.conventions, drawnRatio);
  const image = context.createImageData(canvas.width, canvas.height);
  image.data.set(engine.HEAPU8.subarray(pixels, pixels + image.data.length));
  context.putImageData(image, 0, 0);
}

// The picture's corner on a screen pixel, where what lies above and beside it would put it between two;
// a picture pixel a screen pixel from there on.
function alignPicture() {
  canvas.style.left = canvas.style.top = '';
  const screen = window.devicePixelRatio || 1;
  const box = canvas.getBoundingClientRect();
  const nudge = (at) => (Math.round(at * screen) - at * screen) / screen;
  canvas.style.left = `${nudge(box.left + scrollX)}px`;
  canvas.style.top = `${nudge(box.top + scrollY)}px`;
}

// A new width or screen density (a turned phone, a zoom, another screen): the picture drawn for it.
async function fitPicture() {
  const fitting = fittingRatio();
  const screen = window.devicePixelRatio || 1;
  if (fitting !== drawnRatio || canvas.dataset.screen !== String(screen)) {
    await takeStrips(fitting);
    if (fittingRatio() !== fitting) return;  // changed again meanwhile: the later call draws
    drawnRatio = fitting;
    sizePicture();
    drawNumerals();
  }
  alignPicture();
}

// One element a word: a word breaks nowhere inside, and the text, copied, is the words as spelled.
function showWords(words) {
  const parts = words.split(' ').flatMap((word, i) => {
    const span = document.createElement('span');
    span.textContent = word;
    return i ? [' ', span] : [span];
  });
  $('lbQuenya').replaceChildren(...parts);
}

// The late forms fix the words the switches choose but "ar": those are off for them, and say why.
function showLateSwitches(late) {
  for (const box of switches) {
    const fixed = late && box.dataset.late === '0';
    box.disabled = fixed;
    showHint(box, tr(fixed ? 'lateFixes' : box.dataset.hint));
  }
}

// Each word with its standing, then the ordinal and the fraction: lines shown, not a hint, for a phone has no hover.
function showStanding(words, late, n) {
  const lines = [call('velkaro_standing_lines', 'string', words, late ? 1 : 0),
    call('velkaro_ordinal_and_fraction_lines', 'string', Math.abs(n))].join('').split('\n').filter(Boolean);
  $('lbStanding').replaceChildren(...lines.map((line) => {
    const item = document.createElement('li');
    item.textContent = line;
    return item;
  }));
}

// Numerals read in the output base where unmarked, and in the menu's order where they have no ring;
// what is wrong with them is the field's hint.
function showNumerals(typed) {
  const reading = call('velkaro_read_numerals', 'string', typed, $('rb12').checked ? 1 : 0, highestFirst() ? 1 : 0);
  const fault = /^!(\d+)\t(.*)$/s.exec(reading);
  $('lbNumber').textContent = fault ? tr('notANumber') : reading;
  $('edQuenya').title = fault ? arg(tr(`numeralsFault${fault[1]}`), fault[2]) : '';
}

function showNumber() {
  const typed = $('edQuenya').value;
  if (call('velkaro_holds_numerals', 'number', typed)) {
    showNumerals(typed);
  } else {
    const late = $('cbLate').checked;
    // Late words highest first are the smaller-first ones in reverse, read from the last.
    const lateMode = late ? ($('switch-HiFirst').checked ? 2 : 1) : 0;
    $('lbNumber').textContent = call('velkaro_read', 'string', typed, lateMode, tr('notANumber'), tr('withErrors'));
    // The unknown words are the tables' reader's; the late reader counts its own as errors.
    const unknown = late ? '' : call('velkaro_unknown_words', 'string', typed);
    $('edQuenya').title = unknown ? arg(tr('notRecognised'), unknown) : '';
  }
  save();
}

function save() {
  const state = { number: $('edNumber').value, words: $('edQuenya').value, base12: $('rb12').checked,
    diacritics: $('cbDiacritics').checked, late: $('cbLate').checked, switches: switches.map((box) => box.checked), language: chosenLanguage,
    numerals: Object.fromEntries(numeralOptions.map((option) => [option.dataset.option, optionChecked(option)])),
    reckoning: $('cbReckoning').value, sync: chosenDay('sync'), epoch: chosenDay('epoch') };
  try { localStorage.setItem(stored, JSON.stringify(state)); } catch { /* private mode: nothing kept */ }
}

function load() {
  let state = null;
  try { state = JSON.parse(localStorage.getItem(stored)); } catch { /* unreadable: start afresh */ }
  $('edNumber').value = typeof state?.number === 'string' ? state.number : '1';
  $('edQuenya').value = typeof state?.words === 'string' ? state.words : 'minë';
  $(state?.base12 === false ? 'rb10' : 'rb12').checked = true;
  $('cbDiacritics').checked = state?.diacritics !== false;
  $('cbLate').checked = state?.late === true;
  switches.forEach((box, i) => { box.checked = state?.switches?.[i] === true; });
  for (const option of numeralOptions) option.ariaChecked = String(state?.numerals?.[option.dataset.option] === true);
  // Dates begin at today, in the reckoning and conventions last chosen.
  $('edDate').value = todayIso();
  if (reckoningKeys.includes(state?.reckoning)) $('cbReckoning').value = state.reckoning;
  for (const name of ['sync', 'epoch']) {
    const choice = document.querySelector(`input[name="${name}"][value="${Number(state?.[name])}"]`);
    if (choice) choice.checked = true;
  }
}

const numberFocus = () => $('edNumber').focus();
$('btQuenya').addEventListener('click', () => { showQuenya(); numberFocus(); });
for (const box of [...switches, $('cbDiacritics'), $('rb10'), $('rb12')]) {
  // Under the late forms the order of the words also says how the words field reads.
  box.addEventListener('change', () => { showQuenya(); if ($('cbLate').checked) showNumber(); numberFocus(); });
}
// The late forms change the words shown and how the words field reads.
$('cbLate').addEventListener('change', () => { showQuenya(); showNumber(); numberFocus(); });
$('btCopy').addEventListener('click', async () => {
  const words = $('lbQuenya').textContent;
  await navigator.clipboard.writeText(words);
  showNotice(arg(tr('copied'), words));
  numberFocus();
});
$('edNumber').addEventListener('keydown', (e) => { if (e.key === 'Enter') showQuenya(); });
for (const choice of [$('edDate'), $('cbReckoning'), ...document.querySelectorAll('input[name="sync"], input[name="epoch"]')]) {
  choice.addEventListener('change', () => { showDate(); save(); });
}
$('edQuenya').addEventListener('keydown', (e) => { if (e.key === 'Enter') showNumber(); });
$('btNumber').addEventListener('click', () => { showNumber(); $('edQuenya').focus(); });
// Alt and the base caption's letter alone switch the base, on the key's release as the window does.
document.addEventListener('keyup', (e) => {
  const key = mnemonic(tr('outputBase')).key.toUpperCase();
  if (e.code !== `Key${key}` || !e.altKey || e.shiftKey || e.ctrlKey || e.metaKey) return;
  e.preventDefault();
  $($('rb10').checked ? 'rb12' : 'rb10').checked = true;
  showQuenya();
  numberFocus();
});

// The numerals menu.
const menu = $('menu');
function openMenu(x, y) {
  menu.style.left = `${x}px`;
  menu.style.top = `${y}px`;
  menu.hidden = false;
  menu.querySelector('button').focus();
}
const closeMenu = () => { menu.hidden = true; };
canvas.addEventListener('contextmenu', (e) => { e.preventDefault(); openMenu(e.pageX, e.pageY); });
canvas.addEventListener('keydown', (e) => {
  if (e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey)) {
    e.preventDefault();
    const box = canvas.getBoundingClientRect();
    openMenu(box.left + window.scrollX, box.bottom + window.scrollY);
  }
});
menu.addEventListener('keydown', (e) => {
  if (e.key === 'Escape') {
    closeMenu();
    canvas.focus();
    return;
  }
  // An entry's underlined letter chooses it, as in the window's menu.
  if (e.altKey || e.ctrlKey || e.metaKey) return;
  const entry = [...menu.querySelectorAll('button')].find((button) => button.dataset.key === e.key.toLowerCase());
  if (entry) {
    e.preventDefault();
    entry.click();
  }
});
document.addEventListener('click', (e) => { if (!menu.contains(e.target)) closeMenu(); });
const pictureBlob = () => new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
menu.addEventListener('click', async (e) => {
  const entry = e.target.closest('button');
  const action = entry?.dataset.action;
  closeMenu();
  if (entry?.dataset.option) {
    entry.ariaChecked = String(!optionChecked(entry));
    showQuenya();
    showNumber();
  }
  if (action === 'copy-picture') {
    await navigator.clipboard.write([new ClipboardItem({ 'image/png': pictureBlob() })]);
  } else if (action === 'save-picture') {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(await pictureBlob());
    link.download = `velkaro-${shown.digits}-base${shown.base12 ? 12 : 10}.png`;
    link.click();
    URL.revokeObjectURL(link.href);
  } else if (action === 'copy-text') {
    await navigator.clipboard.writeText(call('velkaro_numerals_text', 'string', shown.digits, shown.base12 ? 1 : 0, shown.conventions));
  }
  canvas.focus();
});

$('language').addEventListener('change', () => {
  chosenLanguage = language = $('language').value;
  showLanguage();
  showQuenya();
  showNumber();
});

// Served over http(s), the page can be installed and keeps itself for use with no network.
// Opened as a file it needs nothing beside it, and asks for nothing: a file: page may fetch no manifest.
if (/^https?:$/.test(location.protocol)) {
  const manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = 'velkaro.webmanifest';
  document.head.append(manifest);
  navigator.serviceWorker?.register('velkaro-sw.js').catch((failure) => {
    console.warn(`Velkaro works, but not offline: ${failure.message}`);
  });
}

load();
drawnRatio = fittingRatio();
await takeStrips(drawnRatio);
sizePicture();
showQuenya();
alignPicture();
// What lies above the picture or beside it changes its place and room: the words, the header, the page's width.
const pictureWatch = new ResizeObserver(() => { fitPicture(); });
for (const element of [$('numeralsPaper'), $('lbQuenya'), document.querySelector('header')]) pictureWatch.observe(element);
// A density change alone resizes nothing on the page: each density is watched for the next (the query
// kept, or its listener goes with it).
window.addEventListener('resize', () => { fitPicture(); });
let densityQuery = null;
(function watchDensity() {
  densityQuery = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
  densityQuery.addEventListener('change', () => {
    fitPicture();
    watchDensity();
  }, { once: true });
}());
showNumber();
numberFocus();
performance.mark('velkaro-ready');
document.documentElement.dataset.ready = 'true';
