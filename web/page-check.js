// Plays the site in a headless Chromium through its DevTools protocol and checks what a player
// would: the page loads, the game's frames run, a tap on the title's button enters the battle
// and the game plays, its save reaches IndexedDB, and a reload goes on with it (the title's
// button no longer offers a first game) from a service worker; with `offline` (the server
// gone) only that the page still starts. Screenshots go to SHOT_DIR.
//   NODE_PATH=/usr/share/nodejs node web/page-check.js SITE_URL DEVTOOLS_PORT SHOT_DIR [offline]
// scripts/web-page-check starts the server and the browser.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
// Debian's node-ws: node 18 has no WebSocket of its own.
const WebSocket = require('ws');

const [site, port, shots, mode] = process.argv.slice(2);
const sleep = (seconds) => new Promise((done) => setTimeout(done, seconds * 1000));
const getJson = (url) => new Promise((done, fail) => {
  http.get(url, (answer) => {
    let text = '';
    answer.on('data', (chunk) => { text += chunk; });
    answer.on('end', () => done(JSON.parse(text)));
  }).on('error', fail);
});

async function connect() {
  for (let tries = 0; tries < 100; ++tries) {
    try {
      const page = (await getJson(`http://127.0.0.1:${port}/json`)).find((t) => t.type === 'page');
      if (page) return new WebSocket(page.webSocketDebuggerUrl);
    } catch (error) { /* the browser is still starting */ }
    await sleep(0.1);
  }
  throw new Error('no browser answers on port ' + port);
}

(async () => {
  const socket = await connect();
  let lastId = 0;
  const waiting = new Map();
  const problems = [];
  socket.onmessage = (message) => {
    const data = JSON.parse(message.data);
    if (data.id && waiting.has(data.id)) {
      waiting.get(data.id)(data.result);
      waiting.delete(data.id);
    } else if (data.method === 'Runtime.exceptionThrown') {
      problems.push('exception: ' + data.params.exceptionDetails.text);
    }
  };
  await new Promise((done) => { socket.onopen = done; });
  const send = (method, params = {}) => new Promise((done) => {
    waiting.set(++lastId, done);
    socket.send(JSON.stringify({ id: lastId, method, params }));
  });
  const evaluate = async (expression) => (await send('Runtime.evaluate',
    { expression, returnByValue: true, awaitPromise: true })).result.value;
  const shot = async (name) => {
    const picture = await send('Page.captureScreenshot', { format: 'png' });
    fs.writeFileSync(path.join(shots, name), Buffer.from(picture.data, 'base64'));
  };
  // A point of the 1080 x 1920 canvas where the page shows it.
  const onPage = async (x, y) => {
    const box = await evaluate('JSON.stringify(document.getElementById("canvas").getBoundingClientRect())');
    const rect = JSON.parse(box);
    return { x: rect.x + (x / 1080) * rect.width, y: rect.y + (y / 1920) * rect.height };
  };
  // The pixels of the title's button (its caption says whether a save was found).
  const button = async () => {
    const from = await onPage(280, 1310);
    const to = await onPage(800, 1450);
    const clip = { x: from.x, y: from.y, width: to.x - from.x, height: to.y - from.y, scale: 1 };
    return (await send('Page.captureScreenshot', { format: 'png', clip })).data;
  };
  const tap = async (x, y) => {
    const at = await onPage(x, y);
    for (const type of ['mousePressed', 'mouseReleased']) {
      await send('Input.dispatchMouseEvent', { type, ...at, button: 'left', clickCount: 1 });
      await sleep(0.05);
    }
  };
  const check = (ok, what) => {
    console.log(`page-check: ${ok ? 'ok' : 'FAILED'}: ${what}`);
    if (!ok) problems.push(what);
  };
  const started = 'typeof Module !== "undefined" && typeof Module._slime_save_now === "function"';
  const walSize = `new Promise((done) => {
    const open = indexedDB.open('/saves');
    open.onerror = () => done(-1);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.length) return done(-1);
      const store = db.transaction(db.objectStoreNames[0]).objectStore(db.objectStoreNames[0]);
      const read = store.get('/saves/slime-idle/prefs.db-wal');
      read.onsuccess = () => done(read.result && read.result.contents ? read.result.contents.length : 0);
    };
  })`;

  const disownLog = `new Promise((done) => {
    const open = indexedDB.open('/saves');
    open.onerror = () => done(false);
    open.onsuccess = () => {
      const db = open.result;
      const written = db.transaction(db.objectStoreNames[0], 'readwrite');
      const store = written.objectStore(db.objectStoreNames[0]);
      const key = '/saves/slime-idle/prefs.db-wal-owner';
      let found = false;
      const read = store.get(key);
      read.onsuccess = () => {
        if (!read.result) return;
        found = true;
        // "slime-log-owner 1", then "DEVICE INODE BORN": the same record for another inode.
        const [header, identity] = new TextDecoder().decode(read.result.contents).split('\\n');
        const [device, inode, born] = identity.split(' ');
        const stale = header + '\\n' + [device, Number(inode) + 1000, born].join(' ') + '\\n';
        read.result.contents = new TextEncoder().encode(stale);
        store.put(read.result, key);
      };
      written.oncomplete = () => done(found);
    };
  })`;

  await send('Runtime.enable');
  await send('Page.enable');
  await send('Emulation.setDeviceMetricsOverride', { width: 540, height: 960, deviceScaleFactor: 1, mobile: true });
  await send('Page.navigate', { url: site });
  await sleep(4);
  if (mode === 'offline') {
    check(await evaluate(started), 'the game starts in the page with the server gone');
    await shot('4-offline.png');
    process.exit(problems.length ? 1 : 0);
  }
  check(await evaluate(started), 'the game starts in the page');
  const frames = `new Promise((done) => { let n = 0; const t0 = performance.now();
    const count = () => { if (++n < 30) requestAnimationFrame(count); else done(Math.round(30000 / (performance.now() - t0))); };
    requestAnimationFrame(count); })`;
  check((await evaluate(frames)) >= 20, 'the page draws frames');
  await shot('1-title.png');
  const firstGame = await button();
  await tap(540, 1380);  // the title's start button
  await sleep(3);
  await shot('2-battle.png');
  await evaluate('Module._slime_save_now(), 1');
  await sleep(1.5);
  check((await evaluate(walSize)) > 0, 'a save reaches IndexedDB');
  // IndexedDB hands back new files with inode numbers of their own: the record naming the
  // log's file by its inode must not make the game disown its log, so it is made stale here,
  // from another page of the site once the game's page is gone.
  await send('Page.navigate', { url: new URL('manifest.json', site).href });
  await sleep(1.5);
  check(await evaluate(disownLog), 'the record of the log\'s owner is in IndexedDB');
  await send('Page.navigate', { url: site });
  await sleep(4);
  await shot('3-reloaded.png');
  check((await button()) !== firstGame, 'the reloaded title goes on with the saved game');
  check(await evaluate('navigator.serviceWorker.controller !== null'), 'a service worker serves the page');
  socket.close();
  if (problems.length) {
    console.log('page-check: ' + problems.join('; '));
    process.exit(1);
  }
  process.exit(0);
})().catch((error) => { console.log('page-check: ' + error.message); process.exit(1); });
