// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine in Node, the same module the page inlines, against velkaro-cli:
// a sample of numbers under every switch set in both bases, a sample of texts, and dates in every reckoning.
import { execFileSync, spawnSync } from 'node:child_process';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

// This emscripten's ES module looks for Node's CommonJS globals.
globalThis.require = createRequire(import.meta.url);
globalThis.__dirname = new URL('.', import.meta.url).pathname;
const { default: VelkaroEngine } = await import('../../build-web/velkaro-engine.mjs');

const cli = process.argv[2];
// The bytes given as the page gives them: this emscripten would fetch a file: address, which Node cannot.
const engine = await VelkaroEngine({ wasmBinary: readFileSync(new URL('../../build-web/velkaro-engine.wasm', import.meta.url)) });
const call = (name, result, ...args) => engine.ccall(name, result, args.map((a) => typeof a === 'string' ? 'string' : 'number'), args);
// The engine's own table of the switches, in their bits' order: a row out of order gives other words than the CLI's.
const flags = call('velkaro_switches', 'string').trimEnd().split('\n').map((row) => `--${row.split('\t')[1]}`);
assert.equal(flags.length, 6);

const numbers = [0, 1, 2, 5, 10, 11, 12, 13, 23, 24, 100, 143, 144, 145, 156, 1000, 1728, 2023, 20736, 99999, 248832, 2147483647];
let checked = 0;
for (const base of [10, 12]) {
  for (let bits = 0; bits < 1 << flags.length; ++bits) {
    const set = flags.filter((_, i) => bits & (1 << i));
    const lines = execFileSync(cli, ['spell', '--base', String(base), '--tsv', ...set, ...numbers.map(String)], { encoding: 'utf8' }).trimEnd().split('\n');
    numbers.forEach((n, i) => {
      const [, digits, words] = lines[i].split('\t');
      assert.equal(call('velkaro_digits', 'string', n, base === 12 ? 1 : 0), digits, `digits of ${n} in base ${base}`);
      assert.equal(call('velkaro_words', 'string', n, base === 12 ? 1 : 0, bits), words, `${n} in base ${base} with ${set}`);
      ++checked;
    });
  }
}

const texts = ['minë', 'attamencë tuxa nertë', 'nertë cainen foo bar', 'úqua', 'MINË', 'kwainë', 'otso attatuxa mencë',
  'neldë attacainen atta-10^3', 'Minë', 'mine\u0308', 'lempë, otso "rasta"', '', 'foo', 'tuxa*2'];
// ignore: a text with no number word gives "not a number" in its place, as on the page.
const read = execFileSync(cli, ['read', '--invalid=ignore', ...texts], { encoding: 'utf8' }).split('\n');
// In velkaro-cli's English wording; the page gives its language's.
texts.forEach((text, i) => assert.equal(call('velkaro_read', 'string', text, 0, 'not a number', '%1 - %2 error(s)'), read[i], `reading ${JSON.stringify(text)}`));

// The late system as spell --late and read --late give it, "ar" the one switch that applies to it.
const lateFlags = call('velkaro_switches', 'string').trimEnd().split('\n').map((row) => row.split('\t'));
assert.deepEqual(lateFlags.filter((row) => row[4] === '1').map((row) => row[1]), ['ar', 'highest-first']);
const arBit = 1 << lateFlags.findIndex((row) => row[1] === 'ar');
const hiBit = 1 << lateFlags.findIndex((row) => row[1] === 'highest-first');
for (const [bits, set] of [[0, []], [arBit, ['--ar']], [hiBit, ['--highest-first']], [arBit | hiBit, ['--ar', '--highest-first']]]) {
  const lines = execFileSync(cli, ['spell', '--late', ...set, ...numbers.map(String)], { encoding: 'utf8' }).trimEnd().split('\n');
  numbers.forEach((n, i) => assert.equal(call('velkaro_late_words', 'string', n, bits), lines[i], `late ${n} ${set}`));
  const hiFirst = (bits & hiBit) !== 0;
  const readBack = execFileSync(cli, ['read', '--late', ...(hiFirst ? ['--highest-first'] : []), ...lines], { encoding: 'utf8' }).split('\n');
  lines.forEach((words, i) => {
    assert.equal(call('velkaro_read', 'string', words, hiFirst ? 2 : 1, 'not a number', '%1 - %2 error(s)'), readBack[i], `reading late ${words}`);
  });
}

