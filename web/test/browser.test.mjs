// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in headless chromium, opened from its file: the window's flows,
// the clipboard, state kept over a reload, the canvas against velkaro-cli draw, the dates against velkaro-cli date;
// then the page in the browser's language, in the dark scheme, at a phone's width,
// through axe-core, and served from 127.0.0.1: installable, and offline after a visit.
import { execFileSync } from 'node:child_process';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { dirname, extname, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const [page_path, cli] = process.argv.slice(2);
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--force-device-scale-factor=1'] });
try {
  const cdp = await browser.target().createCDPSession();
  await cdp.send('Browser.grantPermissions', { permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  // Opened as a file, nothing complains: no worker, and no manifest or icon fetched that is not there.
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  const open = async () => page.waitForSelector('html[data-ready="true"]');
  await page.goto(pathToFileURL(page_path).href);
  await open();
  const text = (id) => page.$eval(`#${id}`, (e) => e.value ?? e.textContent);
  const focused = () => page.evaluate(() => document.activeElement.id);

  // The page's version is the desktop programs' one.
  assert.equal(await page.title(), `Velkaro ${execFileSync(cli, ['--version']).toString().trim().split(' ').pop()}`);

  // First start: the defaults.
  assert.deepEqual([await text('edNumber'), await text('lbBase'), await text('lbQuenya'), await text('lbNumber')],
    ['1', '1', 'minë', '1']);
  assert.equal(await focused(), 'edNumber');
  // Margins of paper round the numerals, and room between the paper and its group's edges.
  const margins = await page.$eval('#imgNumber', (card) => {
    const [box, paper, group] = [card, card.parentElement, card.closest('fieldset')].map((e) => e.getBoundingClientRect());
    return [box.left - paper.left, paper.right - box.right, box.top - paper.top, paper.bottom - box.bottom,
      group.bottom - paper.bottom];
  });
  for (const margin of margins) assert.ok(margin >= 8, `numerals' margins ${margins}`);

  // Number, Enter: digits and words; the field shows the number read.
  await page.$eval('#edNumber', (e) => { e.value = ''; });
  await page.type('#edNumber', '2023');
  await page.keyboard.press('Enter');
  assert.deepEqual([await text('lbBase'), await text('lbQuenya')], ['1207', 'otso attatuxa mencë']);
  // The learning hints, as the window gives them.
  const title = (id) => page.$eval(`#${id}`, (e) => e.title);
  assert.equal(await title('lbBase'), '1207 in base 12 = 1×1728 + 2×144 + 0×12 + 7');
  assert.equal(await text('numeralsDescription'), '1207 in base 12, least significant digit first');
  assert.equal(await text('footerLabel'), 'Quenya numbers in twelves');
  // Each switch says what it changes, on its box and its caption alike.
  assert.deepEqual(await page.$$eval('.switches input[type="checkbox"]', (boxes) => boxes.map((box) => [box.title, box.labels[0].title])),
    ['Short stems for three and four: 36 is nellasta, not nelderasta', 'toldo for eight, not tolto',
      'quainë for ten, not cainen', 'yunquë for twelve, not rasta', 'ar (and) after the units word: minë ar rasta',
      'The highest place first: rasta minë, not minë rasta'].map((hint) => [hint, hint]));

  // Alt+B switches the base and back; Alt+Shift+B does nothing.
  const altB = async (extra) => {
    await page.keyboard.down('Alt');
    if (extra) await page.keyboard.down(extra);
    await page.keyboard.press('KeyB');
    if (extra) await page.keyboard.up(extra);
    await page.keyboard.up('Alt');
  };
  await altB();
  assert.deepEqual([await text('lbBase'), await text('lbQuenya')], ['2023', 'neldë attacainen atta-10^3']);
  assert.equal(await text('footerLabel'), 'Quenya numbers in tens');
  await altB('Shift');
  assert.equal(await text('lbBase'), '2023');
  await page.click('#rb12');
  assert.equal(await text('lbBase'), '1207');
  assert.equal(await focused(), 'edNumber');

  // A switch applies at once and gives the focus back to the number field.
  await page.click('#switch-HiFirst');
  assert.equal(await text('lbQuenya'), execFileSync(cli, ['spell', '--hi-first', '2023'], { encoding: 'utf8' }).trim());
  assert.equal(await focused(), 'edNumber');
  await page.click('#switch-HiFirst');

  // Copy puts the words, accents and all, on the clipboard.
  await page.$eval('#edNumber', (e) => { e.value = 'abc'; });
  await page.click('#btQuenya');
  assert.deepEqual([await text('edNumber'), await text('lbQuenya')], ['0', 'úqua']);
  assert.equal(await title('edNumber'), 'not a whole number from −2147483648 to 2147483647');
  await page.click('#btCopy');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), 'úqua');
  assert.equal(await text('footerLabel'), 'Copied: úqua');

  // Why a number became 0, in the notice line that every reader sees, a phone too (no hover there), until
  // another number is typed; Ctrl+Z brings back what was typed, as in the window.
  const outOfRange = (typed) => `“${typed}” is not a whole number from −2147483648 to 2147483647, so it counts as 0`;
  for (const [typed, notice] of [['hello', outOfRange('hello')], ['4294967296', outOfRange('4294967296')],
    ['1e3', outOfRange('1e3')], ['', 'No number typed, so it counts as 0'],
    ['x'.repeat(50), outOfRange(`${'x'.repeat(40)}…`)]]) {
    await page.$eval('#edNumber', (e) => { e.value = ''; });
    await page.type('#edNumber', typed);
    await page.keyboard.press('Enter');
    assert.deepEqual([await text('edNumber'), await text('lbQuenya'), await text('footerLabel')], ['0', 'úqua', notice], typed);
    await page.click('#switch-HiFirst');
    await page.click('#switch-HiFirst');
    assert.equal(await text('footerLabel'), notice, `${typed}, after a switch`);
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyZ');
    await page.keyboard.up('Control');
    assert.equal(await text('edNumber'), typed, `Ctrl+Z after ${typed}`);
  }
  await page.$eval('#edNumber', (e) => { e.value = '-5'; });
  await page.click('#btQuenya');
  assert.deepEqual([await text('edNumber'), await text('footerLabel')], ['5', 'Quenya numbers in twelves']);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyZ');
  await page.keyboard.up('Control');
  assert.equal(await text('edNumber'), '-5');

  // A symbolic word never breaks inside itself, over several lines of words; copied, the words are velkaro-cli's.
  for (const n of [2147483647, 1000000000, 1234567890]) {
    await page.$eval('#edNumber', (e, n) => { e.value = String(n); }, n);
    await page.click('#btQuenya');
    const lines = await page.$eval('#lbQuenya', (e) => ({
      words: [...e.children].map((word) => [word.textContent, word.getClientRects().length]),
      tops: new Set([...e.children].map((word) => word.getBoundingClientRect().top)).size,
    }));
    assert.ok(lines.tops > 1, `the words of ${n} take several lines`);
    for (const [word, pieces] of lines.words) assert.equal(pieces, 1, `${word} on one line`);
    await page.click('#btCopy');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
      execFileSync(cli, ['spell', String(n)], { encoding: 'utf8' }).trim());
  }

  // The words field, by Enter and by the button.
  await page.$eval('#edQuenya', (e) => { e.value = ''; });
  await page.type('#edQuenya', 'nertë cainen foo bar');
  await page.keyboard.press('Enter');
  assert.equal(await text('lbNumber'), '19 - 2 error(s)');
  assert.equal(await title('edQuenya'), 'not recognised: foo, bar');
  await page.$eval('#edQuenya', (e) => { e.value = 'foo'; });
  await page.click('#btNumber');
  assert.equal(await text('lbNumber'), 'not a number');
  await page.$eval('#edQuenya', (e) => { e.value = 'nertë cainen foo bar'; });
  await page.click('#btNumber');
  assert.equal(await focused(), 'edQuenya');

  // Reload: everything as it was left.
  await page.$eval('#edNumber', (e) => { e.value = '156'; });
  await page.click('#switch-Short34');
  await page.click('#rb10');
  await page.reload();
  await open();
  assert.deepEqual([await text('edNumber'), await text('edQuenya'), await text('lbNumber'), await text('lbBase')],
    ['156', 'nertë cainen foo bar', '19 - 2 error(s)', '156']);
  assert.equal(await page.$eval('#switch-Short34', (e) => e.checked), true);

  // The numerals as text from the menu.
  await page.click('#imgNumber', { button: 'right' });
  await page.click('#menu [data-action="copy-text"]');
  const numerals156 = execFileSync(cli, ['numerals', '--base', '10', '156'], { encoding: 'utf8' }).trimEnd();
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), numerals156);
  // The same text on the page, set in the numerals font the page carries; selected and copied, it is that text.
  assert.deepEqual(await page.$eval('#numeralsText', async (line) => {
    const faces = await document.fonts.load(`${getComputedStyle(line).fontSize} "Velkaro Numerals"`, line.textContent);
    getSelection().selectAllChildren(line);
    const selected = getSelection().toString();
    document.execCommand('copy');
    return [line.textContent, faces.map((face) => face.status), selected];
  }), [numerals156, ['loaded'], numerals156]);
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), numerals156);

  // The menu's conventions: checked, they change the copied text and are kept over a reload.
  const option = (key) => `#menu [data-option="${key}"]`;
  await page.click('#imgNumber', { button: 'right' });
  await page.click(option('UnitsRing'));
  assert.equal(await page.$eval(option('UnitsRing'), (e) => e.ariaChecked), 'true');
  await page.click('#imgNumber', { button: 'right' });
  await page.click('#menu [data-action="copy-text"]');
  const ringed156 = execFileSync(cli, ['numerals', '--base', '10', '--ring', '156'], { encoding: 'utf8' }).trimEnd();
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), ringed156);
  assert.equal(await text('numeralsText'), ringed156);
  await page.reload();
  await open();
  assert.deepEqual(await page.$$eval('#menu [data-option]', (items) => items.map((e) => [e.dataset.option, e.ariaChecked])),
    [['UnitsRing', 'true'], ['MarkLines', 'false'], ['NumeralsHighestFirst', 'false']]);
  // Highest first, the picture's description says so.
  await page.click('#imgNumber', { button: 'right' });
  await page.click(option('NumeralsHighestFirst'));
  assert.equal(await text('numeralsDescription'), '156 in base 10, highest digit first');
  await page.click('#imgNumber', { button: 'right' });
  await page.click(option('NumeralsHighestFirst'));

  // Numerals pasted into the words field read back, in the output base where unmarked; a fault says which.
  for (const [typed, number, hint] of [['\uE071\uE045\uE07C\uE045', '13', ''], ['\uE07C\uE045\uE071\uE045', '156', ''],
    ['-\uE075\uE044', '-5', ''], ['\uE071\uE072', '21', ''],
    ['\uE071\uE07D\uE072\uE07D', 'not a number', 'two rings in one rendering'],
    ['\uE071\uE0FF', 'not a number', "not a numeral: '\uE0FF'"]]) {
    await page.$eval('#edQuenya', (e, typed) => { e.value = typed; }, typed);
    await page.click('#btNumber');
    assert.deepEqual([await text('lbNumber'), await title('edQuenya')], [number, hint], typed);
  }

  // Each word's standing, the ordinal and the fraction as lines of text under the words, shown on the page (a
  // phone has no hover): velkaro-cli's explanation of the words shown, in either system.
  const showNumber = async (typed) => {
    await page.$eval('#edNumber', (e) => { e.value = ''; });
    await page.type('#edNumber', typed);
    await page.keyboard.press('Enter');
  };
  const standing = () => page.$$eval('#lbStanding li', (items) => items.map((item) => {
    const box = item.getBoundingClientRect();
    return { line: item.textContent, shown: item.checkVisibility() && box.height > 0 && box.width > 0 };
  }));
  const explained = (...args) => execFileSync(cli, ['spell', '--explain', ...args], { encoding: 'utf8' }).trimEnd().split('\n');
  const shownLines = async () => {
    const items = await standing();
    assert.ok(items.every((item) => item.shown), 'the standing lines are on the page, not in a hint');
    return items.map((item) => item.line);
  };
  await page.click('#switch-Short34');
  await page.click('#rb12');
  await showNumber('2023');
  const [words2023, ...lines2023] = explained('2023');
  assert.equal(await text('lbQuenya'), words2023);
  assert.deepEqual(await shownLines(), lines2023.map((line) => line.slice(2)));
  assert.ok(lines2023.some((line) => line.startsWith('  mencë: ')), 'mencë says where it stands');
  assert.equal(await page.$eval('#lbStanding', (e) => e.title), '');
  // Three has an ordinal and a fraction, shown after the words' lines as velkaro-cli gives them.
  await showNumber('3');
  const known = (kind) => JSON.parse(execFileSync(cli, ['spell', `--${kind}`, '--json', '3'], { encoding: 'utf8' }));
  const [, ...lines3] = explained('3');
  assert.deepEqual(await shownLines(), [...lines3.map((line) => line.slice(2)),
    ...['ordinal', 'fraction'].map((kind) => `${kind} ${known(kind)[kind]}: ${known(kind).standing[0].text}`)]);

  // The late forms: base 10 in the late words, the switches they fix off and saying so, "ar" still on;
  // the words field read as the late system counts; all kept over a reload.
  await page.click('#cbLate');
  await showNumber('444');
  assert.equal(await text('lbQuenya'), 'canta canquain tuxe canta');
  assert.equal(await text('footerLabel'), 'Quenya numbers in tens');
  const [late444, ...lateLines] = explained('--late', '444');
  assert.equal(late444, 'canta canquain tuxe canta');
  assert.deepEqual(await shownLines(), lateLines.map((line) => line.slice(2)));
  const switchStates = () => page.$$eval('.switches input', (boxes) => boxes.map((box) => [box.id, box.disabled, box.title]));
  const fixes = 'The late forms fix this word: the switch does not apply to them';
  assert.deepEqual(await switchStates(), [['switch-Short34', true, fixes], ['switch-Toldo', true, fixes],
    ['switch-Quaine', true, fixes], ['switch-Yunque', true, fixes],
    ['switch-Ar', false, 'ar (and) after the units word: minë ar rasta'],
    ['switch-HiFirst', false, 'The highest place first: rasta minë, not minë rasta']]);
  // The switches turned off and the late words' lines are no trouble for a screen reader, nor at a phone's width.
  assert.deepEqual(await accessibilityViolations(page), [], 'axe-core, late forms');
  await page.setViewport({ width: 360, height: 700 });
  // The picture is drawn again for the new width once the page has laid it out.
  await page.waitForFunction(() => document.getElementById('imgNumber').getBoundingClientRect().right <= 360);
  const widths = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
  assert.ok(widths[0] <= widths[1], `the late forms at 360 px: ${widths}`);
  await page.setViewport({ width: 800, height: 600 });
  await page.click('#switch-Ar');
  assert.equal(await text('lbQuenya'), execFileSync(cli, ['spell', '--late', '--ar', '444'], { encoding: 'utf8' }).trim());
  await page.click('#switch-Ar');
  // Highest first, the late words in reverse, and the words field read from the last.
  await page.click('#switch-HiFirst');
  assert.equal(await text('lbQuenya'), execFileSync(cli, ['spell', '--late', '--highest-first', '444'], { encoding: 'utf8' }).trim());
  await page.$eval('#edQuenya', (e) => { e.value = 'tuxa atta'; });
  await page.click('#btNumber');
  assert.equal(await text('lbNumber'), '102');
  await page.click('#switch-HiFirst');
  await page.$eval('#edQuenya', (e) => { e.value = 'tuxa atta'; });
  await page.click('#btNumber');
  assert.equal(await text('lbNumber'), '200');
  await page.reload();
  await open();
  assert.equal(await page.$eval('#cbLate', (e) => e.checked), true);
  assert.deepEqual([await text('lbQuenya'), await text('lbNumber')], ['canta canquain tuxe canta', '200']);
  // Off again: the tables' words, every switch back.
  await page.click('#cbLate');
  assert.equal(await text('lbQuenya'), execFileSync(cli, ['spell', '--base', '12', '444'], { encoding: 'utf8' }).trim());
  assert.ok((await switchStates()).every(([, disabled]) => !disabled));
  assert.equal(await text('lbNumber'), execFileSync(cli, ['read', '--invalid=ignore', 'tuxa atta'], { encoding: 'utf8' }).trim());

  // The canvas, pixel for pixel, as velkaro-cli draws it, in every marking and with the menu's conventions.
  const conventions = [[], ['--plain'], ['--ring'], ['--marks', 'lines'], ['--highest-first'],
    ['--ring', '--marks', 'lines', '--highest-first'], ['--plain', '--ring']];
  let pictures = 0;
  for (const base of [10, 12]) {
    for (const flags of conventions) {
      for (const n of [0, 1, 12, 13, 23, 144, 156, 2023, 20736, 2147483647]) {
        assert.ok(await samePicture(page, n, base, flags), `the picture of ${n} in base ${base} ${flags.join(' ')}`);
        ++pictures;
      }
    }
  }
  assert.deepEqual(errors, []);
  console.log(`page: flows, clipboard, reload, numerals read and ${pictures} pictures agree`);

  await checkDates();
  await checkLanguages();
  await checkSchemesAndWidth();
  await checkWideAndNarrow();
  await checkServed();
} finally {
  await browser.close();
}

