// The page as a phone shows it: the emulated screen and fingers, where a point of the game's
// 1080 x 1920 canvas lands on the page, taps, and what the pixels of a canvas region hold.
'use strict';
const { decode } = require('./png');
const { sleep } = require('./devtools');

const phone = { width: 412, height: 915, deviceScaleFactor: 2.625, mobile: true };
const canvasSize = { width: 1080, height: 1920 };

async function emulatePhone(page) {
  await page.send('Emulation.setDeviceMetricsOverride', phone);
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
}

async function canvasBox(page) {
  return page.evaluate(`(() => { const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height, pixelsWide: c.width,
             pixelsHigh: c.height }; })()`);
}

// A point of the canvas where the page shows it, in CSS pixels.
async function onPage(page, x, y) {
  const box = await canvasBox(page);
  return { x: box.x + (x / canvasSize.width) * box.width,
           y: box.y + (y / canvasSize.height) * box.height };
}

// A finger's tap (or, with `dy`, a drag of dy canvas units) at a point of the canvas.
async function touch(page, x, y, dy = 0) {
  const at = await onPage(page, x, y);
  const touchPoints = (point) => [{ x: point.x, y: point.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: touchPoints(at) });
  const steps = dy ? 8 : 0;
  const box = await canvasBox(page);
  for (let i = 1; i <= steps; ++i) {
    await sleep(0.03);
    const moved = { x: at.x, y: at.y + (dy * i / steps) * box.height / canvasSize.height };
    await page.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: touchPoints(moved) });
  }
  await sleep(0.08);
  await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await sleep(0.05);
}
const tap = (page, x, y) => touch(page, x, y);

// The screenshot of a canvas rectangle [x, y, width, height] (whole page without one), as PNG.
async function shot(page, rect) {
  const params = { format: 'png' };
  if (rect) {
    const from = await onPage(page, rect[0], rect[1]);
    const to = await onPage(page, rect[0] + rect[2], rect[1] + rect[3]);
    params.clip = { x: from.x, y: from.y, width: to.x - from.x, height: to.y - from.y, scale: 1 };
  }
  return Buffer.from((await page.send('Page.captureScreenshot', params)).data, 'base64');
}

// What a canvas rectangle shows: `ink`, the share of pixels far from the region's most common
// colour (text or drawing on a plain ground; 0 for a blank region), that colour (`ground`, RGB)
// and the mean brightness.
async function look(page, rect = null) {
  const { width, height, rgba } = decode(await shot(page, rect));
  const counts = new Map();
  let brightness = 0;
  for (let i = 0; i < width * height; ++i) {
    const key = ((rgba[i * 4] >> 4) << 8) | ((rgba[i * 4 + 1] >> 4) << 4) | (rgba[i * 4 + 2] >> 4);
    counts.set(key, (counts.get(key) || 0) + 1);
    brightness += (rgba[i * 4] + rgba[i * 4 + 1] + rgba[i * 4 + 2]) / 3;
  }
  const ground = [...counts.entries()].sort((a, b) => b[1] - a[1])[0][0];
  const g = [((ground >> 8) & 15) * 16 + 8, ((ground >> 4) & 15) * 16 + 8, (ground & 15) * 16 + 8];
  let far = 0;
  for (let i = 0; i < width * height; ++i) {
    const d = Math.abs(rgba[i * 4] - g[0]) + Math.abs(rgba[i * 4 + 1] - g[1]) +
              Math.abs(rgba[i * 4 + 2] - g[2]);
    if (d > 90) ++far;
  }
  return { ink: far / (width * height), brightness: brightness / (width * height), ground: g };
}

module.exports = { phone, canvasSize, emulatePhone, canvasBox, onPage, tap, touch, shot, look };
