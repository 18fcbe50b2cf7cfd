// The suite's scenarios, in the order a player meets them; each is one named check. Places on
// the canvas are the game's layout of the 1080 x 1920 canvas (the headless driver's `ui` lists
// them).
'use strict';
const fs = require('fs');
const { budgetBytes, firstDownload } = require('./download');

const at = {
  gameName: [0, 340, 1080, 200],
  startButton: [280, 1305, 520, 150],
  firstHole: [40, 690, 1000, 220],     // the tutorial's first target, the first unit card
  aboveHole: [40, 300, 1000, 300],
  bottomBar: [0, 1760, 1080, 160],
  geneTab: [324, 1840],
  panels: [0, 120, 1080, 1640],
  offlineBox: [110, 550, 860, 820],
  doubleGain: [340, 1250],
  doubleGainBox: [170, 1190, 340, 120],
  adClose: [540, 1210],
  otherTab: [972, 1840],
  importButton: [784, 1560],
  confirmImport: [320, 1650],
};
// The game has started in the page.
const { speed, started } = require('./speed');
// The second tab's in-use message (web/saves.js), shown instead of the game.
const inUseShown = `window.slimeSaves.tab === 'in-use' &&
  (document.getElementById('in-use') || { offsetHeight: 0 }).offsetHeight > 0 &&
  document.getElementById('in-use').textContent.includes('另一个标签页')`;
