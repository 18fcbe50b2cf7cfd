// The speed of a late game in the page: the work of its frames and the browser's CPU while it
// plays untouched (bench/README.md, "The page").
'use strict';

const started = 'typeof Module !== "undefined" && typeof Module._slime_save_now === "function"';
const percentile = (sorted, share) => sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))];

async function speed(c, page, titleDrawn) {
  const { check, phone, sleep, until } = c;
  await check('a late game plays in the page', async () => {
    await page.go(new URL('manifest.json', c.site).href);
    await c.saves.putStore(page, c.lateStore);
    await page.go(c.site);
    await until(20, 'the title', async () => (await page.evaluate(started).catch(() => false)) &&
      titleDrawn());
    await phone.tap(page, 540, 1380);
    await sleep(12);  // past an offline dialog, which closes by itself
    await page.evaluate('window.frameWork.length = 0');
    await sleep(10);
    const work = (await page.evaluate('window.frameWork')).sort((a, b) => a - b);
    await c.keepShot(page, 'late-game.png');
    const median = percentile(work, 0.5), p99 = percentile(work, 0.99);
    c.figures['late store, frame work median'] = `${median.toFixed(2)} ms`;
    c.figures['late store, frame work 99th percentile'] = `${p99.toFixed(2)} ms (${work.length} frames in 10 s)`;
    return [work.length > 300 && p99 < 2,
      `median ${median.toFixed(2)} ms, 99th percentile ${p99.toFixed(2)} ms over ${work.length} frames`];
  });
  await check('the late game untouched for a minute takes under 10 % of a core', async () => {
    const cpu = async () => {
      const { processInfo } = await c.browser.send('SystemInfo.getProcessInfo');
      const byType = {};
      for (const p of processInfo) byType[p.type] = (byType[p.type] || 0) + p.cpuTime;
      return byType;
    };
    const from = await cpu();
    const start = Date.now();
    await sleep(60);
    const to = await cpu();
    const seconds = (Date.now() - start) / 1000;
    const share = {};
    let all = 0;
    for (const type of Object.keys(to)) {
      share[type] = (to[type] - (from[type] || 0)) / seconds * 100;
      all += share[type];
    }
    const parts = Object.entries(share).map(([t, v]) => `${t} ${v.toFixed(1)} %`).join(', ');
    c.figures['late game untouched, CPU'] = `${all.toFixed(1)} % of a core (${parts})`;
    return [(share.renderer || 0) < 10, `renderer ${(share.renderer || 0).toFixed(1)} %; all: ${parts}`];
  });
}

module.exports = { speed, started };
