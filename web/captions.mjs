// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's captions in every language the window speaks, read at build time
// from the Qt Linguist files: the window's (app/translations/velkaro_<language>.ts)
// for the window's captions, the page's own (web/translations/velkaro_web_<language>.ts)
// for the rest. web/captions.js names each text the page shows.
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { runInNewContext } from 'node:vm';
import { DOMParser } from '@xmldom/xmldom';

const root = new URL('..', import.meta.url);
const windowContext = 'velkaro::MainWindow';

// name -> { context, source }, as web/captions.js lists them.
export function captionSources() {
  const script = readFileSync(new URL('web/captions.js', root), 'utf8');
  return runInNewContext(script, {
    WINDOW: (source) => ({ context: windowContext, source }),
    QT_TRANSLATE_NOOP: (context, source) => ({ context, source }),
  });
}

// "context\nsource" -> translation, of the finished messages of one .ts file;
// a message not yet translated shows its source, as in the window.
function finishedTranslations(url) {
  const document = new DOMParser().parseFromString(readFileSync(url, 'utf8'), 'text/xml');
  const translations = new Map();
  const sources = new Set();
  for (const context of Array.from(document.getElementsByTagName('context'))) {
    const name = context.getElementsByTagName('name')[0].textContent;
    for (const message of Array.from(context.getElementsByTagName('message'))) {
      const source = message.getElementsByTagName('source')[0].textContent;
      const translation = message.getElementsByTagName('translation')[0];
      const type = translation?.getAttribute('type');
      if (type === 'vanished' || type === 'obsolete') continue;
      sources.add(`${name}\n${source}`);
      if (type !== 'unfinished' && translation.textContent !== '') translations.set(`${name}\n${source}`, translation.textContent);
    }
  }
  return { sources, translations };
}

// { sources: { name: English }, languages: { language: { name: translation } } },
// and the names each language leaves in English. `fromTables`: name -> the
// window's caption, taken from the engine's tables, so it cannot drift from
// the window's; one that is not marked for translation (a Quenya word) reads
// the same in every language.
export function captionTable(fromTables = {}) {
  const tabled = new Set(Object.keys(fromTables));
  const wanted = [...Object.entries(captionSources()),
    ...Object.entries(fromTables).map(([name, source]) => [name, { context: windowContext, source }])];
  const languages = readdirSync(new URL('app/translations/', root))
    .map((file) => /^velkaro_(\w+)\.ts$/.exec(file)?.[1]).filter(Boolean).sort();
  const table = { sources: Object.fromEntries(wanted.map(([name, { source }]) => [name, source])), languages: {} };
  const untranslated = {};
  for (const language of languages) {
    const window = finishedTranslations(new URL(`app/translations/velkaro_${language}.ts`, root));
    const pageFile = new URL(`web/translations/velkaro_web_${language}.ts`, root);
    const page = existsSync(pageFile) ? finishedTranslations(pageFile) : { sources: new Set(), translations: new Map() };
    table.languages[language] = {};
    for (const [name, { context, source }] of wanted) {
      const key = `${context}\n${source}`;
      const file = context === windowContext ? window : page;
      // A window caption the window no longer has is a caption changed or gone: the page must follow it.
      if (tabled.has(name) && !file.sources.has(key)) continue;
      if (context === windowContext && !file.sources.has(key)) {
        throw new Error(`web/captions.js: the window has no caption ${JSON.stringify(source)} (app/translations/velkaro_${language}.ts)`);
      }
      const translation = file.translations.get(key);
      if (translation === undefined) (untranslated[language] ??= []).push(name);
      else table.languages[language][name] = translation;
    }
  }
  return { table, untranslated };
}
