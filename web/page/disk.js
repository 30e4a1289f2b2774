// Drive C: of the browser edition: a folder /c in the file system of the installer and of the
// installed game, kept in the browser's IndexedDB between visits. Where the browser keeps no
// files (no IndexedDB, or none allowed), C: lives in memory for one run.
const database = '/c';  // IDBFS names its database after the mount point
const NC_ = (context, czech) => czech;  // marks a text for the translation template

// What the page says of C: (in Czech; the page looks each up in the player's language), here
// with the code that only a page using C: fetches.
export const storageTexts = {
  none: NC_('page', 'Tento prohlížeč stránce neukládá žádné soubory: co se zapíše na disk C:, ' +
            'zmizí se zavřením stránky.'),
  // Translators: {most} and {free} are sizes, such as 0,9 MB.
  small: NC_('page', 'Disk C: je místo, které stránce dává prohlížeč: vejde se na něj jen {most} a ' +
             'volné je {free}. Potřebuje-li program víc, uvolněte v prohlížeči místo (smažte v jeho ' +
             'nastavení data jiných stránek, nebo na úvodní stránce vymažte disk C:); anonymní okno ' +
             'dává stránkám místa málo.'),
  full: NC_('page', 'Úložiště prohlížeče je plné: odmítl uložit, co program zapsal na disk C:. Uvolněte ' +
            'v prohlížeči místo (smažte v jeho nastavení data jiných stránek, nebo na úvodní stránce ' +
            'vymažte disk C:) a spusťte program znovu.'),
};
const lockName = 'bivak-disk-c';
// IndexedDB's own bookkeeping beside the files, kept out of C:'s free space.
const storageReserve = 64 * 1024;
// How long the page waits for the browser's storage to answer a question.
const answerMs = 5000;

// The browser's IndexedDB, or null where there is none or the page may not use it (a getter
// that throws SecurityError, as in some private windows).
function indexedDbFactory() {
  try { return globalThis.indexedDB ?? null; } catch { return null; }
}

let keptAnswer = null;
// Whether the browser keeps C:'s files: an open of its database that is either there or could
// be made (the making is aborted, so a visit that installs nothing leaves nothing behind).
export function storageKept() {
  keptAnswer ??= new Promise(resolve => {
    setTimeout(() => resolve(false), answerMs);  // a browser that never answers keeps nothing
    const factory = indexedDbFactory();
    if (!factory) return resolve(false);
    let request;
    try { request = factory.open(database); } catch { return resolve(false); }
    request.onupgradeneeded = () => request.transaction.abort();
    request.onsuccess = () => { request.result.close(); resolve(true); };
    request.onerror = event => {
      event.preventDefault?.();
      resolve(request.error?.name === 'AbortError');
    };
  });
  return keptAnswer;
}

// Bytes that no storage can keep in less room than their length (zeros could be compressed).
function incompressible(bytes) {
  const data = new Uint8Array(bytes);
  for (let at = 0; at < bytes; at += 65536) crypto.getRandomValues(data.subarray(at, at + 65536));
  return data;
}

// Whether the browser keeps `bytes` more for the site: a record of that size is stored in a
// database of its own and taken away again.
function keepsMore(bytes) {
  return new Promise(resolve => {
    setTimeout(() => resolve(false), answerMs);  // a browser that never answers keeps nothing
    let request;
    try { request = indexedDbFactory().open('bivak-room'); } catch { return resolve(false); }
    request.onupgradeneeded = () => request.result.createObjectStore('probe');
    request.onerror = event => { event.preventDefault?.(); resolve(false); };
    request.onsuccess = () => {
      const db = request.result;
      const done = kept => { db.close(); resolve(kept); };
      const put = db.transaction('probe', 'readwrite');
      put.objectStore('probe').put(incompressible(bytes), 'room');
      put.onabort = () => done(false);
      put.oncomplete = () => {
        const remove = db.transaction('probe', 'readwrite');
        remove.objectStore('probe').delete('room');
        remove.oncomplete = remove.onabort = () => done(true);
      };
    };
  });
}

// Room the browser will keep for C: beyond its files, at most `wanted` bytes. Its estimate may
// promise more than it keeps (a private window's does, and so does a quota set for the site), so
// up to `probeLimit` of it is tried, halving until the browser keeps it.
const probeLimit = 8 * 1024 * 1024, probeLeast = 16 * 1024;
async function storageRoom(wanted) {
  let room = wanted;
  try {
    const { quota, usage } = await navigator.storage.estimate();
    if (Number.isFinite(quota) && Number.isFinite(usage)) room = Math.min(room, quota - usage - storageReserve);
  } catch { /* no estimate offered */ }
  for (let probe = Math.min(room, probeLimit); ; probe = Math.floor(probe / 2)) {
    if (probe < probeLeast) return 0;
    if (await keepsMore(probe)) return probe < probeLimit ? probe : room;
  }
}

// Bytes held by the files under `folder` of a program's file system.
function usedBytes(FS, folder) {
  let bytes = 0;
  for (const name of FS.readdir(folder)) {
    if (name === '.' || name === '..') continue;
    const path = `${folder}/${name}`;
    const { mode, size } = FS.stat(path);
    if (FS.isDir(mode)) bytes += usedBytes(FS, path);
    else if (FS.isFile(mode)) bytes += size;
  }
  return bytes;
}

