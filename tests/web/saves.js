// The page's saves as IndexedDB holds them (web/saves.js keeps the store's folder there), read
// and written from a page of the site, and the game's values read from them with sqlite3.
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const folder = '/saves/slime-idle';

// Runs `body(store, done)` on the object store of IndexedDB's '/saves' in the page.
const withStore = (mode, body) => `new Promise((done) => {
  const open = indexedDB.open('/saves');
  open.onerror = () => done(null);
  open.onsuccess = () => {
    const db = open.result;
    if (!db.objectStoreNames.length) return done(null);
    const written = db.transaction(db.objectStoreNames[0], '${mode}');
    const store = written.objectStore(db.objectStoreNames[0]);
    (${body})(store, done, written);
  };
})`;

// Every saved file's path and bytes (base64), or null without saves.
async function files(page) {
  return page.evaluate(withStore('readonly', `(store, done) => {
    const all = {};
    const cursor = store.openCursor();
    cursor.onerror = () => done(null);
    cursor.onsuccess = () => { try {
      const at = cursor.result;
      if (!at) return done(all);
      const kept = at.value.contents;
      if (kept) {
        const bytes = ArrayBuffer.isView(kept)
          ? new Uint8Array(kept.buffer, kept.byteOffset, kept.byteLength) : new Uint8Array(kept);
        let text = '';
        for (let i = 0; i < bytes.length; i += 8192) {
          text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
        }
        all[at.key] = btoa(text);
      }
      at.continue();
    } catch (error) { done('cannot read: ' + error); } };
  }`));
}

// The game's values (key -> value) in saved files, read by sqlite3 from a copy.
function values(saved) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'web-saves-'));
  try {
    for (const name of ['prefs.db', 'prefs.db-wal']) {
      const bytes = saved[`${folder}/${name}`];
      if (bytes) fs.writeFileSync(path.join(work, name), Buffer.from(bytes, 'base64'));
    }
    const rows = execFileSync('sqlite3', [path.join(work, 'prefs.db'),
      'select key, value from prefs'], { encoding: 'utf8', timeout: 20000 });
    const result = {};
    for (const line of rows.split('\n')) {
      const bar = line.indexOf('|');
      if (bar > 0) result[line.slice(0, bar)] = line.slice(bar + 1);
    }
    return result;
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

// Puts the SQLite file at `file` in place of the page's store (its log and index dropped), as
// if the game had written it; for a page of the site where no game runs.
async function putStore(page, file) {
  const bytes = fs.readFileSync(file).toString('base64');
  return page.evaluate(withStore('readwrite', `(store, done, written) => {
    const text = atob('${bytes}');
    const contents = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) contents[i] = text.charCodeAt(i);
    const now = new Date();
    store.put({ timestamp: now, mode: 16877 }, '/saves');
    store.put({ timestamp: now, mode: 16877 }, '${folder}');
    store.put({ timestamp: now, mode: 33188, contents }, '${folder}/prefs.db');
    for (const gone of ['-wal', '-shm', '-wal-owner']) store.delete('${folder}/prefs.db' + gone);
    written.oncomplete = () => done(true);
  }`));
}

module.exports = { files, values, putStore };
