'use strict';
// Headless Chromium driven over the DevTools protocol on a pipe (--remote-debugging-pipe: file
// descriptors 3 and 4, messages ended by a NUL byte), so no port is opened and nothing but the
// browser itself is needed. One Browser has its own profile folder; pages share it, so the
// IndexedDB a page persisted is there after a reload.
const {spawn} = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

function chromiumBinary() {
  if (process.env.VORA_CHROMIUM) return process.env.VORA_CHROMIUM;
  for (const candidate of ['/usr/bin/chromium', '/usr/bin/chromium-browser']) {
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error('no chromium found (apt-get install chromium, or set VORA_CHROMIUM)');
}

class Browser {
  static async launch({profileDir}) {
    if (!profileDir) throw new Error('Browser.launch needs a profile folder');
    const profile = profileDir;
    fs.mkdirSync(profile, {recursive: true});
    const args = [
      '--headless=new', '--no-sandbox', '--remote-debugging-pipe', `--user-data-dir=${profile}`,
      '--no-first-run', '--no-default-browser-check', '--disable-extensions', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--mute-audio', '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader', '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
      '--window-size=540,960', 'about:blank',
    ];
    const proc = spawn(chromiumBinary(), args, {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe']});
    let stderr = '';
    proc.stderr.on('data', (d) => {
      stderr = (stderr + d.toString()).slice(-4000);
    });
    const browser = new Browser(proc, profile, () => stderr);
    await browser.send('Target.setDiscoverTargets', {discover: false});
    return browser;
  }

  constructor(proc, profile, stderr) {
    this.proc = proc;
    this.profile = profile;
    this.stderr = stderr;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = new Set();
    this.closed = false;
    this.writer = proc.stdio[3];
    let buffer = Buffer.alloc(0);
    proc.stdio[4].on('data', (chunk) => {
      buffer = Buffer.concat([buffer, chunk]);
      let end;
      while ((end = buffer.indexOf(0)) >= 0) {
        const text = buffer.subarray(0, end).toString('utf8');
        buffer = buffer.subarray(end + 1);
        this.dispatch(JSON.parse(text));
      }
    });
    proc.on('exit', (code, signal) => {
      this.closed = true;
      const err = new Error(`chromium exited (${code ?? signal}): ${this.stderr()}`);
      for (const {reject} of this.pending.values()) reject(err);
      this.pending.clear();
    });
  }

  dispatch(message) {
    if (message.id !== undefined) {
      const waiter = this.pending.get(message.id);
      if (!waiter) return;
      this.pending.delete(message.id);
      if (message.error) {
        waiter.reject(new Error(`${waiter.method}: ${message.error.message}`));
      } else {
        waiter.resolve(message.result);
      }
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    if (this.closed) return Promise.reject(new Error(`chromium is closed (${method})`));
    const id = this.nextId++;
    const message = {id, method, params};
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, {resolve, reject, method});
      this.writer.write(JSON.stringify(message) + '\0');
    });
  }

  async newPage() {
    const {targetId} = await this.send('Target.createTarget', {url: 'about:blank'});
    const {sessionId} = await this.send('Target.attachToTarget', {targetId, flatten: true});
    const page = new Page(this, targetId, sessionId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    await page.send('Emulation.setDeviceMetricsOverride',
                    {width: 540, height: 960, deviceScaleFactor: 1, mobile: false});
    return page;
  }

  async close() {
    if (!this.closed) {
      try {
        await Promise.race([this.send('Browser.close'), new Promise((r) => setTimeout(r, 3000))]);
      } catch {
        // Already gone.
      }
      if (!this.closed) this.proc.kill('SIGKILL');
    }
    await new Promise((r) => (this.proc.exitCode !== null || this.proc.signalCode !== null ? r() : this.proc.once('exit', r)));
  }
}

// Text of one console call's arguments, as the page printed it.
function consoleText(args) {
  return args.map((a) => (a.value !== undefined ? String(a.value) : a.description ?? '')).join(' ');
}

class Page {
  constructor(browser, targetId, sessionId) {
    this.browser = browser;
    this.targetId = targetId;
    this.sessionId = sessionId;
    this.console = [];
    this.errors = [];
    this.loadWaiters = [];
    browser.listeners.add((m) => {
      if (m.sessionId !== sessionId) return;
      if (m.method === 'Runtime.consoleAPICalled') {
        this.console.push(consoleText(m.params.args));
      } else if (m.method === 'Runtime.exceptionThrown') {
        const d = m.params.exceptionDetails;
        this.errors.push(d.exception?.description ?? d.text);
      } else if (m.method === 'Page.loadEventFired') {
        for (const w of this.loadWaiters.splice(0)) w();
      }
    });
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  async goto(url) {
    this.console = [];
    this.errors = [];
    const loaded = new Promise((r) => this.loadWaiters.push(r));
    const result = await this.send('Page.navigate', {url});
    if (result.errorText) throw new Error(`cannot open ${url}: ${result.errorText}`);
    await loaded;
  }

  async evaluate(expression) {
    const result = await this.send('Runtime.evaluate', {expression, returnByValue: true, awaitPromise: true});
    if (result.exceptionDetails) {
      throw new Error(`${expression}: ${result.exceptionDetails.exception?.description ?? result.exceptionDetails.text}`);
    }
    return result.result.value;
  }

  // Polls `expression` in the page until it returns a truthy value.
  waitFor(expression, options = {}) {
    return this.waitUntil(() => this.evaluate(expression), {what: expression, ...options});
  }

  // Polls the async `predicate` (run here, free to evaluate in the page) until it is truthy.
  async waitUntil(predicate, {timeoutMs = 60000, intervalMs = 100, what = 'a condition'} = {}) {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      const value = await predicate();
      if (value) return value;
      if (Date.now() > deadline) {
        throw new Error(`timed out after ${timeoutMs} ms waiting for ${what}\n` +
                        `console:\n${this.console.slice(-40).join('\n')}\nerrors:\n${this.errors.join('\n')}`);
      }
      await new Promise((r) => setTimeout(r, intervalMs));
    }
  }

  async screenshotPng() {
    const {data} = await this.send('Page.captureScreenshot', {format: 'png'});
    return Buffer.from(data, 'base64');
  }

  async close() {
    await this.browser.send('Target.closeTarget', {targetId: this.targetId});
  }
}

module.exports = {Browser, Page, chromiumBinary};
