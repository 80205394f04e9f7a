// Keeps the game's bundle in the browser's cache, so that after its first visit the game starts
// without a network. The build stamps the bundle's version below; a new bundle makes a new
// worker, which fetches the new files into a cache of its own and drops the old one. The page
// that is open plays on; the next start plays the new bundle.

const kVersion = '@MORVANE_BUNDLE_VERSION@';
const kCache = 'morvane-' + kVersion;
const kBundle = [
  './',
  'index.html',
  'morvane.js',
  'morvane.wasm',
  'morvane.data',
  'manifest.webmanifest',
  'icon-192.png',
  'icon-512.png',
  'icon-maskable-512.png',
];

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(kCache)
      // Past any HTTP cache: the files must be this version's.
      .then((cache) => cache.addAll(kBundle.map((url) => new Request(url, { cache: 'reload' }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names.filter((name) => name.startsWith('morvane-') && name !== kCache)
            .map((name) => caches.delete(name)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  const key = request.mode === 'navigate' ? 'index.html' : request;
  event.respondWith(
    caches
      .open(kCache)
      .then((cache) => cache.match(key, { ignoreSearch: true }))
      .then((cached) => cached || fetch(request)),
  );
});