// The standing lines are spell --explain's lines under the words, in either system; the ordinal
// and the fraction are spell --ordinal's and --fraction's, with the standing their --json gives.
const explained = (args, n) => execFileSync(cli, ['spell', '--explain', ...args, String(n)], { encoding: 'utf8' }).trimEnd().split('\n');
const engineLines = (name, ...args) => call(name, 'string', ...args).split('\n').filter(Boolean);
for (const n of [0, 1, 3, 8, 10, 12, 13, 100, 444, 2023, 20736, 2147483647]) {
  const [words, ...lines] = explained(['--base', '10'], n);
  assert.deepEqual(engineLines('velkaro_standing_lines', words, 0).map((line) => `  ${line}`), lines, `standing of ${words}`);
  const [late, ...lateLines] = explained(['--late'], n);
  assert.deepEqual(engineLines('velkaro_standing_lines', late, 1).map((line) => `  ${line}`), lateLines, `standing of ${late}`);
  const expected = [];
  for (const kind of ['ordinal', 'fraction']) {
    const given = spawnSync(cli, ['spell', `--${kind}`, '--json', String(n)], { encoding: 'utf8' });
    if (given.status !== 0) continue;
    const form = JSON.parse(given.stdout);
    expected.push(`${kind} ${form[kind]}: ${form.standing[0].text}`);
  }
  assert.deepEqual(engineLines('velkaro_ordinal_and_fraction_lines', n), expected, `ordinal and fraction of ${n}`);
}

// The field shows the magnitude, as the window's does: the digits in base 10 of what velkaro-cli reads
// (its number column keeps the sign as given).
for (const typed of ['2023', '$1F', '0x1f', '-5', '007', ' 12 ']) {
  const expected = execFileSync(cli, ['spell', '--tsv', '--base', '10', '--', typed], { encoding: 'utf8' }).split('\t')[1];
  assert.equal(call('velkaro_number_field', 'string', typed), expected, `the number field after ${typed}`);
}
// The field keeps the window's 32-bit rule, where the command line refuses or reads 64 bits.
for (const typed of ['abc', '99999999999']) {
  assert.equal(call('velkaro_number_field', 'string', typed), '0', `the number field after ${typed}`);
}

// Numerals texts: read as the CLI reads them, and each fault in the sentence the page shows for its
// place in the engine's list, as the CLI says it: a sentence out of place names the wrong fault.
const sentences = call('velkaro_numerals_faults', 'string').trimEnd().split('\n');
const numerals = ['\uE071\uE045\uE07C\uE045', '\uE07C\uE045\uE071\uE045', '-\uE075\uE044', '\uE071\uE045\uE070\uE07D',
  '\uE071x', '\uE071-', '\uE045\uE071', '\uE071\uE044\uE072\uE045', '\uE071\uE07D\uE072\uE07D', '\uE071\uE072\uE07D\uE073',
  '\uE07A\uE044', '\uE07C\uE07C', '\uE071\uE072\uE07C', '\uE07B'.repeat(30), '\uE071\uE045 \uE072\uE045', '-\uE045'];
const faults = new Set();
for (const text of numerals) {
  const cliRead = spawnSync(cli, ['read', '--', text], { encoding: 'utf8' });
  const reading = call('velkaro_read_numerals', 'string', text, 1, 0);
  const fault = /^!(\d+)\t(.*)$/s.exec(reading);
  if (!fault) {
    assert.equal(reading, cliRead.stdout.trim(), `numerals ${JSON.stringify(text)}`);
    continue;
  }
  faults.add(fault[1]);
  const sentence = sentences[fault[1] - 1].replace('%1', fault[2]);
  assert.ok(cliRead.stderr.includes(`invalid numerals (${sentence})`), `the fault of ${JSON.stringify(text)}`);
}
assert.ok(faults.size >= 10, `faults seen: ${[...faults]}`);
// Dates: the known dates of every front end, then a table of dates in every reckoning under both
// conventions, field by field as velkaro-cli date --json gives them, in either base and under switches and
// numeral options. The reckonings by their place in the engine's table, as the page chooses them.
const reckonings = call('velkaro_reckonings', 'string').trimEnd().split('\n').map((row) => row.split('\t')[0]);
assert.deepEqual(reckonings, ['gregorian', 'kings', 'stewards', 'new', 'imladris']);
assert.equal(call('velkaro_date_conventions', 'string'), '21\t23\n27\t22\n');
const numeralKeys = Array.from({ length: call('velkaro_numeral_option_count', 'number') },
  (_, i) => call('velkaro_numeral_option_key', 'string', i));
