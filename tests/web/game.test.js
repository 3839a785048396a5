'use strict';
// The browser build in headless Chromium, served from 127.0.0.1: the level generation page gives the
// native golden hashes; a first session plays 1-1 to a win by touches on its tiles and the next
// tutorials by script, with its pictures compared to the native headless goldens; a reload of the
// page resumes at the saved level with the currency kept (the store persisted in IndexedDB).
// Run by `./web --test` after the build; the page's contract is README's "In the browser".
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {after, before, describe, it} = require('node:test');

const {Browser} = require('./browser');
const {compareImages, decodePng} = require('./png');
const {startServer} = require('./serve');

const ROOT = path.resolve(__dirname, '../..');
const SITE = process.env.VORA_WEB_SITE || path.join(ROOT, 'build/web/web');
const SCRATCH = path.join(ROOT, 'build/web/test-scratch');
const GOLDEN = path.join(ROOT, 'tests/app/golden');
// Text edges and the software rasteriser may differ by a shade, as between native machines.
const TOLERANCE = {channel: 8, maxDifferingShare: 0.002};
const GAME_ARGS = '--headless --no-consent --size 540x960 --log-file game.log';

// The pinned hashes of the native generation test, read from its table.
function nativeGoldenHashes() {
  const source = fs.readFileSync(path.join(ROOT, 'tests/generation/golden_levels_test.cpp'), 'utf8');
  const table = source.slice(source.indexOf('kGolden'));
  const hashes = [...table.slice(0, table.indexOf('};')).matchAll(/\{(\d+),\s*0x([0-9a-f]{16})ull\}/g)];
  return hashes.map((m) => ({set: Number(m[1]), hash: m[2]}));
}

// Lines of `text` that name `level` being loaded, in order.
function loadsIn(log) {
  return [...log.matchAll(/\[Gameplay\] Loading level (\d+-\d+)\n/g)].map((m) => m[1]);
}