// The canvas, pixel for pixel, as velkaro-cli draws it at the ratio the page drew it at.
async function samePicture(page, n, base, flags) {
  const scale = await page.$eval('#imgNumber', (e) => e.dataset.ratio);
  const png = execFileSync(cli, ['draw', '--base', String(base), ...flags, '--scale', scale, String(n), '-o', '-']);
  await page.evaluate((n, base, flags) => {
    document.getElementById('edNumber').value = String(n);
    document.getElementById(base === 12 ? 'rb12' : 'rb10').checked = true;
    document.getElementById('cbDiacritics').checked = !flags.includes('--plain');
    const checked = { UnitsRing: flags.includes('--ring'), MarkLines: flags.includes('lines'),
      NumeralsHighestFirst: flags.includes('--highest-first') };
    for (const item of document.querySelectorAll('#menu [data-option]')) item.ariaChecked = String(checked[item.dataset.option]);
    document.getElementById('btQuenya').click();
  }, n, base, flags);
  return pngHolds(page, png.toString('base64'), false);
}

// Whether a PNG holds the canvas's pixels exactly: as the whole of it, or, a screenshot, from the screen
// pixel of the canvas's corner or one beside it (where the browser rounded the other way).
async function pngHolds(page, png, screenshot) {
  return page.evaluate(async (png, screenshot) => {
    const canvas = document.getElementById('imgNumber');
    const ours = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const img = new Image();
    img.src = `data:image/png;base64,${png}`;
    await img.decode();
    const theirs = new OffscreenCanvas(img.width, img.height).getContext('2d');
    theirs.drawImage(img, 0, 0);
    const holds = (x, y) => theirs.getImageData(x, y, canvas.width, canvas.height).data.every((v, i) => v === ours[i]);
    if (!screenshot) return img.width === canvas.width && img.height === canvas.height && holds(0, 0);
    const box = canvas.getBoundingClientRect();
    const [left, top] = [box.left, box.top].map((at) => Math.round(at * devicePixelRatio));
    const beside = [-1, 0, 1];
    return beside.some((dx) => beside.some((dy) => holds(left + dx, top + dy)));
  }, png, screenshot);
}

