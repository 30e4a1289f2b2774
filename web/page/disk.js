// Drive C: of the browser edition: a folder /c in each program's file system, kept in the
// browser's IndexedDB between visits. The installer writes it; the game can run from it.
const database = '/c';  // IDBFS names its database after the mount point

export class Disk {
  // Mounts C: into a program's file system and loads what the browser kept.
  async mount(module) {
    const { FS } = module;
    this.module = module;
    FS.mkdir('/c');
    FS.mount(FS.filesystems.IDBFS, {}, '/c');
    await this.sync(true);
  }

  // Writes what the program changed on C: back into the browser's storage.
  async save() {
    if (this.module) await this.sync(false);
  }

  sync(load) {
    return new Promise((resolve, reject) => {
      this.module.FS.syncfs(load, error => (error ? reject(new Error(String(error))) : resolve()));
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

  // Empties C: (the browser's copy of it).
  async empty() {
    await new Promise(resolve => {
      const request = indexedDB.deleteDatabase(database);
      request.onsuccess = request.onerror = request.onblocked = () => resolve();
    });
  }

  // Every path IDBFS keeps, straight from its database (no program needs to run for this).
  records() {
    return new Promise(resolve => {
      const paths = new Map();
      let request;
      try { request = indexedDB.open(database); } catch { return resolve(paths); }
      request.onupgradeneeded = () => {
        // No database yet: nothing was ever installed. Leave none behind.
        request.transaction.abort();
      };
      request.onerror = () => resolve(paths);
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
