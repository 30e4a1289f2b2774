// The service worker: the site's files are kept in a cache, so that after the first visit the
// page starts with no network. The network is asked first (a new build shows at once); the
// cache answers when it fails.
const cacheName = 'bivak-site';
const files = [
  './', 'index.html', 'bivak.css', 'page.js', 'player.js', 'keys.js', 'audio.js', 'blink.js', 'disk.js',
  'page_text.js', 'fit.js', 'text_view.js', 'typing.js',
  'test_hook.js', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png',
  'game.js', 'game.wasm', 'game.data', 'teaser.js', 'teaser.wasm', 'teaser.data',
  'installer.js', 'installer.wasm', 'installer.data',
  'pictures/begin.png', 'pictures/beginc.png', 'pictures/figur.png', 'pictures/window2.png',
];

self.addEventListener('install', event => {
  event.waitUntil(caches.open(cacheName).then(cache => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => { event.waitUntil(self.clients.claim()); });

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    try {
      const response = await fetch(request);
      if (response.ok) cache.put(request, response.clone());
      return response;
    } catch (error) {
      const kept = await cache.match(request, { ignoreSearch: true });
      if (kept) return kept;
      throw error;
    }
  })());
});
