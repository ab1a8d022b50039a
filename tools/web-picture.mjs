// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures of the web page in docs/: 2023 spelled in base 12, and 17 December 2026 in the Kings'
// Reckoning (a fixed day, not today, so that a picture taken again is the same), in headless Chromium, on a wide screen
// (1280 px) and a phone's (360 px), light and dark, as docs/web-<width>-<scheme>.png; and the README's and
// the user guide's docs/web.png at 360 px, light.
// Usage: node tools/web-picture.mjs [PAGE]   (PAGE: build-web/velkaro.html; scripts/web.sh builds it)
import { createRequire } from 'node:module';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

// Puppeteer from the web page's own test tools (web/node_modules).
const puppeteer = createRequire(new URL('../web/package.json', import.meta.url))('puppeteer-core');
const page_path = resolve(process.argv[2] ?? 'build-web/velkaro.html');
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--force-device-scale-factor=1'] });

async function picture(width, scheme, path) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
  await page.setViewport({ width, height: 800 });
  await page.goto(pathToFileURL(page_path).href);
  await page.waitForSelector('html[data-ready="true"]');
  await page.$eval('#edNumber', (e) => { e.value = ''; });
  await page.type('#edNumber', '2023');
  await page.keyboard.press('Enter');
  await page.select('#cbReckoning', 'kings');
  await page.$eval('#edDate', (e) => { e.value = '2026-12-17'; e.dispatchEvent(new Event('change', { bubbles: true })); });
  await page.$eval('#edNumber', (e) => e.blur());
  const height = await page.evaluate(() => Math.ceil(document.querySelector('main').getBoundingClientRect().bottom));
  await page.screenshot({ path, clip: { x: 0, y: 0, width, height } });
  console.log(path);
  await context.close();
}

try {
  for (const width of [1280, 360]) {
    for (const scheme of ['light', 'dark']) await picture(width, scheme, `docs/web-${width}-${scheme}.png`);
  }
  await picture(360, 'light', 'docs/web.png');
} finally {
  await browser.close();
}
