// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the page as one file: the engine module, its WebAssembly (gzip, in
// base64: its tables of space-padded words shrink to a fraction), the page's
// module, its captions in every language, the glyph strip and its mark layers, the icon and the
// numerals font (as data: addresses) inlined into web/index.html.
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import { captionTable } from './captions.mjs';

const [enginePath, wasmPath, fontPath, stripsPath, outPath, version] = process.argv.slice(2);
const here = new URL('.', import.meta.url);
const read = (name) => readFileSync(new URL(name, here), 'utf8');

// The switches' check boxes, from the engine's own table of them: their bit order is its rows'.
// This emscripten's ES module looks for Node's CommonJS globals.
globalThis.require = createRequire(import.meta.url);
globalThis.__dirname = new URL('.', pathToFileURL(resolve(enginePath))).pathname;
const { default: VelkaroEngine } = await import(pathToFileURL(resolve(enginePath)).href);
const engine = await VelkaroEngine({ wasmBinary: readFileSync(wasmPath) });
const switches = engine.ccall('velkaro_switches', 'string', [], []).trimEnd().split('\n')
  .map((line) => { const [key, flag, caption, hint, late] = line.split('\t'); return { key, flag, caption, hint, late }; });
// Under their heading, in the table's order, as many to a row as the width has room for.
const box = ({ key, late }) => `<label><input type="checkbox" id="switch-${key}" data-switch data-late="${late}" data-hint="switchHint-${key}">`
  + `<span data-caption="switch-${key}"></span></label>`;
const switchBoxes = switches.map(box).join('\n');
// The window's sentences for what is wrong with a numerals text, by the fault's place in the engine's list.
const faultCaptions = engine.ccall('velkaro_numerals_faults', 'string', [], []).trimEnd().split('\n')
  .map((sentence, i) => [`numeralsFault${i + 1}`, sentence]);
const tableCaptions = Object.fromEntries([...switches.flatMap(({ key, caption, hint }) => [
  [`switch-${key}`, caption], [`switchHint-${key}`, hint]]), ...faultCaptions]);

// The choice of reckoning and of the two conventions, from the engine's tables: a reckoning's caption is
// named by its key, and a convention's choice shows its day in the page's language (page.mjs).
const reckonings = engine.ccall('velkaro_reckonings', 'string', [], []).trimEnd().split('\n')
  .map((line) => { const [key, name] = line.split('\t'); return { key, name }; });
const reckoningOptions = reckonings.map(({ key }) => `<option value="${key}" data-text="reckoning-${key}"></option>`).join('\n');
const [yestareDays, epochDays] = engine.ccall('velkaro_date_conventions', 'string', [], []).trimEnd().split('\n')
  .map((line) => line.split('\t'));
// The Kings' year begins on a December day, loa 1 of Imladris on a March day; the default first.
const dayChoices = (name, days, month) => days.map((day, i) => `<label><input type="radio" name="${name}" id="${name}-${day}" `
  + `value="${day}" data-month="${month}"${i === 0 ? ' checked' : ''}><span></span></label>`).join('\n');

// The plain strip and the mark layers, from which the engine makes every marked strip, at each
// ratio the page draws at (tools/web_strips.cpp): <name>@<ratio>x.png.
const strips = readdirSync(stripsPath).sort().map((file) => {
  const [, name, ratio] = /^(.*)@([\d.]+)x\.png$/.exec(file);
  const png = readFileSync(resolve(stripsPath, file)).toString('base64');
  return `<img hidden alt="" data-strip="${name}" data-ratio="${ratio}" src="data:image/png;base64,${png}">`;
});
// The engine's module becomes a function the page calls; "</script" never
// appears in either source, so inlining them cannot end the element early.
const engineModule = readFileSync(enginePath, 'utf8').replace(/export default VelkaroEngine;?\s*$/, '');
const page = read('page.mjs').replace(/^import .*$/m, '');
for (const text of [engineModule, page]) if (/<\/script/i.test(text)) throw new Error('a module holds </script');
const { table, untranslated } = captionTable(tableCaptions);
// Each reckoning's caption in English is the engine's name for it: a caption that drifted names another.
for (const { key, name } of reckonings) {
  if (table.sources[`reckoning-${key}`] !== name) throw new Error(`web/captions.js: reckoning-${key} is not ${JSON.stringify(name)}`);
}
for (const [language, names] of Object.entries(untranslated)) {
  console.warn(`inline.mjs: shown in English in ${language}, not yet translated: ${names.join(', ')}`);
}
// Escaped so that no caption can end the element early.
const captions = JSON.stringify(table).replaceAll('<', '\\u003c');
const icon = readFileSync(new URL('../resources/icons/hicolor/32x32/apps/io.github.velkaro.Velkaro.png', here)).toString('base64');
// WOFF2 is compressed already.
const font = readFileSync(fontPath).toString('base64');
const wasm = gzipSync(readFileSync(wasmPath), { level: 9 }).toString('base64');
const html = read('index.html')
  .replace('<!--icon-->', () => `<link rel="icon" type="image/png" sizes="32x32" href="data:image/png;base64,${icon}">`)
  .replace('<!--strips-->', () => `${strips.join('\n')}\n<script id="captions" type="application/json">${captions}</script>`
    + `\n<script id="engine-wasm" type="application/octet-stream">${wasm}</script>`)
  .replace('<!--switches-->', () => switchBoxes)
  .replace('<!--reckonings-->', () => reckoningOptions)
  .replace('<!--sync-->', () => dayChoices('sync', yestareDays, 12))
  .replace('<!--epoch-->', () => dayChoices('epoch', epochDays, 3))
  .replace('/*numerals-font*/', () => `@font-face { font-family: "Velkaro Numerals"; src: url(data:font/woff2;base64,${font}) format("woff2"); }`)
  .replace('/*page*/', () => `${engineModule}\n${page}`)
  .replace('@VERSION@', version);
writeFileSync(outPath, html);
