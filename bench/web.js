'use strict';
// Figures of the browser build (docs/benchmarks.md, "In the browser"), after ./web:
//   node bench/web.js [RUNS]
// - the sizes of vora.wasm, vora.data and vora.js, raw, gzip -9 and brotli -11;
// - page load in headless Chromium, windowed game (WebGL on SwiftShader): from the navigation to
//   voraStatus "running" (wasm compiled, data preloaded, main started) and to the end of a script
//   `wait-idle` + `quit` (the first interactive frame of the level);
// - the frames of 1-1's win animation (three `tap-tile` steps, then 120 frames): the time each
//   animation frame callback runs (the game's whole frame: logic and WebGL calls) and the interval
//   between frames;
// - the generation page's seeds per second against the same program built natively (g++ -O3).
// Times are the best (load, generation) or the median over RUNS page loads (default 3).
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

const {Browser} = require('../tests/web/browser');
const {startServer} = require('../tests/web/serve');

const ROOT = path.resolve(__dirname, '..');
const SITE = path.join(ROOT, 'build/web/web');
const SCRATCH = path.join(ROOT, 'build/web/bench-scratch');
const RUNS = Number(process.argv[2] || 3);

// Records, in the page's clock (ms since navigation start), when voraStatus changes and how long
// each animation frame callback runs.
const PROBE = `(() => {
  const times = {};
  let status;
  Object.defineProperty(window, 'voraStatus', {
    configurable: true,
    get: () => status,
    set: (v) => { status = v; const k = String(v).split(':')[0]; if (!(k in times)) times[k] = performance.now(); },
  });
  const frames = [];
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (cb) => raf((ts) => {
    const start = performance.now();
    try { cb(ts); } finally { frames.push([start, performance.now() - start]); }
  });
  window.__voraBench = {times, frames};
})();`;

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.floor((s.length - 1) / 2)] : NaN;
};
const percentile = (xs, p) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.min(s.length - 1, Math.ceil(p * s.length) - 1)] : NaN;
};
const mb = (bytes) => (bytes / 1e6).toFixed(2);

function sizes() {
  const rows = [];
  let total = [0, 0, 0];
  for (const name of ['vora.wasm', 'vora.data', 'vora.js']) {
    const bytes = fs.readFileSync(path.join(SITE, name));
    const gz = zlib.gzipSync(bytes, {level: 9}).length;
    const br = zlib.brotliCompressSync(bytes, {params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 11}}).length;
    rows.push(`| ${name} | ${mb(bytes.length)} MB | ${mb(gz)} MB | ${mb(br)} MB |`);
    if (name !== 'vora.js') total = [total[0] + bytes.length, total[1] + gz, total[2] + br];
  }
  rows.push(`| wasm + data | ${mb(total[0])} MB | ${mb(total[1])} MB | ${mb(total[2])} MB |`);
  return rows;
}

