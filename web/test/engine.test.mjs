// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine in Node, the same module the page inlines, against velkaro-cli:
// a sample of numbers under every switch set in both bases, and a sample of texts.
import { execFileSync } from 'node:child_process';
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
const flags = ['--short', '--toldo', '--quaine', '--yunque', '--ar', '--hi-first'];

const numbers = [0, 1, 2, 5, 10, 11, 12, 13, 23, 24, 100, 143, 144, 145, 156, 1000, 1728, 2023, 20736, 99999, 248832, 2147483647];
let checked = 0;
for (const base of [10, 12]) {
  for (let bits = 0; bits < 64; ++bits) {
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
texts.forEach((text, i) => assert.equal(call('velkaro_read', 'string', text, 'not a number', '%1 - %2 error(s)'), read[i], `reading ${JSON.stringify(text)}`));

for (const typed of ['2023', '$1F', '0x1f', '-5', '007', ' 12 ']) {
  const expected = execFileSync(cli, ['spell', '--tsv', '--', typed], { encoding: 'utf8' }).split('\t')[0];
  assert.equal(call('velkaro_number_field', 'string', typed), expected, `the number field after ${typed}`);
}
// The field keeps the window's 32-bit rule, where the command line refuses or reads 64 bits.
for (const typed of ['abc', '99999999999']) {
  assert.equal(call('velkaro_number_field', 'string', typed), '0', `the number field after ${typed}`);
}
console.log(`engine agrees with velkaro-cli: ${checked} spellings, ${texts.length} texts`);