describe('the game in headless Chromium', () => {
  let server;
  let browser;
  let page;

  const pageUrl = (args, script) =>
      `${server.url}vora.html?args=${encodeURIComponent(args)}` + (script ? `&script=${encodeURIComponent(script)}` : '');

  // Runs the page with `args` (and a script written to the served scratch folder) to its end.
  async function runGame(args, scriptName, lines, timeoutMs = 240000) {
    if (scriptName) fs.writeFileSync(path.join(SCRATCH, 'scripts', scriptName), lines);
    await page.goto(pageUrl(args, scriptName ? `t/${scriptName}` : null));
    const status = await page.waitFor(
        `(s => s && (s.startsWith('done:') || s.startsWith('error:')) && s)(window.voraStatus)`,
        {timeoutMs, what: 'voraStatus "done:<code>"'});
    return status;
  }

  async function readFile(name) {
    const base64 = await page.evaluate(`window.voraReadFile(${JSON.stringify(name)})`);
    assert.ok(base64, `the page's file system has no ${name}`);
    return Buffer.from(base64, 'base64');
  }

  async function expectGolden(shot) {
    const bytes = await readFile(shot);
    const actualFile = path.join(SCRATCH, shot);
    fs.writeFileSync(actualFile, bytes);
    const result = compareImages(decodePng(bytes, shot), decodePng(fs.readFileSync(path.join(GOLDEN, shot)), shot),
                                 TOLERANCE);
    assert.ok(result.passed, `${shot} differs from tests/app/golden/${shot}: ${result.message}; see ${actualFile}`);
  }

  before(async () => {
    assert.ok(fs.existsSync(path.join(SITE, 'vora.html')), `no ${SITE}/vora.html: build it with ./web`);
    fs.rmSync(SCRATCH, {recursive: true, force: true});
    fs.mkdirSync(path.join(SCRATCH, 'scripts'), {recursive: true});
    server = await startServer({mounts: {'/': SITE, '/t/': path.join(SCRATCH, 'scripts')}});
    browser = await Browser.launch({profileDir: path.join(SCRATCH, 'profile')});
    page = await browser.newPage();
  });

  after(async () => {
    if (browser) await browser.close();
    if (server) await server.close();
  });

  it('generates the native golden levels on the generation page', async () => {
    const golden = nativeGoldenHashes();
    assert.ok(golden.length >= 6, 'the native golden table was not found');
    await page.goto(`${server.url}generate.html`);
    const printed = () => page.console.join('\n').toLowerCase();
    await page.waitUntil(
        async () => golden.every(({hash}) => printed().includes(hash)) ||
            /^(done|error):/.test(await page.evaluate(`String(window.voraStatus || '')`)),
        {timeoutMs: 180000, what: 'every golden hash on the generation page'});
    const lines = page.console;
    for (const {set, hash} of golden) {
      const line = lines.find((l) => l.toLowerCase().includes(hash));
      assert.ok(line, `set ${set}: no line with the native hash 0x${hash}:\n${lines.join('\n')}`);
      assert.match(line, new RegExp(`\\b${set}\\b`), `the line with 0x${hash} does not name set ${set}`);
    }
    assert.deepEqual(page.errors, []);
  });

  it('plays 1-1 to a win by touching its tiles, the tutorials after it, and matches the native pictures',
     async () => {
       let lines = 'wait-idle\nscreenshot play_gameplay.png\n';
       // Tiles 1 to 3 of the first tutorial are straight pieces one quarter turn off.
       lines += 'tap-tile 1\ntap-tile 2\ntap-tile 3\nwait-idle\nscreenshot play_result.png\n';
       lines += 'tap-object ContinueVariant/Continue\nwait-idle\n';
       for (let level = 2; level <= 7; ++level) lines += 'solve-level\nwait-idle\ntap-object ContinueVariant/Continue\nwait-idle\n';
       // 1-8 as the native session plays it: one star first, then a restart won with both.
       lines += 'tap-tile 2\ntap-tile 3\nwait-idle\nscreenshot play_result_one_star.png\n' +
           'tap-object RestartVariant/Restart\nwait-idle\n' +
           'tap-tile 2\ntap-tile 2\ntap-tile 2\ntap-tile 4\ntap-tile 3\nwait-idle\n' +
           'tap-object ContinueVariant/Continue\nwait-idle\n' +
           'tap-object Toggle.LevelPacks\nwait-idle\nscreenshot play_pack_list.png\n' +
           'tap-pack 0\nwait-idle\nscreenshot play_level_list.png\nquit\n';
       const status = await runGame(GAME_ARGS, 'first.script', lines);
       assert.equal(status, 'done:0', `the first session ended with ${status}:\n${page.console.join('\n')}`);
       const log = (await readFile('game.log')).toString('utf8');
       assert.deepEqual(loadsIn(log).slice(0, 9), ['1-1', '1-2', '1-3', '1-4', '1-5', '1-6', '1-7', '1-8', '1-8'], log);
       for (const shot of ['play_gameplay.png', 'play_result.png', 'play_result_one_star.png', 'play_pack_list.png',
                           'play_level_list.png']) {
         await expectGolden(shot);
       }
     });

  it('resumes at the saved level with the currency kept after a reload', async () => {
    const status = await runGame(GAME_ARGS, 'second.script', 'wait-idle\nscreenshot play_resumed.png\nquit\n');
    assert.equal(status, 'done:0', `the second session ended with ${status}:\n${page.console.join('\n')}`);
    const log = (await readFile('game.log')).toString('utf8');
    assert.equal(loadsIn(log)[0], '1-9', `the reload did not resume at 1-9:\n${log}`);
    await expectGolden('play_resumed.png');
    // Two stars of 1-8, ten each, as natively.
    const prefs = await runGame('prefs get Economy.Currency', null, null, 60000);
    assert.equal(prefs, 'done:0', page.console.join('\n'));
    assert.ok(page.console.some((l) => l.trim() === '20'), `the store's currency is not 20:\n${page.console.join('\n')}`);
  });
});