// A page of its own (nothing kept from another, unless in the browser's own profile), in the browser languages given.
async function openPage(acceptLanguage, { url = pathToFileURL(page_path).href, scheme = 'light', width = 800, profile = false } = {}) {
  const context = profile ? browser.defaultBrowserContext() : await browser.createBrowserContext();
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(e.message));
  const session = await page.createCDPSession();
  await session.send('Emulation.setUserAgentOverride', { userAgent: await browser.userAgent(), acceptLanguage });
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
  await page.setViewport({ width, height: 700 });
  await page.goto(url);
  await page.waitForSelector('html[data-ready="true"]');
  return { page, context, session, problems };
}

// The Dates section: a day, a reckoning and the conventions chosen through the controls, and what the page
// shows, part by part, as velkaro-cli date --json gives it; the page's base, switches and numerals apply.
async function checkDates() {
  const { page, context, problems } = await openPage('en');
  await (await browser.target().createCDPSession()).send('Browser.grantPermissions',
    { permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'], browserContextId: context.id });
  // Today at first, in the Gregorian calendar and the default conventions.
  const today = await page.evaluate(() => {
    const now = new Date();
    return [now.getFullYear(), now.getMonth() + 1, now.getDate()].map((part, i) => String(part).padStart(i ? 2 : 4, '0')).join('-');
  });
  assert.deepEqual(await page.$eval('#edDate', (e) => e.value), today);
  assert.deepEqual(await page.$$eval('#cbReckoning option', (options) => options.map((o) => [o.value, o.textContent, o.selected])),
    [['gregorian', 'Gregorian calendar', true], ['kings', 'Kings\' Reckoning', false], ['stewards', 'Stewards\' Reckoning', false],
      ['new', 'New Reckoning', false], ['imladris', 'Calendar of Imladris', false]]);
  const checkedChoices = () => page.$$eval('input[name="sync"]:checked, input[name="epoch"]:checked', (boxes) => boxes.map((box) => box.value));
  assert.deepEqual(await checkedChoices(), ['21', '27']);

  // The parts shown: each one's caption, then its name, or its digits, words and numerals.
  const shownParts = () => page.$$eval('#dateParts dt', (terms) => terms.map((term) => [term.textContent,
    ...[...term.nextElementSibling.querySelectorAll('.dateName, .dateDigits, .dateWords, .dateNumerals')].map((e) => e.textContent)]));
  const cliDate = (iso, ...options) => {
    const line = JSON.parse(execFileSync(cli, ['date', '--json', '--invalid=ignore', ...options, iso], { encoding: 'utf8' }));
    return line.invalid === undefined ? line : null;
  };
  // What the page shows for velkaro-cli's line: Imladris by yén and loa, a day of its own (the enderi too, numbered)
  // apart from the months and seasons.
  const months = new Set(['Narvinyë', 'Nénimë', 'Súlimë', 'Víressë', 'Lótessë', 'Nárië', 'Cermië', 'Úrimë', 'Yavannië',
    'Narquelië', 'Hísimë', 'Ringarë', 'tuilë', 'lairë', 'yávië', 'quellë', 'hrívë', 'coirë', 'January', 'February', 'March',
    'April', 'May', 'June', 'July', 'August', 'September', 'October', 'November', 'December']);
  const expectedParts = (date) => {
    if (!date) return [];
    const imladris = date.reckoning === 'imladris';
    const inMonth = months.has(date.month);
    const period = [!inMonth ? 'Day of its own' : imladris ? 'Season' : 'Month', date.month];
    const day = date.day === null ? [] : [[imladris && inMonth ? 'Day of the season' : 'Day', String(date.day), date.day_words, date.day_numerals]];
    const [yearWords, loaWords] = date.year_words.split(' / ');
    const [yearNumerals, loaNumerals] = date.year_numerals.split(' / ');
    if (date.reckoning !== 'imladris') return [['Weekday', date.weekday], ...day, period, ['Year', String(date.year), yearWords, yearNumerals]];
    return [['yén', String(date.yen), yearWords, yearNumerals], ['loa', String(date.loa), loaWords, loaNumerals], period, ...day,
      ['Day of the enquië', date.weekday]];
  };
  const chooseDate = async (iso, reckoning, sync, epoch) => {
    await page.select('#cbReckoning', reckoning);
    await page.click(`#sync-${sync}`);
    await page.click(`#epoch-${epoch}`);
    // As the date field reports a day chosen in its picker or typed in full.
    await page.$eval('#edDate', (e, iso) => { e.value = iso; e.dispatchEvent(new Event('change', { bubbles: true })); }, iso);
  };
  const dates = ['2026-12-17', '2024-02-29', '2026-06-21', '2025-12-21', '2025-12-23', '2027-03-22', '2024-09-12', '2024-06-20',
    '2024-06-21', '2017-03-30', '2016-03-28', '2025-03-14', '0001-03-22', '0001-03-27', '9999-12-31'];
  let shown = 0;
  for (const reckoning of ['gregorian', 'kings', 'stewards', 'new', 'imladris']) {
    for (const [sync, epoch] of [['21', '27'], ['23', '22']]) {
      for (const iso of dates) {
        await chooseDate(iso, reckoning, sync, epoch);
        const date = cliDate(iso, '--reckoning', reckoning, '--sync', sync, '--imladris-epoch', epoch);
        const where = `${iso} in ${reckoning}, ${sync} December, ${epoch} March`;
        assert.deepEqual(await shownParts(), expectedParts(date), where);
        assert.equal(await page.$eval('#lbDateFault', (e) => e.textContent), date ? '' : 'This day is outside the years 1 to 9999 of the reckoning.', where);
        ++shown;
      }
    }
  }
  // Typed into the field, day by day, as a reader types it (this browser's order: month, day, year).
  await page.focus('#edDate');
  await page.keyboard.type('03252027');
  assert.deepEqual(await shownParts(), expectedParts(cliDate('2027-03-25', '--reckoning', 'imladris', '--sync', '23', '--imladris-epoch', '22')));

  // The captions of a day's parts, as the window gives them.
  const captionRows = readFileSync(new URL('../../tests/data/date-captions.tsv', import.meta.url), 'utf8').split('\n')
    .filter((line) => line && !line.startsWith('#')).map((line) => line.split('\t'));
  for (const [iso, reckoning, periodCaption, dayCaption] of captionRows) {
    await chooseDate(iso, reckoning, '21', '27');
    const captions = (await shownParts()).map(([caption]) => caption);
    assert.ok(captions.includes(periodCaption), `${iso} in ${reckoning}: ${captions}`);
    assert.deepEqual(captions.filter((caption) => caption === 'Day' || caption === 'Day of the season'), dayCaption ? [dayCaption] : [],
      `${iso} in ${reckoning}: ${captions}`);
  }
  // The page's base, switches and numerals apply to the dates' words and numerals; kept over a reload.
  await chooseDate('2026-12-17', 'kings', '21', '27');
  await page.click('#rb10');
  await page.click('#switch-Short34');
  await page.click('#switch-HiFirst');
  await page.click('#imgNumber', { button: 'right' });
  await page.click('#menu [data-option="NumeralsHighestFirst"]');
  await page.click('#imgNumber', { button: 'right' });
  await page.click('#menu [data-option="UnitsRing"]');
  const chosen = ['--reckoning', 'kings', '--base', '10', '--short', '--highest-first', '--ring'];
  assert.deepEqual(await shownParts(), expectedParts(cliDate('2026-12-17', ...chosen)));
  assert.notDeepEqual(await shownParts(), expectedParts(cliDate('2026-12-17', '--reckoning', 'kings')));
  await page.click('#sync-23');
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
  assert.deepEqual([await page.$eval('#cbReckoning', (e) => e.value), await checkedChoices()], ['kings', ['23', '27']]);
  assert.deepEqual(await shownParts(), expectedParts(cliDate(today, ...chosen, '--sync', '23')));
  // The late forms spell the dates' numbers too, as date --late does (the short stems are theirs already).
  await page.click('#cbLate');
  assert.deepEqual(await shownParts(), expectedParts(cliDate(today, ...chosen.filter((o) => o !== '--short'), '--sync', '23', '--late')));
  await page.click('#cbLate');
  // Copy puts a number's words or its numerals on the clipboard, and says so; each button names its part.
  const year = cliDate(today, ...chosen, '--sync', '23');
  const yearButtons = await page.$$('#dateParts dd:last-of-type button');
  assert.deepEqual(await Promise.all(yearButtons.map((button) => button.evaluate((e) => [e.textContent,
    document.getElementById(e.getAttribute('aria-describedby')).textContent]))), [['Copy', 'Year'], ['Copy numerals as text', 'Year']]);
  await yearButtons[0].click();
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), year.year_words);
  assert.equal(await page.$eval('#footerLabel', (e) => e.textContent), `Copied: ${year.year_words}`);
  await yearButtons[1].click();
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), year.year_numerals);
  // The numerals are described as the number's are: its digits in the base, and their order.
  assert.equal(await page.$eval('#dateParts dd:last-of-type .dateNumerals', (e) => e.ariaLabel),
    `${year.year} in base 10, highest digit first`);
  assert.deepEqual(await accessibilityViolations(page), [], 'axe-core, dates');
  assert.deepEqual(problems, []);
  await context.close();
  console.log(`page: ${shown} dates chosen in every reckoning agree with velkaro-cli date; the base, switches and numerals apply`);
}

