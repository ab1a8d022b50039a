// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The web edition in headless chromium, side by side with the native program:
// time to interactive, Enter to new words and picture, WordsBase12 per call in
// WebAssembly against the native benchmark (rounds alternate), the file's size.
// node bench/web.mjs build-web/velkaro.html build/bench/velkaro_bench [rounds] [screenshot.png]
import { execFileSync } from 'node:child_process';
import { statSync, readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { createRequire } from 'node:module';

const require = createRequire(new URL('../web/', import.meta.url));
const puppeteer = require('puppeteer-core');
const [html, nativeBench, roundsText = '7', screenshot] = process.argv.slice(2);
const rounds = Number(roundsText);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const spread = (xs) => `${Math.min(...xs).toFixed(3)}–${Math.max(...xs).toFixed(3)}`;
const engineSource = readFileSync(new URL('../build-web/velkaro-engine.mjs', import.meta.url), 'utf8');
const engineWasm = [...readFileSync(new URL('../build-web/velkaro-engine.wasm', import.meta.url))];

const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--force-device-scale-factor=1'] });
const figures = { interactive: [], enter: [], wasm: [], native: [] };
try {
  for (let round = 0; round < rounds; ++round) {
    const page = await browser.newPage();
    await page.goto(pathToFileURL(html).href);
    await page.waitForSelector('html[data-ready="true"]');
    // From the start of navigation to the page's last start-up step.
    figures.interactive.push(await page.evaluate(() => {
      const ready = performance.getEntriesByName('velkaro-ready')[0];
      return ready ? ready.startTime : NaN;
    }));
    // Enter in the number field: words, digits and picture, synchronously.
    figures.enter.push(await page.evaluate(() => {
      const field = document.getElementById('edNumber');
      const times = [];
      for (let i = 0; i < 200; ++i) {
        field.value = String(2023 + i * 7919);
        const start = performance.now();
        field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
        times.push(performance.now() - start);
      }
      return times.sort((a, b) => a - b)[100];
    }));
    if (round === 0 && screenshot) {
      await page.reload();
      await page.waitForSelector('html[data-ready="true"]');
      await page.$eval('#edNumber', (e) => { e.value = '2023'; });
      await page.keyboard.press('Enter');
      await page.setViewport({ width: 320, height: 440 });
      await page.screenshot({ path: screenshot, fullPage: true });
    }
    // WordsBase12 in WebAssembly, in ns per call.
    figures.wasm.push(await page.evaluate(async (source, wasm) => {
      // A blob: address is no base for the module's own address: the page's is.
      const url = URL.createObjectURL(new Blob([source.replaceAll('import.meta.url', 'location.href')],
        { type: 'text/javascript' }));
      const { default: VelkaroEngine } = await import(url);
      const engine = await VelkaroEngine({ wasmBinary: new Uint8Array(wasm) });
      const calls = 1 << 20;
      engine._velkaro_words_base12_repeatedly(1 << 14);
      const start = performance.now();
      engine._velkaro_words_base12_repeatedly(calls);
      return (performance.now() - start) * 1e6 / calls;
    }, engineSource, engineWasm));
    await page.close();
    const out = JSON.parse(execFileSync(nativeBench, ['--benchmark_filter=^WordsBase12$', '--benchmark_format=json'], { encoding: 'utf8' }));
    figures.native.push(out.benchmarks[0].real_time);
  }
} finally {
  await browser.close();
}
const size = statSync(html).size;
console.log(`rounds: ${rounds}, medians (min–max)`);
console.log(`interactive after opening: ${median(figures.interactive).toFixed(1)} ms (${spread(figures.interactive)})`);
console.log(`Enter to words and picture: ${median(figures.enter).toFixed(3)} ms (${spread(figures.enter)})`);
console.log(`WordsBase12, WebAssembly: ${median(figures.wasm).toFixed(1)} ns (${spread(figures.wasm)})`);
console.log(`WordsBase12, native: ${median(figures.native).toFixed(1)} ns (${spread(figures.native)})`);
console.log(`ratio: ${(median(figures.wasm) / median(figures.native)).toFixed(2)}`);
console.log(`velkaro.html: ${(size / 1024).toFixed(0)} KiB (${size} bytes)`);
