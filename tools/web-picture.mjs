// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The README's and the user guide's picture of the web page: 2023 spelled in base 12, in headless Chromium at 320 px wide.
// Usage: node tools/web-picture.mjs [PAGE]   (PAGE: build-web/velkaro.html; scripts/web.sh builds it)
import { createRequire } from 'node:module';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

// Puppeteer from the web page's own test tools (web/node_modules).
const puppeteer = createRequire(new URL('../web/package.json', import.meta.url))('puppeteer-core');
const page_path = resolve(process.argv[2] ?? 'build-web/velkaro.html');
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--force-device-scale-factor=1'] });
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 320, height: 700 });
  await page.goto(pathToFileURL(page_path).href);
  await page.waitForSelector('html[data-ready="true"]');
  await page.$eval('#edNumber', (e) => { e.value = ''; });
  await page.type('#edNumber', '2023');
  await page.keyboard.press('Enter');
  const height = await page.evaluate(() => Math.ceil(document.querySelector('main').getBoundingClientRect().bottom));
  await page.screenshot({ path: 'docs/web.png', clip: { x: 0, y: 0, width: 320, height } });
  console.log('docs/web.png');
} finally {
  await browser.close();
}
