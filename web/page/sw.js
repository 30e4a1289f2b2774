// The service worker: one build's files are kept in a cache named after the build, all of them
// before it serves any, so that after the first visit the page starts with no network and never
// mixes two builds. A build's files sit in a folder named after it (b/BUILD/): once cached they
// never change. The page's address and the few files beside it are asked of the host past the
// browser's HTTP cache, which would otherwise keep an old page by its date alone (a plain static
// host sends no cache headers, and one that dates every build alike answers "not modified"):
// asked by their address, as Chromium takes a request's own cache mode over the one given with
// it for a navigation. A page of a build this worker does not hold is served only when its
// build's folder is there; otherwise the page of this build, which it holds whole. A page of an
// older build still open keeps that build's files until it goes.
const build = '@BUILD@';
const cacheName = `bivak-${build}`;
const buildFiles = '@BUILD_FILES@'.split(' ');  // filled in by the build
const rootFiles = ['./', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];
const buildsFolder = new URL('b/', self.registration.scope).pathname;
const pageBuild = /\bb\/([0-9a-f]{12})\//;  // the build a page's text names

// Past the HTTP cache, its copy replaced by the host's answer; a navigation's redirect is left
// to the browser.
function fromHost(request) {
  return fetch(request.url, { cache: 'reload', redirect: request.mode === 'navigate' ? 'manual' : 'follow' });
}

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
      // A host in the middle of a deploy may give another build's page beside this worker.
      const page = await (await cache.match('./')).text();
      if (pageBuild.exec(page)?.[1] !== build) throw new Error(`the host's page is not of build ${build}`);
    } catch (error) {
      if (!existed) await caches.delete(cacheName);
      throw error;
    }
    await self.skipWaiting();
  })());
});

// Takes away the caches of older builds that no open page holds (each page holds its build's
// lock while it is open; a browser without locks keeps only this build's).
async function forgetOldBuilds() {
  const held = navigator.locks ? (await navigator.locks.query()).held.map(lock => lock.name) : [];
  for (const name of await caches.keys()) {
    if (!name.startsWith('bivak-') || name === cacheName) continue;
    if (!held.includes(`bivak-build-${name.slice('bivak-'.length)}`)) await caches.delete(name);
  }
}

self.addEventListener('activate', event => {
  event.waitUntil((async () => {
    await forgetOldBuilds();
    await self.clients.claim();
  })());
});

// The cache of a build kept whole (its install ended: the page is in it), or null.
async function keptBuild(folder) {
  const name = `bivak-${folder}`;
  if (!(await caches.has(name))) return null;
  const cache = await caches.open(name);
  return (await cache.match('./')) ? cache : null;
}

// A file of a build's folder: from that build's cache where it is kept whole (this build's, or
// an older one's for a page of it still open), else the host's.
async function buildFile(request, url) {
  const folder = url.pathname.slice(buildsFolder.length).split('/')[0];
  const cache = await keptBuild(folder);
  if (!cache) return fetch(request);
  const kept = await cache.match(request, { ignoreSearch: true });
  if (kept) return kept;
  // A file fetched only for tests is kept beside this build's.
  const response = await fetch(request);
  if (response.ok && folder === build) await cache.put(request, response.clone());
  return response;
}

// The page: the host's, where its build is this one, is kept, or has its script on the host;
// else this build's own (offline, a failing host, or one whose page names a build it does not
// have yet).
async function page(request) {
  const cache = await caches.open(cacheName);
  const ours = () => cache.match('./');
  let response;
  try {
    response = await fromHost(request);
  } catch (error) {
    const kept = await ours();
    if (kept) return kept;
    throw error;
  }
  if (response.status >= 500) return (await ours()) ?? response;
  if (!response.ok) return response;  // a redirect, or an address the site does not have
  const named = pageBuild.exec(await response.clone().text())?.[1];
  if (!named || named === build || await keptBuild(named)) return response;
  try {
    const probe = await fetch(new URL(`b/${named}/page.js`, self.registration.scope), { method: 'HEAD', cache: 'no-store' });
    if (probe.ok) return response;
  } catch { /* no host: our own */ }
  return (await ours()) ?? response;
}

self.addEventListener('fetch', event => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return;
  if (url.pathname.startsWith(buildsFolder)) {
    event.respondWith(buildFile(request, url));
    return;
  }
  if (request.mode === 'navigate') {
    event.respondWith(page(request));
    // A page has gone, maybe the last of an older build.
    event.waitUntil(forgetOldBuilds());
    return;
  }
  event.respondWith((async () => {
    try {
      return await fromHost(request);
    } catch (error) {
      const cache = await caches.open(cacheName);
      const kept = await cache.match(request, { ignoreSearch: true });
      if (kept) return kept;
      throw error;
    }
  })());
});
