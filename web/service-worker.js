// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the page, its manifest and its icons, so that the page installs and
// opens with no network. The build names the cache after what it holds and
// lists the files; a new build is a new cache, and the old one goes.
const cacheName = 'velkaro-@CACHE@';
const files = [/*files*/];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('velkaro-') && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// From the cache first: the page is one file that changes only with a build.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.match(event.request, { cacheName, ignoreSearch: true })
    .then((kept) => kept ?? fetch(event.request)));
});