async function checkLanguages() {
  const { page, context, problems } = await openPage('de-AT,de;q=0.9,en;q=0.8');
  const text = (selector) => page.$eval(selector, (e) => e.textContent);
  const attribute = (selector, name) => page.$eval(selector, (e, name) => e.getAttribute(name), name);
  assert.equal(await attribute('html', 'lang'), 'de');
  assert.equal(await page.$eval('#language', (e) => e.value), 'de');
  // The window's captions and accelerators in German; the page's own too.
  assert.deepEqual([await text('#btCopy'), await attribute('#btCopy', 'accesskey'), await text('#btNumber'),
    await attribute('#btNumber', 'accesskey'), await text('#switch-Short34 + span'), await attribute('#switch-Short34', 'accesskey')],
  ['Kopieren', 'o', 'Zahl', 'h', 'kurz 3, 4', 'k']);
  assert.equal(await page.$eval('#btCopy u', (e) => e.textContent), 'o');
  assert.equal(await text('legend'), 'Eingabe: ganze Zahlen zur Basis 10');
  assert.equal(await attribute('#edNumber', 'aria-label'), 'Eingabe: ganze Zahlen zur Basis 10');
  assert.equal(await text('h1'), 'Velkaro: Zahlwörter auf Quenya');
  assert.equal(await attribute('#switch-Toldo', 'title'), 'toldo für acht statt tolto');
  // The words stay Quenya; the hints and results speak German.
  await page.$eval('#edNumber', (e) => { e.value = '2023'; });
  await page.click('#btQuenya');
  assert.equal(await text('#lbQuenya'), 'otso attatuxa mencë');
  assert.equal(await attribute('#lbBase', 'title'), '1207 zur Basis 12 = 1×1728 + 2×144 + 0×12 + 7');
  assert.equal(await text('#footerLabel'), 'Quenya-Zahlen in Zwölfern');
  await page.$eval('#edQuenya', (e) => { e.value = 'nertë cainen foo bar'; });
  await page.click('#btNumber');
  assert.deepEqual([await text('#lbNumber'), await attribute('#edQuenya', 'title')], ['19 - 2 Fehler', 'nicht erkannt: foo, bar']);
  // The Dates in German: the reckonings, the parts and the conventions' days; the Quenya names stay, our months
  // are the language's own.
  await page.select('#cbReckoning', 'kings');
  await page.$eval('#edDate', (e) => { e.value = '2026-12-17'; e.dispatchEvent(new Event('change', { bubbles: true })); });
  assert.deepEqual(await page.$$eval('#dateParts dt', (terms) => terms.map((term) => term.textContent)), ['Wochentag', 'Tag', 'Monat', 'Jahr']);
  assert.deepEqual(await page.$$eval('#dateParts .dateName', (names) => names.map((name) => name.textContent)), ['Eärenya', 'Ringarë']);
  assert.deepEqual([await text('#cbReckoning option:checked'), await text('#sync-23 + span'), await text('#epoch-22 + span')],
    ['Königszählung', '23. Dezember', '22. März']);
  await page.select('#cbReckoning', 'gregorian');
  assert.deepEqual(await page.$$eval('#dateParts .dateName', (names) => names.map((name) => name.textContent)), ['Eärenya', 'Dezember']);
  // The language menu: French now, and kept over the browser's German.
  await page.select('#language', 'fr');
  assert.deepEqual([await attribute('html', 'lang'), await text('#btCopy'), await text('#lbNumber')], ['fr', 'Copier', '19 - 2 erreur(s)']);
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
  assert.deepEqual([await attribute('html', 'lang'), await text('#btNumber')], ['fr', 'Nombre']);
  assert.deepEqual(problems, []);
  await context.close();

  // Alt and the base caption's letter switch the base in that language: Finnish "&kanta" is Alt+K.
  const finnish = await openPage('fi');
  assert.equal(await finnish.page.$eval('#outputBaseLabel', (e) => e.textContent), 'kanta');
  await finnish.page.keyboard.down('Alt');
  await finnish.page.keyboard.press('KeyK');
  await finnish.page.keyboard.up('Alt');
  assert.equal(await finnish.page.$eval('#rb10', (e) => e.checked), true);
  // A language the page does not speak gives the English captions.
  const other = await openPage('ja,zh');
  assert.deepEqual([await other.page.$eval('html', (e) => e.lang), await other.page.$eval('#btCopy', (e) => e.textContent)], ['en', 'Copy']);
  await Promise.all([finnish.context.close(), other.context.close()]);
  console.log('page: German from the browser\'s languages, the language menu kept, accelerators per language');
}