// What the page sets for velkaro-cli's options: the base, the switches' bits, and the numerals' bits
// (the diacritics box, then the menu's options); --highest-first is both a switch and the numerals' order.
const numeralFlags = { UnitsRing: '--ring', MarkLines: 'lines', NumeralsHighestFirst: '--highest-first' };
assert.deepEqual(numeralKeys, Object.keys(numeralFlags));
function pageChoices(options) {
  return {
    base12: options.includes('10') ? 0 : 1,
    switches: flags.reduce((bits, flag, i) => bits | (options.includes(flag) ? 1 << i : 0), 0),
    conventions: numeralKeys.reduce((bits, key, i) => bits | (options.includes(numeralFlags[key]) ? 2 << i : 0),
      options.includes('--plain') ? 0 : 1),
    late: options.includes('--late') ? 1 : 0,
  };
}
function engineDate(iso, reckoning, sync, epoch, options = []) {
  const { base12, switches: bits, conventions, late } = pageChoices(options);
  const json = call('velkaro_date', 'string', iso, reckonings.indexOf(reckoning), Number(sync), Number(epoch), base12, bits,
    conventions, late);
  return json ? JSON.parse(json) : null;
}

const vectors = readFileSync(new URL('../../tests/data/date-vectors.tsv', import.meta.url), 'utf8').split('\n')
  .filter((line) => line && !line.startsWith('#')).map((line) => line.split('\t'));
assert.ok(vectors.length >= 40, `${vectors.length} known dates`);
for (const [iso, reckoning, sync, epoch, year, month, day, weekday] of vectors) {
  const date = engineDate(iso, reckoning, sync, epoch);
  const where = `${iso} in ${reckoning}, ${sync} December, ${epoch} March`;
  assert.ok(date, where);
  assert.deepEqual([reckoning === 'imladris' ? `${date.yen}/${date.loa}` : String(date.year), date.month,
    date.day === null ? '' : String(date.day), date.weekday], [year, month, day, weekday], where);
}

// Special days, leap years and their extra days, the years' first and last days, the first and last years.
const dates = ['2026-12-17', '2027-03-25', '2024-02-29', '2000-01-01', '2026-06-21', '2025-12-21', '2025-12-23',
  '2027-03-22', '2024-03-15', '2024-09-12', '2024-09-14', '2024-06-20', '2024-06-21', '2023-06-21', '2100-06-21',
  '2017-03-30', '2017-03-25', '2016-03-28', '2015-09-20', '2024-12-31', '2025-03-14', '0001-01-01', '0001-03-22',
  '0001-03-27', '0432-09-25', '1999-12-31', '9999-12-20', '9999-12-31'];
const optionSets = [[], ['--base', '10'], ['--short', '--ar'], ['--base', '10', '--toldo', '--quaine', '--plain'],
  ['--yunque', '--ring', '--marks', 'lines'], ['--highest-first', '--base', '10', '--ring'], ['--late', '--ar'],
  ['--late', '--highest-first', '--base', '10']];
let datesChecked = 0;
for (const reckoning of reckonings) {
  for (const [sync, epoch] of [['21', '27'], ['23', '22']]) {
    for (const options of optionSets) {
      const lines = execFileSync(cli, ['date', '--json', '--invalid=ignore', '--reckoning', reckoning, '--sync', sync,
        '--imladris-epoch', epoch, ...options, ...dates], { encoding: 'utf8' }).trimEnd().split('\n').map((line) => JSON.parse(line));
      dates.forEach((iso, i) => {
        const expected = lines[i].invalid === undefined ? lines[i] : null;
        assert.deepEqual(engineDate(iso, reckoning, sync, epoch, options), expected, `${iso} in ${reckoning} ${sync} ${epoch} ${options}`);
        ++datesChecked;
      });
    }
  }
}
assert.equal(engineDate('10000-01-01', 'gregorian', 21, 27), null);
assert.equal(engineDate('2026-02-30', 'gregorian', 21, 27), null);
// Only the conventions' own days tie the reckonings to ours.
assert.equal(engineDate('2026-12-17', 'kings', 22, 27), null);
assert.equal(engineDate('2026-12-17', 'imladris', 21, 31), null);

console.log(`engine agrees with velkaro-cli: ${checked} spellings, ${texts.length} texts, ${numerals.length} numerals texts, `
  + `${vectors.length} known dates, ${datesChecked} dates`);