async function main() {
  fs.rmSync(SCRATCH, {recursive: true, force: true});
  fs.mkdirSync(path.join(SCRATCH, 'scripts'), {recursive: true});
  fs.writeFileSync(path.join(SCRATCH, 'scripts', 'idle.script'), 'wait-idle\nquit\n');
  fs.writeFileSync(path.join(SCRATCH, 'scripts', 'win.script'),
                   'wait-idle\ntap-tile 1\ntap-tile 2\ntap-tile 3\nwait 120\nquit\n');
  const server = await startServer({mounts: {'/': SITE, '/t/': path.join(SCRATCH, 'scripts')}});
  const out = ['| file | raw | gzip -9 | brotli -11 |', '|---|---|---|---|', ...sizes(), ''];
  const running = [];
  const idle = [];
  const callback = [];
  const interval = [];
  const browserRates = [];
  for (let run = 0; run < RUNS; ++run) {
    // A new profile each run: no saved game, no compiled code cached from the run before.
    const browser = await Browser.launch({profileDir: path.join(SCRATCH, `profile-${run}`)});
    try {
      const page = await browser.newPage();
      await page.send('Page.addScriptToEvaluateOnNewDocument', {source: PROBE});
      const open = async (script) => {
        await page.goto(`${server.url}vora.html?args=${encodeURIComponent('--no-consent --size 540x960')}` +
                        `&script=${encodeURIComponent('t/' + script)}`);
        const status = await page.waitFor(`/^(done|error):/.test(window.voraStatus) && window.voraStatus`,
                                          {timeoutMs: 180000, intervalMs: 20});
        if (status !== 'done:0') throw new Error(`${script}: ${status}\n${page.console.join('\n')}`);
        return page.evaluate('window.__voraBench');
      };
      const load = await open('idle.script');
      running.push(load.times.running);
      idle.push(load.times.done);
      const win = await open('win.script');
      const frames = win.frames.filter(([start]) => start <= win.times.done).slice(-120);
      callback.push(...frames.map(([, d]) => d));
      for (let i = 1; i < frames.length; ++i) interval.push(frames[i][0] - frames[i - 1][0]);
      await page.goto(`${server.url}generate.html`);
      await page.waitFor(`/^(done|error):/.test(window.voraStatus) && window.voraStatus`, {timeoutMs: 180000});
      const line = page.console.find((l) => /seeds\/s/.test(l));
      if (line) browserRates.push(Number(/\(([\d.]+) seeds\/s\)/.exec(line)[1]));
    } finally {
      await browser.close();
    }
  }
  await server.close();
  out.push('| page load (windowed, fresh profile) | best of ' + RUNS + ' |', '|---|---|',
           `| to voraStatus "running" | ${Math.min(...running).toFixed(0)} ms |`,
           `| to the level's first interactive frame (wait-idle done) | ${Math.min(...idle).toFixed(0)} ms |`, '');
  out.push('| 1-1 win animation, 120 frames x ' + RUNS + ' | median | 95th percentile | max |', '|---|---|---|---|',
           `| frame callback (the game's frame) | ${median(callback).toFixed(1)} ms | ` +
               `${percentile(callback, 0.95).toFixed(1)} ms | ${Math.max(...callback).toFixed(1)} ms |`,
           `| interval between frames | ${median(interval).toFixed(1)} ms | ` +
               `${percentile(interval, 0.95).toFixed(1)} ms | ${Math.max(...interval).toFixed(1)} ms |`, '');
  // The same generation program built natively.
  const native = path.join(ROOT, 'build/web/bench-native/generate');
  if (!fs.existsSync(native)) {
    fs.mkdirSync(path.dirname(native), {recursive: true});
    const sources = ['src/engine/core', 'src/puzzle', 'src/generation'].flatMap(
        (d) => fs.readdirSync(path.join(ROOT, d)).filter((f) => f.endsWith('.cpp')).map((f) => path.join(ROOT, d, f)));
    execFileSync('g++', ['-std=c++20', '-O3', '-ffp-contract=off', '-fno-fast-math', '-DNDEBUG', `-I${ROOT}/src`,
                         `-DVORA_ASSETS_DIR="${ROOT}/assets"`, ...sources, path.join(ROOT, 'cmake/web/generate_page.cpp'),
                         '-pthread', '-o', native],
                 {stdio: 'inherit'});
  }
  const nativeRates = [];
  for (let run = 0; run < RUNS; ++run) {
    const text = execFileSync(native, {encoding: 'utf8'});
    nativeRates.push(Number(/\(([\d.]+) seeds\/s\)/.exec(text)[1]));
  }
  const b = Math.max(...browserRates);
  const n = Math.max(...nativeRates);
  out.push('| generation page (840 seeds, 7 sets) | seeds/s, best of ' + RUNS + ' |', '|---|---|',
           `| headless Chromium (wasm) | ${b.toFixed(0)} |`, `| native, g++ -O3 | ${n.toFixed(0)} |`,
           `| browser / native | ${(b / n).toFixed(2)} |`);
  console.log(out.join('\n'));
  fs.rmSync(SCRATCH, {recursive: true, force: true});
}

main().catch((err) => {
  console.error(`bench/web.js: ${err.stack || err}`);
  process.exit(1);
});
