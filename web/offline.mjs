// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes what makes the page installable and usable offline when served, beside
// it in the output folder: the web app manifest, its icons from the project's
// icon set, and the service worker that keeps them all.
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';

const [outDir, pageName] = process.argv.slice(2);
const here = new URL('.', import.meta.url);
const out = (name) => `${outDir}/${name}`;
const page = readFileSync(out(pageName), 'utf8');

// The manifest's colours are the page's light scheme's, as its theme-color says.
const themeColour = /<meta name="theme-color" content="([^"]+)" media="\(prefers-color-scheme: light\)">/.exec(page)?.[1];
if (!themeColour) throw new Error(`offline.mjs: ${pageName} has no light theme-color`);

mkdirSync(out('icons'), { recursive: true });
// From the icon set's folder of that size; "any" is the scalable drawing.
const icon = (sizes) => {
  const [folder, type, name] = sizes === 'any'
    ? ['scalable', 'image/svg+xml', 'icons/velkaro.svg'] : [sizes, 'image/png', `icons/velkaro-${sizes}.png`];
  copyFileSync(new URL(`../resources/icons/hicolor/${folder}/apps/io.github.velkaro.Velkaro.${name.split('.').pop()}`, here), out(name));
  return { src: name, sizes, type, purpose: 'any' };
};
const manifest = {
  name: 'Velkaro',
  short_name: 'Velkaro',
  description: 'Quenya number words and Tengwar numerals',
  start_url: pageName,
  scope: './',
  display: 'standalone',
  background_color: themeColour,
  theme_color: themeColour,
  icons: ['256x256', '512x512', 'any'].map(icon),
};
writeFileSync(out('velkaro.webmanifest'), `${JSON.stringify(manifest, null, 2)}\n`);

const files = [pageName, 'velkaro.webmanifest', ...manifest.icons.map((entry) => entry.src)];
const digest = createHash('sha256');
for (const file of files) digest.update(readFileSync(out(file)));
const worker = readFileSync(new URL('service-worker.js', here), 'utf8')
  .replace('@CACHE@', digest.digest('hex').slice(0, 16))
  .replace('/*files*/', files.map((file) => JSON.stringify(file)).join(', '));
writeFileSync(out('velkaro-sw.js'), worker);
