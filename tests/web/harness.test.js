'use strict';
// The harness itself against a stand-in page with the game page's contract: the pipe driver, the
// console capture, the status polling, the picture decoding and the server's refusals.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const {after, before, describe, it} = require('node:test');

const {Browser} = require('./browser');
const {compareImages, decodePng} = require('./png');
const {startServer} = require('./serve');

const ROOT = path.resolve(__dirname, '../..');
const SCRATCH = path.join(ROOT, 'build/web/harness-scratch');

function get(url) {
  return new Promise((resolve, reject) => {
    http.get(url, (res) => {
      res.resume();
      res.on('end', () => resolve(res.statusCode));
    }).on('error', reject);
  });
}

describe('the browser test harness', () => {
  let server;
  let browser;
  let page;

  before(async () => {
    fs.rmSync(SCRATCH, {recursive: true, force: true});
    fs.mkdirSync(path.join(SCRATCH, 'scripts'), {recursive: true});
    fs.writeFileSync(path.join(SCRATCH, 'scripts', 'steps.script'), 'wait-idle\ntap-tile 1\n');
    server = await startServer({mounts: {'/': path.join(__dirname, 'fixture'), '/t/': path.join(SCRATCH, 'scripts')}});
    browser = await Browser.launch({profileDir: path.join(SCRATCH, 'profile')});
    page = await browser.newPage();
  });

  after(async () => {
    if (browser) await browser.close();
    if (server) await server.close();
    fs.rmSync(SCRATCH, {recursive: true, force: true});
  });

  it('passes arguments and a script, reads the console, the status and a file', async () => {
    const args = encodeURIComponent('--headless --size 540x960');
    await page.goto(`${server.url}contract.html?args=${args}&script=t%2Fsteps.script`);
    assert.equal(await page.waitFor(`/^done:/.test(window.voraStatus) && window.voraStatus`), 'done:0');
    assert.deepEqual(page.console,
                     ['args: ["--headless","--size","540x960"]', 'step: wait-idle', 'step: tap-tile 1']);
    const shot = decodePng(Buffer.from(await page.evaluate(`window.voraReadFile('shot.png')`), 'base64'));
    assert.deepEqual([shot.width, shot.height, ...shot.rgba], [2, 1, 255, 0, 0, 255, 0, 0, 255, 255]);
    await page.goto(`${server.url}contract.html?args=--fail`);
    assert.equal(await page.waitFor(`/^done:/.test(window.voraStatus) && window.voraStatus`), 'done:1');
  });

  it('compares pictures within a tolerance per channel and a share of pixels', () => {
    const picture = (values) => ({width: 2, height: 1, rgba: Buffer.from(values)});
    const base = picture([10, 10, 10, 255, 200, 200, 200, 255]);
    const cases = [
      {name: 'same', other: [10, 10, 10, 255, 200, 200, 200, 255], passed: true},
      {name: 'within the channel tolerance', other: [18, 2, 10, 255, 200, 200, 208, 255], passed: true},
      {name: 'one pixel past it', other: [19, 10, 10, 255, 200, 200, 200, 255], passed: false},
      {name: 'alpha counts', other: [10, 10, 10, 240, 200, 200, 200, 255], passed: false},
    ];
    for (const c of cases) {
      assert.equal(compareImages(picture(c.other), base, {channel: 8, maxDifferingShare: 0.002}).passed, c.passed, c.name);
    }
    assert.equal(compareImages(picture(cases[2].other), base, {channel: 8, maxDifferingShare: 0.5}).passed, true);
    assert.equal(compareImages({width: 1, height: 2, rgba: base.rgba}, base).passed, false, 'sizes differ');
    assert.throws(() => decodePng(Buffer.from('not a png')), /not a PNG/);
  });

  it('serves only files inside its folders, never a way out of them', async () => {
    assert.equal(await get(`${server.url}contract.html`), 200);
    assert.equal(await get(`${server.url}t/steps.script`), 200);
    for (const bad of ['..%2f..%2fpackage.json', '%2e%2e/%2e%2e/web', 't/..%2f..%2fserve.js', 'nothing.html', 't/']) {
      const status = await get(`${server.url}${bad}`);
      assert.ok(status === 403 || status === 404, `${bad} gave ${status}`);
    }
  });
});
