// Starts Debian's Chromium headless and talks to it through its DevTools protocol: one socket to
// the browser, a flat session per page.
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
// Debian's node-ws: node 18 has no WebSocket of its own.
const WebSocket = require('ws');

const sleep = (seconds) => new Promise((done) => setTimeout(done, seconds * 1000));

// Resolves with what `promise` gives, or fails with `what` after `seconds`.
function within(seconds, what, promise) {
  let timer;
  const late = new Promise((_, fail) => {
    timer = setTimeout(() => fail(new Error(`${what}: no answer in ${seconds} s`)), seconds * 1000);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

// Waits until `test()` gives a true value and returns it, or fails after `seconds`.
async function until(seconds, what, test) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error(`${what}: not within ${seconds} s`);
    await sleep(0.1);
  }
}

class Browser {
  static async start() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'web-tests-'));
    const flags = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--no-first-run', '--no-default-browser-check', `--user-data-dir=${profile}`,
      '--remote-debugging-port=0', 'about:blank'];
    // Chromium's sandbox refuses to run as root (CI containers); elsewhere it stays on.
    if (process.getuid() === 0) flags.unshift('--no-sandbox');
    // A group of its own: Debian's `chromium` is a script that may keep the browser as its
    // child, so the whole group is ended, never only the script.
    const child = spawn('chromium', flags, { stdio: ['ignore', 'ignore', 'pipe'], detached: true });
    const address = await within(30, 'chromium start', new Promise((done, fail) => {
      let text = '';
      child.stderr.on('data', (chunk) => {
        text += chunk;
        const found = /DevTools listening on (ws:\S+)/.exec(text);
        if (found) done(found[1]);
      });
      child.on('exit', (code) => fail(new Error(`chromium ended (${code}): ${text.slice(-500)}`)));
    }));
    const browser = new Browser(child, profile, new WebSocket(address));
    await within(10, 'devtools socket', new Promise((done) => { browser.socket.onopen = done; }));
    return browser;
  }

  constructor(child, profile, socket) {
    this.child = child;
    this.profile = profile;
    this.socket = socket;
    this.lastId = 0;
    this.waiting = new Map();
    this.listeners = [];
    socket.onmessage = (message) => {
      const data = JSON.parse(message.data);
      if (data.id && this.waiting.has(data.id)) {
        const { done, fail, method } = this.waiting.get(data.id);
        this.waiting.delete(data.id);
        if (data.error) fail(new Error(`${method}: ${data.error.message}`));
        else done(data.result);
      } else if (data.method) {
        for (const listener of this.listeners) listener(data);
      }
    };
  }

  send(method, params = {}, sessionId = undefined) {
    const id = ++this.lastId;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return within(60, method, new Promise((done, fail) => {
      this.waiting.set(id, { done, fail, method });
      this.socket.send(JSON.stringify(message));
    }));
  }

  // A new tab at `url`, attached.
  async open(url) {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, targetId, sessionId);
    await page.send('Runtime.enable');
    await page.send('Page.enable');
    if (url) await page.go(url);
    return page;
  }

  stop() {
    try { process.kill(-this.child.pid, 'SIGKILL'); } catch (error) { /* already gone */ }
    try { fs.rmSync(this.profile, { recursive: true, force: true, maxRetries: 5 }); } catch (error) { /* still being written */ }
  }
}

class Page {
  constructor(browser, targetId, sessionId) {
    this.browser = browser;
    this.targetId = targetId;
    this.sessionId = sessionId;
    this.exceptions = [];
    browser.listeners.push((data) => {
      if (data.sessionId === sessionId && data.method === 'Runtime.exceptionThrown') {
        this.exceptions.push(data.params.exceptionDetails.text);
      }
    });
  }

  send(method, params = {}) { return this.browser.send(method, params, this.sessionId); }

  async evaluate(expression) {
    const answer = await this.send('Runtime.evaluate',
      { expression, returnByValue: true, awaitPromise: true });
    if (answer.exceptionDetails) throw new Error(`page: ${answer.exceptionDetails.text}`);
    return answer.result.value;
  }

  async go(url) {
    await this.send('Page.navigate', { url });
    await until(30, `load of ${url}`, () => this.evaluate('document.readyState === "complete"')
      .catch(() => false));
  }

  async reload() {
    await this.send('Page.reload', { ignoreCache: false });
    await sleep(0.3);
    await until(30, 'reload', () => this.evaluate('document.readyState === "complete"')
      .catch(() => false));
  }

  close() { return this.browser.send('Target.closeTarget', { targetId: this.targetId }); }
}

module.exports = { Browser, sleep, until, within };