// The longest a write-out of C: may take (it holds at most a floppy's files: well under a
// second where storage works).
const kSyncLimitMs = 20000;

export class Disk {
  constructor() { this.module = null; this.kept = false; }

  // Mounts C: into a program's file system and loads what the browser kept. Gives the most C:
  // may hold in this browser, the files on it and the room left, at most `size` bytes when the
  // address asks for a size (`size` -1: the program's own); -1 when the browser sets no limit.
  async mount(module, size) {
    const { FS } = module;
    this.module = module;
    this.kept = await storageKept();
    FS.mkdir('/c');
    if (!this.kept) {
      FS.mount(FS.filesystems.MEMFS, {}, '/c');
      return -1;
    }
    await holdDisk();
    FS.mount(FS.filesystems.IDBFS, {}, '/c');
    await this.sync(true);
    const used = usedBytes(FS, '/c');
    const most = used + await storageRoom(size < 0 ? Infinity : Math.max(0, size - used));
    return Number.isFinite(most) ? most : -1;
  }

  // Writes what the program changed on C: back into the browser's storage; rejects when the
  // browser refuses it (its storage full, say).
  async save() {
    if (this.module && this.kept) await this.sync(false);
  }

  sync(load) {
    return new Promise((resolve, reject) => {
      let finished = false, restore = () => {}, watchdog = 0;
      const finish = error => {
        if (finished) return;
        finished = true;
        clearTimeout(watchdog);
        restore();
        if (error) reject(new Error(String(error?.name ?? error)));
        else resolve();
      };
      // A request IDBFS will never end itself ends here, once.
      const abandon = error => {
        if (finished) return;
        --this.module.FS.syncFSRequests;
        finish(error);
      };
      // Storage that neither takes the files nor refuses them in kSyncLimitMs has not kept them:
      // the program hears of a failed write instead of waiting for ever.
      watchdog = setTimeout(() => abandon('TimeoutError'), kSyncLimitMs);
      // A write the browser refuses at its commit (its storage full) aborts the transaction with
      // no error event, which IDBFS does not hear: its callback would never come.
      const db = this.module.FS.filesystems.IDBFS.dbs?.[database];
      if (db) {
        const open = db.transaction;
        db.transaction = (...args) => {
          const transaction = open.apply(db, args);
          transaction.addEventListener('abort', () => abandon(transaction.error ?? 'AbortError'));
          return transaction;
        };
        restore = () => { db.transaction = open; };
      }
      this.module.FS.syncfs(load, finish);
    });
  }

  // The folder on C: that holds an installed game (its program and picture store), or ''.
  async installedGameFolder() {
    const records = await this.records();
    for (const path of records.keys()) {
      const match = /^\/c\/(.*)\/BIVAK\.PIC$/i.exec(path);
      if (!match) continue;
      const folder = path.slice(0, path.lastIndexOf('/'));
      if (records.has(`${folder}/BIVAK`) || records.has(`${folder}/bivak`)) return folder;
    }
    return '';
  }

  async hasInstalledGame() { return (await this.installedGameFolder()) !== ''; }

  // Empties C: (the browser's copy of it): 'emptied', or 'in use' while a program of another
  // tab has C: (nothing is then deleted, and nothing waits for that tab).
  async empty() {
    const factory = indexedDbFactory();
    if (!factory) return 'emptied';
    const remove = () => new Promise(resolve => {
      const request = factory.deleteDatabase(database);
      request.onsuccess = request.onerror = () => resolve('emptied');
      // Only where no lock tells of the other tab: its open database keeps the delete queued.
      request.onblocked = () => resolve('in use');
    });
    if (!navigator.locks) return remove();
    return navigator.locks.request(lockName, { mode: 'exclusive', ifAvailable: true },
                                   lock => (lock ? remove() : 'in use'));
  }

  // Every path IDBFS keeps, straight from its database (no program needs to run for this).
  records() {
    return new Promise(resolve => {
      const paths = new Map();
      const factory = indexedDbFactory();
      let request;
      try { request = factory.open(database); } catch { return resolve(paths); }
      request.onupgradeneeded = () => {
        // No database yet: nothing was ever installed. Leave none behind.
        request.transaction.abort();
      };
      request.onerror = event => { event.preventDefault?.(); resolve(paths); };
      request.onsuccess = () => {
        const db = request.result;
        if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); return resolve(paths); }
        const cursorRequest = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
        cursorRequest.onsuccess = () => {
          const cursor = cursorRequest.result;
          if (!cursor) { db.close(); return resolve(paths); }
          paths.set(String(cursor.key), true);
          cursor.continue();
        };
        cursorRequest.onerror = () => { db.close(); resolve(paths); };
      };
    });
  }
}

// A program that has C: holds it (shared) until its page goes, so that emptying C: from another
// tab can tell and leave it be. The lock is granted at once unless C: is being emptied.
let held = null;
function holdDisk() {
  if (!navigator.locks) return Promise.resolve();
  held ??= new Promise(granted => {
    navigator.locks.request(lockName, { mode: 'shared' }, () => {
      granted();
      return new Promise(() => {});  // released with the page
    }).catch(() => granted());
  });
  return held;
}
