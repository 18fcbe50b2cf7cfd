// Offline play: the site's files are kept in a cache named after their version (scripts/web
// writes it below) and served from it; a new version replaces the old cache once installed.
const version = '@VERSION@';
const files = ['./', 'index.html', 'slime.js', 'slime.wasm', 'slime.data', 'manifest.json',
               'icons/icon-192.png', 'icons/icon-512.png', 'icons/icon-maskable-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(version).then((cache) => cache.addAll(files))
                    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                    .then((names) => Promise.all(names.filter((name) => name !== version)
                                                   .map((name) => caches.delete(name))))
                    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true })
                      .then((kept) => kept || fetch(event.request)));
});
