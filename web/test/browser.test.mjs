// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in headless chromium, opened from its file: the window's flows,
// the clipboard, state kept over a reload, and the canvas against velkaro-cli draw.
import { execFileSync } from 'node:child_process';
import assert from 'node:assert/strict';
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

  // Number, Enter: digits and words; the field shows the number read.
  await page.$eval('#edNumber', (e) => { e.value = ''; });
  await page.type('#edNumber', '2023');
  await page.keyboard.press('Enter');
  assert.deepEqual([await text('lbBase'), await text('lbQuenya')], ['1207', 'otso attatuxa mencë']);
  // The learning hints, as the window gives them.
  const title = (id) => page.$eval(`#${id}`, (e) => e.title);
  assert.equal(await title('lbBase'), '1207 in base 12 = 1×1728 + 2×144 + 0×12 + 7');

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
  await altB('Shift');
  assert.equal(await text('lbBase'), '2023');
  await page.click('#rb12');
  assert.equal(await text('lbBase'), '1207');
  assert.equal(await focused(), 'edNumber');

  // A switch applies at once and gives the focus back to the number field.
  await page.click('#cbHiFirst');
  assert.equal(await text('lbQuenya'), execFileSync(cli, ['spell', '--hi-first', '2023'], { encoding: 'utf8' }).trim());
  assert.equal(await focused(), 'edNumber');
  await page.click('#cbHiFirst');

  // Copy puts the words, accents and all, on the clipboard.
  await page.$eval('#edNumber', (e) => { e.value = 'abc'; });
  await page.click('#btQuenya');
  assert.deepEqual([await text('edNumber'), await text('lbQuenya')], ['0', 'úqua']);
  assert.equal(await title('edNumber'), 'not a whole number from −2147483648 to 2147483647');
  await page.click('#btCopy');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), 'úqua');

  // The words field, by Enter and by the button.
  await page.$eval('#edQuenya', (e) => { e.value = ''; });
  await page.type('#edQuenya', 'nertë cainen foo bar');
  await page.keyboard.press('Enter');
  assert.equal(await text('lbNumber'), '19 - 2 error(s)');
  assert.equal(await title('edQuenya'), 'not recognised: foo, bar');
  assert.equal(await focused(), 'edQuenya');

  // Reload: everything as it was left.
  await page.$eval('#edNumber', (e) => { e.value = '156'; });
  await page.click('#cbShort');
  await page.click('#rb10');
  await page.reload();
  await open();
  assert.deepEqual([await text('edNumber'), await text('edQuenya'), await text('lbNumber'), await text('lbBase')],
    ['156', 'nertë cainen foo bar', '19 - 2 error(s)', '156']);
  assert.equal(await page.$eval('#cbShort', (e) => e.checked), true);

  // The numerals as text from the menu.
  await page.click('#imgNumber', { button: 'right' });
  await page.click('#menu [data-action="copy-text"]');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
    execFileSync(cli, ['numerals', '--base', '10', '156'], { encoding: 'utf8' }).trimEnd());

  // The canvas, pixel for pixel, as velkaro-cli draws it.
  for (const base of [10, 12]) {
    for (const plain of [false, true]) {
      for (const n of [0, 1, 12, 13, 23, 144, 156, 2023, 20736, 2147483647]) {
        const png = execFileSync(cli, ['draw', '--base', String(base), ...(plain ? ['--plain'] : []), String(n), '-o', '-']);
        const same = await page.evaluate(async (n, base, plain, png) => {
          document.getElementById('edNumber').value = String(n);
          document.getElementById(base === 12 ? 'rb12' : 'rb10').checked = true;
          document.getElementById('cbDiacritics').checked = !plain;
          document.getElementById('btQuenya').click();
          const shown = document.getElementById('imgNumber');
          const ours = shown.getContext('2d').getImageData(0, 0, shown.width, shown.height).data;
          const img = new Image();
          img.src = `data:image/png;base64,${png}`;
          await img.decode();
          const theirs = new OffscreenCanvas(img.width, img.height).getContext('2d');
          theirs.drawImage(img, 0, 0);
          const expected = theirs.getImageData(0, 0, img.width, img.height).data;
          return img.width === shown.width && img.height === shown.height && expected.every((v, i) => v === ours[i]);
        }, n, base, plain, png.toString('base64'));
        assert.ok(same, `the picture of ${n} in base ${base}${plain ? ', plain' : ''}`);
      }
    }
  }
  assert.deepEqual(errors, []);
  console.log('page: flows, clipboard, reload and 40 pictures agree');
} finally {
  await browser.close();
}