// axe-core's WCAG 2.1 A and AA rules over the whole page.
async function accessibilityViolations(page) {
  await page.addScriptTag({ path: createRequire(import.meta.url).resolve('axe-core/axe.min.js') });
  const found = await page.evaluate(async () => (await window.axe.run(document, {
    runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
  })).violations.map((v) => `${v.id}: ${v.nodes.map((node) => node.target.join(' ')).join(', ')}`));
  return found;
}

async function checkSchemesAndWidth() {
  const languages = ['en-GB', 'de', 'es', 'fi', 'fr', 'nl'];
  for (const scheme of ['light', 'dark']) {
    for (const language of languages) {
      const { page, context, problems } = await openPage(language, { scheme, width: 360 });
      await page.$eval('#edNumber', (e) => { e.value = '2147483647'; });
      await page.click('#btQuenya');
      // The dates' longest words and captions too: a yén, a loa and a day of many words.
      await page.select('#cbReckoning', 'imladris');
      await page.$eval('#edDate', (e) => { e.value = '9998-12-20'; e.dispatchEvent(new Event('change', { bubbles: true })); });
      const look = await page.evaluate(() => {
        const canvas = document.getElementById('imgNumber');
        const baseLine = ['rb10', 'rb12', 'lbBase'].map((id) => document.getElementById(id).getBoundingClientRect());
        return {
          background: getComputedStyle(document.body).backgroundColor,
          paper: getComputedStyle(canvas).backgroundColor,
          corner: [...canvas.getContext('2d').getImageData(0, 0, 1, 1).data],
          // No sideways scrolling, and no control standing out of its group.
          page: [document.documentElement.scrollWidth, document.documentElement.clientWidth],
          groups: [...document.querySelectorAll('fieldset')].map((group) => [group.scrollWidth, group.clientWidth]),
          // The base's choices and "= digits" on one line, the longest digits too.
          oneLine: Math.max(...baseLine.map((b) => b.top)) < Math.min(...baseLine.map((b) => b.bottom)),
        };
      });
      // Light stays as it was; dark darkens all but the numerals' paper.
      assert.equal(look.background, scheme === 'light' ? 'rgb(240, 240, 240)' : 'rgb(42, 42, 42)', `${scheme} background`);
      assert.deepEqual([look.paper, look.corner], ['rgb(255, 255, 255)', [255, 255, 255, 255]], `${scheme} paper`);
      assert.ok(look.page[0] <= look.page[1], `${language} at 360 px: ${look.page[0]} px wide`);
      for (const [content, room] of look.groups) assert.ok(content <= room, `${language} at 360 px: a group ${content} px for ${room}`);
      assert.ok(look.oneLine, `${language} at 360 px: "= digits" on the base's line`);
      assert.deepEqual(await accessibilityViolations(page), [], `axe-core, ${language}, ${scheme}`);
      assert.deepEqual(problems, []);
      await context.close();
    }
  }
  console.log(`page: light and dark, 360 px wide and axe-core clean in ${languages.length} languages`);
}