// Makes the record of the log's owner ("slime-log-owner 1", then "DEVICE INODE BORN") name
// another inode; true when the record was there.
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
      const [header, identity] = new TextDecoder().decode(read.result.contents).split('\\n');
      const [device, inode, born] = identity.split(' ');
      const stale = header + '\\n' + [device, Number(inode) + 1000, born].join(' ') + '\\n';
      read.result.contents = new TextEncoder().encode(stale);
      store.put(read.result, key);
    };
    written.oncomplete = () => done(found);
  };
})`;

async function savedValues(page, { saves, sleep }) {
  await page.evaluate('Module._slime_save_now(), 1');
  await sleep(1.5);  // written through to IndexedDB within half a second
  return saves.values(await saves.files(page));
}
const teamCount = (values) => JSON.parse(values.BattleTeam || '[]').reduce((n, u) => n + u.Count, 0);

async function run(c) {
  const { check, phone, sleep, until } = c;
  await check('the first download is under 4 MB gzipped', async () => {
    const size = firstDownload(c.siteDir);
    const mb = (bytes) => (bytes / 1e6).toFixed(2);
    c.figures['first download'] = `${mb(size.gzipped)} MB gzipped (${mb(size.raw)} MB as served, ${size.files} files)`;
    return [size.gzipped < budgetBytes, `${mb(size.gzipped)} MB gzipped of ${mb(size.raw)} MB`];
  });
  const page = await c.browser.open();
  await phone.emulatePhone(page);
  await page.send('Page.addScriptToEvaluateOnNewDocument', { source: c.frameTiming });
  const titleDrawn = async () => (await phone.look(page, at.startButton)).ink > 0.03;

  await check('the title is drawn with its Chinese text within 3 s', async () => {
    const start = Date.now();
    await page.send('Page.navigate', { url: c.site });
    await until(20, 'the title', async () => (await page.evaluate(started).catch(() => false)) &&
      titleDrawn());
    const seconds = (Date.now() - start) / 1000;
    c.figures['navigation to drawn title'] = `${seconds.toFixed(2)} s`;
    const name = await phone.look(page, at.gameName);
    const button = await phone.look(page, at.startButton);
    return [seconds < 3 && name.ink > 0.02 && button.ink > 0.03,
      `${seconds.toFixed(2)} s; ink: name ${name.ink.toFixed(3)}, button ${button.ink.toFixed(3)}`];
  });
  await c.keepShot(page, 'title.png');

  await check('the page draws frames', async () => {
    const rate = await page.evaluate(`new Promise((done) => { let n = 0; const t0 = performance.now();
      const count = () => { if (++n < 30) requestAnimationFrame(count); else done(Math.round(30000 / (performance.now() - t0))); };
      requestAnimationFrame(count); })`);
    return [rate >= 20, `${rate} frames a second`];
  });

  await check('the canvas fills the phone at 9:16, letterboxed and sharp', async () => {
    const box = await phone.canvasBox(page);
    const ratio = box.width / box.height;
    const fills = Math.abs(box.width - phone.phone.width) < 1 || Math.abs(box.height - phone.phone.height) < 1;
    const centred = Math.abs(box.x * 2 + box.width - phone.phone.width) < 1 &&
      Math.abs(box.y * 2 + box.height - phone.phone.height) < 1;
    const sharp = Math.abs(box.pixelsWide - box.width * phone.phone.deviceScaleFactor) <= 2;
    return [fills && centred && Math.abs(ratio - 9 / 16) < 0.005 && sharp, JSON.stringify(box)];
  });

  await check('the canvas keeps out of the safe areas', async () => {
    // Taller than the letterbox's bars, so that only the page's own care keeps it clear.
    const insets = { top: 150, bottom: 60, left: 10, right: 10 };
    await page.send('Emulation.setSafeAreaInsetsOverride', { insets });
    try {
      await page.reload();
      await until(20, 'the title', async () => (await page.evaluate(started).catch(() => false)) &&
        titleDrawn());
      const box = await phone.canvasBox(page);
      const free = { wide: phone.phone.width - insets.left - insets.right,
        high: phone.phone.height - insets.top - insets.bottom };
      const inside = box.x >= insets.left - 0.5 && box.y >= insets.top - 0.5 &&
        box.x + box.width <= phone.phone.width - insets.right + 0.5 &&
        box.y + box.height <= phone.phone.height - insets.bottom + 0.5;
      const fills = Math.abs(box.height - free.high) < 1 || Math.abs(box.width - free.wide) < 1;
      return [inside && fills, JSON.stringify(box)];
    } finally {
      await page.send('Emulation.setSafeAreaInsetsOverride', { insets: {} });
      await page.reload();
      await until(20, 'the title', async () => (await page.evaluate(started).catch(() => false)) &&
        titleDrawn());
    }
  });

  const firstGameButton = await phone.shot(page, at.startButton);
  await check('a tap on 开始游戏 enters the battle and the tutorial\'s first hole', async () => {
    await phone.tap(page, 540, 1380);
    await sleep(2.5);
    const bar = await phone.look(page, at.bottomBar);
    const hole = await phone.look(page, at.firstHole);
    const above = await phone.look(page, at.aboveHole);
    return [bar.ink > 0.02 && hole.brightness > above.brightness * 1.3,
      `bottom bar ink ${bar.ink.toFixed(3)}, hole ${hole.brightness.toFixed(0)} against ${above.brightness.toFixed(0)} above it`];
  });
  await c.keepShot(page, 'battle.png');

  await check('the sound starts with the first tap and the battle\'s music plays', async () => {
    // Made by the game's start, before any gesture; the tap above resumed it (web/audio.js).
    const audio = await page.evaluate(`({ page: window.slimeAudio.state,
      context: Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none' })`);
    return [audio.page === 'running' && audio.context === 'running', JSON.stringify(audio)];
  });

  let before = null;
  await check('a slime won on the tutorial\'s card is kept across a reload 10 s later', async () => {
    before = await savedValues(page, c);
    await phone.tap(page, 540, 800);  // the hole's card: one more slime
    await sleep(10);
    await page.reload();
    await until(20, 'the title after the reload', async () =>
      (await page.evaluate(started).catch(() => false)) && titleDrawn());
    const after = c.saves.values(await c.saves.files(page));
    const caption = (await phone.shot(page, at.startButton)).equals(firstGameButton);
    return [teamCount(after) > teamCount(before) && !caption,
      `slimes ${teamCount(before)} -> ${teamCount(after)}; button ${caption ? 'still' : 'no longer'} offers a first game`];
  });

  await check('a reload goes on when the record of the log\'s owner names another inode', async () => {
    // IndexedDB hands back files with inode numbers of their own: the record naming the log's
    // file by its inode must not make the game disown its log. It is made stale here, from
    // another page of the site once the game's page is gone.
    await page.evaluate('Module._slime_save_now(), 1');
    await sleep(1.5);
    const saved = teamCount(c.saves.values(await c.saves.files(page)));
    await page.go(new URL('manifest.json', c.site).href);
    const found = await page.evaluate(disownLog);
    await page.go(c.site);
    await until(20, 'the title', async () => (await page.evaluate(started).catch(() => false)) &&
      titleDrawn());
    await phone.tap(page, 540, 1380);
    await sleep(1.5);
    await page.evaluate('Module._slime_save_now(), 1');
    await sleep(1.5);
    const after = teamCount(c.saves.values(await c.saves.files(page)));
    await page.reload();
    await until(20, 'the title', async () => (await page.evaluate(started).catch(() => false)) &&
      titleDrawn());
    return [found && after >= saved, `record ${found ? 'made stale' : 'missing'}; slimes ${saved} -> ${after}`];
  });

  await check('no page scroll nor zoom on a drag or a double tap', async () => {
    await phone.touch(page, 540, 1500, -400);
    await phone.tap(page, 540, 400);
    await phone.tap(page, 540, 400);
    await sleep(0.5);
    const view = await page.evaluate(`({ x: scrollX, y: scrollY, scale: visualViewport.scale,
      high: document.scrollingElement.scrollHeight, wide: document.scrollingElement.scrollWidth })`);
    return [view.x === 0 && view.y === 0 && view.scale === 1 && view.high <= phone.phone.height &&
      view.wide <= phone.phone.width, JSON.stringify(view)];
  });

  await check('the gene panel opens on its tab', async () => {
    await phone.tap(page, 540, 1380);
    await sleep(2);
    const battle = await phone.look(page, at.panels);
    await phone.tap(page, ...at.geneTab);
    await sleep(1);
    const genes = await phone.look(page, at.panels);
    return [Math.abs(genes.brightness - battle.brightness) > 3 || Math.abs(genes.ink - battle.ink) > 0.02,
      `panel brightness ${battle.brightness.toFixed(0)} -> ${genes.brightness.toFixed(0)}, ink ${battle.ink.toFixed(3)} -> ${genes.ink.toFixed(3)}`];
  });
  await c.keepShot(page, 'genes.png');

  await check('the clock three hours ahead gives the offline dialog', async () => {
    before = await savedValues(page, c);
    await page.send('Page.addScriptToEvaluateOnNewDocument', { source: c.clockAhead(3) });
    await page.reload();
    await until(20, 'the title', async () => (await page.evaluate(started).catch(() => false)) &&
      titleDrawn());
    await phone.tap(page, 540, 1380);
    await sleep(2);
    // Its green video button, with its caption.
    const button = await phone.look(page, at.doubleGainBox);
    const [r, g] = button.ground;
    return [g > r + 40 && button.ink > 0.02, `button ground ${button.ground}, ink ${button.ink.toFixed(3)}`];
  });
  await c.keepShot(page, 'offline-dialog.png');

  await check('a simulated rewarded video pays its reward', async () => {
    const shown = await savedValues(page, c);
    const gain = Number(shown.Exp) - Number(before.Exp);
    await phone.tap(page, ...at.doubleGain);
    await sleep(1.5);
    const playing = await phone.look(page, [0, 0, 1080, 1920]);
    await sleep(15);
    await phone.tap(page, ...at.adClose);
    await sleep(1);
    const paid = await savedValues(page, c);
    const more = Number(paid.Exp) - Number(shown.Exp);
    return [playing.brightness < 40 && gain > 0 && more >= gain,
      `placeholder brightness ${playing.brightness.toFixed(0)}; Exp +${gain} from the dialog, +${more} after the video`];
  });

  await check('a second tab gets the in-use message and leaves the save unchanged', async () => {
    // The first tab, hidden by the new one, writes through once; a window in which it wrote
    // after that is tried again, so that any change left is the second tab's.
    for (let tries = 0; tries < 3; ++tries) {
      const second = await c.browser.open(new URL('manifest.json', c.site).href);
      await phone.emulatePhone(second);
      await sleep(1.5);
      const written = await page.evaluate('window.slimeSaves.written');
      const kept = JSON.stringify(await c.saves.files(second));
      await second.go(c.site);
      await sleep(3);  // the lock is asked for five times over a second
      const inUse = await second.evaluate(inUseShown);
      const drawn = (await phone.look(second)).ink;
      await c.keepShot(second, 'second-tab.png');
      const now = JSON.stringify(await c.saves.files(second));
      await second.close();
      if ((await page.evaluate('window.slimeSaves.written')) !== written) continue;
      return [inUse && drawn > 0.005 && now === kept,
        `message ${inUse ? 'shown' : 'missing'} (ink ${drawn.toFixed(3)}), save ${now === kept ? 'unchanged' : 'changed'}`];
    }
    return [false, 'the first tab wrote in each of three tries'];
  });

  await check('with the network off a reload still starts the game', async () => {
    await page.send('Network.enable');
    await page.send('Network.emulateNetworkConditions',
      { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    try {
      await page.reload();
      await until(20, 'the title offline', async () =>
        (await page.evaluate(started).catch(() => false)) && titleDrawn());
      const worker = await page.evaluate('navigator.serviceWorker.controller !== null');
      return [worker, 'served by the service worker'];
    } finally {
      await page.send('Network.emulateNetworkConditions',
        { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    }
  });

  await check('a save text copied outside the page is imported from the browser\'s clipboard', async () => {
    const late = teamCount(c.saves.values({ '/saves/slime-idle/prefs.db':
      fs.readFileSync(c.lateStore).toString('base64') }));
    await c.browser.send('Browser.grantPermissions',
      { origin: new URL(c.site).origin, permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
    await page.send('Emulation.setFocusEmulationEnabled', { enabled: true });
    await phone.tap(page, 540, 1380);
    await sleep(2);
    const text = JSON.stringify(fs.readFileSync(c.lateText, 'utf8'));
    await page.evaluate(`navigator.clipboard.writeText(${text}).then(() => true)`);
    before = await savedValues(page, c);
    await phone.tap(page, ...at.otherTab);
    await sleep(1);
    await phone.tap(page, ...at.importButton);
    await sleep(1.5);
    await c.keepShot(page, 'import-dialog.png');
    await phone.tap(page, ...at.confirmImport);
    await sleep(2);
    const after = await savedValues(page, c);
    return [teamCount(before) < late && teamCount(after) >= late,
      `slimes ${teamCount(before)} -> ${teamCount(after)}, the copied save holds ${late}`];
  });

  await speed(c, page, titleDrawn);
}

module.exports = { run };
