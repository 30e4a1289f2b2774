// The service worker: one build's files are kept in a cache named after the build, all of them
// before it serves any, so that after the first visit the page starts with no network and never
// mixes two builds. A build's files sit in a folder named after it (b/BUILD/): once cached they
// never change. The page's address and the few files beside it are asked of the network first,
// past the browser's HTTP cache (a plain static host sends no cache headers, and the browser
// would otherwise guess from the file's date that its old copy is fresh).
const build = '@BUILD@';
const cacheName = `bivak-${build}`;
const buildFiles = '@BUILD_FILES@'.split(' ');  // filled in by the build
const rootFiles = ['./', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];
const buildsFolder = new URL('b/', self.registration.scope).pathname;
const buildFolder = `${buildsFolder}${build}/`;

self.addEventListener('install', event => {
  event.waitUntil((async () => {
    // addAll keeps all of the files or none. A worker of this build may have kept them already
    // (the browser can install the same build twice, as when its address changed); a failed
    // install leaves such a cache alone and takes away only the empty one it opened.
    const existed = await caches.has(cacheName);
    const cache = await caches.open(cacheName);
    try {
      await cache.addAll([...rootFiles, ...buildFiles.map(name => `b/${build}/${name}`)]
        .map(url => new Request(url, { cache: 'no-store' })));
    } catch (error) {
      if (!existed) await caches.delete(cacheName);
      throw error;
    }
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', event => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('bivak-') && name !== cacheName) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', event => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return;
  if (url.pathname.startsWith(buildFolder)) {
    // This build's files: the cache's copy, or the network's (a file fetched only for tests).
    event.respondWith((async () => {
      const cache = await caches.open(cacheName);
      const kept = await cache.match(request, { ignoreSearch: true });
      if (kept) return kept;
      const response = await fetch(request);
      if (response.ok) await cache.put(request, response.clone());
      return response;
    })());
    return;
  }
  if (url.pathname.startsWith(buildsFolder)) return;  // another build's: the network's, never ours
  event.respondWith((async () => {
    try {
      return await fetch(request, { cache: 'no-store' });
    } catch (error) {
      const cache = await caches.open(cacheName);
      const kept = await cache.match(request, { ignoreSearch: true });
      if (kept) return kept;
      throw error;
    }
  })());
});