// Laid out for the web: one column as wide as the screen allows up to a reading width, the words large and
// bold, the numerals 2x or more on a wide screen with paper round them, the switches under headings, "= digits"
// on the base's line, a caption over the numerals as text; at a phone's width nothing scrolls sideways.
// At every density the picture is drawn at the screen's pixels, one a pixel, as velkaro-cli draw --scale
// draws it, and the screen shows exactly those pixels.
async function checkWideAndNarrow() {
  const densities = [1, 1.25, 1.5, 1.75, 2, 3, 3.5];
  const ratios = new Set();
  let pictures = 0;
  for (const width of [1280, 360]) {
    for (const scheme of ['light', 'dark']) {
      const { page, context, problems } = await openPage('en', { scheme, width });
      await page.$eval('#edNumber', (e) => { e.value = '2147483647'; });
      await page.click('#btQuenya');
      const look = await page.evaluate(() => {
        const box = (e) => e.getBoundingClientRect();
        const words = getComputedStyle(document.getElementById('lbQuenya'));
        const canvas = document.getElementById('imgNumber');
        const heading = (e) => e.closest('fieldset')?.querySelector('legend')?.textContent.trim() ?? '';
        const baseLine = ['rb10', 'rb12', 'lbBase'].map((id) => box(document.getElementById(id)));
        const caption = document.getElementById('numeralsText').closest('figure')?.querySelector('figcaption');
        return {
          main: box(document.querySelector('main')).width,
          words: [Number(words.fontWeight), parseFloat(words.fontSize)],
          picture: box(canvas).width,
          headings: [...document.querySelectorAll('[data-switch], #rb10, #rb12, #cbDiacritics')].map(heading),
          oneLine: Math.max(...baseLine.map((b) => b.top)) < Math.min(...baseLine.map((b) => b.bottom)),
          caption: caption ? [caption.textContent, box(caption).bottom <= box(document.getElementById('numeralsText')).top] : [],
          page: [document.documentElement.scrollWidth, document.documentElement.clientWidth],
        };
      });
      const wide = width === 1280;
      const where = `${width} px, ${scheme}`;
      assert.ok(wide ? look.main >= 760 : look.main === width, `${where}: a column ${look.main} px wide`);
      assert.ok(look.words[0] >= 700 && look.words[1] >= (wide ? 32 : 24), `${where}: the words in ${look.words}`);
      assert.ok(look.picture >= (wide ? 2 : 1) * 260, `${where}: the numerals ${look.picture} px wide`);
      for (const heading of look.headings) assert.notEqual(heading, '', `${where}: a choice under a heading`);
      assert.ok(look.oneLine, `${where}: "= digits" on the base's line`);
      assert.deepEqual(look.caption, ['The same numerals as text, in the Velkaro Numerals font: select them to copy', true]);
      assert.ok(look.page[0] <= look.page[1], `${where}: ${look.page[0]} px wide`);
      assert.deepEqual(await accessibilityViolations(page), [], `axe-core, ${where}`);
      if (scheme === 'light') {
        for (const density of densities) {
          // Opened at the density (the emulated one tells a page of no change): a picture pixel a screen pixel.
          await page.setViewport({ width, height: 700, deviceScaleFactor: density });
          await page.reload();
          await page.waitForSelector('html[data-ready="true"]');
          await page.waitForFunction((density) => {
            const canvas = document.getElementById('imgNumber');
            return devicePixelRatio === density
              && Math.abs(canvas.getBoundingClientRect().width * density - canvas.width) < 0.1
              && Math.abs(canvas.getBoundingClientRect().height * density - canvas.height) < 0.1
              && [canvas.getBoundingClientRect().left, canvas.getBoundingClientRect().top]
                .every((at) => Math.abs(at * density - Math.round(at * density)) < 0.05);
          }, { timeout: 5000 }, density);
          const ratio = await page.$eval('#imgNumber', (e) => Number(e.dataset.ratio));
          ratios.add(ratio);
          for (const [n, base, flags] of [[2023, 12, []], [156, 10, ['--ring']], [2147483647, 12, ['--marks', 'lines', '--ring']],
            [13, 10, ['--plain', '--highest-first']]]) {
            assert.ok(await samePicture(page, n, base, flags), `the picture of ${n} at ${ratio}, ${width} px at ${density}`);
            ++pictures;
          }
          // What the screen shows is the picture, pixel for pixel, from a screen pixel on: nothing blurs it.
          const shot = await page.screenshot({ encoding: 'base64' });
          assert.ok(await pngHolds(page, shot, true), `the screen shows the picture's pixels, ${width} px at ${density}`);
        }
      }
      assert.deepEqual(problems, []);
      await context.close();
    }
  }
  const drawn = await (async () => {
    const { page, context } = await openPage('en');
    const all = await page.$$eval('img[data-strip="glyphs"]', (strips) => strips.map((e) => Number(e.dataset.ratio)).sort((a, b) => a - b));
    await context.close();
    return all;
  })();
  assert.deepEqual([...ratios].sort((a, b) => a - b), drawn, 'every ratio the page carries drawn at some density');
  console.log(`page: 1280 and 360 px, light and dark, laid out for the web; ${pictures} pictures at ${ratios.size} ratios agree, shown sharp`);
}

