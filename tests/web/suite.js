// Plays the built site in a headless Chromium emulating a phone (412 x 915 CSS px at a device
// pixel ratio of 2.625, touch) and checks what a player would see; prints one line per check,
// the speed figures, and at the end "N passed, N failed" (exit status 1 on any failure).
//   NODE_PATH=/usr/share/nodejs node tests/web/suite.js SITE_DIR LATE_STORE LATE_TEXT [--screenshots DIR]
// LATE_STORE is a late game's SQLite store (build/test/tools/late_store writes one), LATE_TEXT
// the same game as a save text (slime --export).
'use strict';
const fs = require('fs');
const path = require('path');
const { Browser, sleep, until } = require('./devtools');
const { serve } = require('./server');
const phone = require('./phone');
const saves = require('./saves');
const { clockAhead, frameTiming } = require('./page-scripts');
const checks = require('./checks');

const args = process.argv.slice(2);
const shotsAt = args.indexOf('--screenshots');
const shotDir = shotsAt >= 0 ? args.splice(shotsAt, 2)[1] : null;
const [siteDir, lateStore, lateText] = args;
if (!siteDir || !lateStore || !lateText) {
  console.log('usage: suite.js SITE_DIR LATE_STORE LATE_TEXT [--screenshots DIR]');
  process.exit(2);
}

let passed = 0, failed = 0;
function report(name, ok, detail) {
  if (ok) ++passed; else ++failed;
  console.log(ok ? `ok: ${name}${detail ? ` (${detail})` : ''}` : `FAILED: ${name}: ${detail}`);
}
// Runs one named check: `body` returns [ok, detail] or throws.
async function check(name, body) {
  try {
    const [ok, detail] = await body();
    report(name, ok, detail);
  } catch (error) {
    report(name, false, error.message);
  }
}
async function keepShot(page, name) {
  if (shotDir) fs.writeFileSync(path.join(shotDir, name), await phone.shot(page));
}

let server = null, browser = null;
function stopAll() {
  if (browser) browser.stop();
  if (server) server.stop();
  browser = server = null;
}
process.on('exit', stopAll);
for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => process.exit(1));

(async () => {
  if (shotDir) fs.mkdirSync(shotDir, { recursive: true });
  server = await serve(siteDir);
  browser = await Browser.start();
  const context = { browser, server, site: server.url, siteDir, lateStore, lateText, check, keepShot, phone, saves,
    clockAhead, frameTiming, sleep, until, figures: {} };
  await checks.run(context);
  for (const [name, value] of Object.entries(context.figures)) console.log(`figure: ${name}: ${value}`);
})().catch((error) => report('the suite runs', false, error.stack || error.message))
  .finally(() => {
    console.log(`${passed} passed, ${failed} failed`);
    stopAll();
    process.exit(failed ? 1 : 0);
  });