// The build's folder over http on 127.0.0.1, as a static host serves it.
function serve(folder) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.webmanifest': 'application/manifest+json',
    '.png': 'image/png', '.svg': 'image/svg+xml' };
  const root = resolve(folder);
  const server = createServer((request, response) => {
    const path = resolve(root, `.${decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname)}`);
    const type = types[extname(path)];
    let body = null;
    try { body = path.startsWith(root + sep) && type ? readFileSync(path) : null; } catch { /* not there */ }
    response.writeHead(body ? 200 : 404, { 'Content-Type': type ?? 'text/plain' }).end(body ?? 'not found');
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done(server)));
}

async function checkServed() {
  const server = await serve(dirname(page_path));
  const url = `http://127.0.0.1:${server.address().port}/velkaro.html`;
  // The browser's own profile: a private window installs nothing.
  const { page, session, problems } = await openPage('en', { url, profile: true });
  // Installable: the manifest read without errors, and nothing that keeps the browser from installing it.
  const manifest = await session.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, []);
  assert.equal(JSON.parse(manifest.data).name, 'Velkaro');
  assert.deepEqual((await session.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  // The worker registered and holding the page: with the server gone, a reload still opens it.
  const scope = await page.evaluate(async () => (await navigator.serviceWorker.ready).scope);
  assert.equal(scope, new URL('./', url).href);
  await page.$eval('#edNumber', (e) => { e.value = '2023'; });
  await page.click('#btQuenya');
  await new Promise((done) => { server.close(done); server.closeAllConnections(); });
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
  assert.deepEqual([await page.$eval('#lbQuenya', (e) => e.textContent), await page.evaluate(() => !!navigator.serviceWorker.controller)],
    ['otso attatuxa mencë', true]);
  assert.deepEqual(problems, []);
  await page.close();
  console.log('page: served from 127.0.0.1, installable, and reloaded with the server gone');
}
