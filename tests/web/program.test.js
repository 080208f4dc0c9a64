// The browser build's program, run by node, against the native one: the same script,
// the same simulation and the same data check print the same bytes. This is where
// the browser build's own SHA-1 (a restart reads the save back through its digest),
// its float text (every saved and printed float) and its fonts (the `ui` rectangles)
// show that they agree with the native build's OpenSSL, libstdc++ and fontconfig.
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { root } = require('./browser');

const page = process.env.TALLGRASS_WEB_PAGE || path.join(root, 'build', 'web');
const native = [process.env.TALLGRASS_NATIVE, path.join(root, 'build', 'test', 'tallgrass'),
                path.join(root, 'build', 'release', 'tallgrass')].find((p) => p && fs.existsSync(p));

const script = `frames 30
click Farm/Home/Dog
click btnPlant
frames 30
state
click Farm/Home/Dog
model hearts 12345.5
model upgrade 0 0 10
model booster use Food
seconds 3
state
away 600
state
bonus collect
restart
frames 10
state
ui
`;

function run(command, args, input, cwd) {
  const result = spawnSync(command, args, { input, cwd, encoding: 'utf8', maxBuffer: 64 << 20, timeout: 120000 });
  assert.equal(result.error, undefined, String(result.error));
  // The data folder's name differs between the runs; nothing else may.
  return { status: result.status, stdout: result.stdout, stderr: result.stderr.replace(/\/\S*tallgrass-compare-\w+/g, 'DATA') };
}

function both(args, input) {
  const dataNative = fs.mkdtempSync(path.join(os.tmpdir(), 'tallgrass-compare-'));
  // The page's files are found beside the working folder, as in the page.
  const browser = run('node', ['--no-experimental-fetch', 'index.js', ...args('/tmp/tallgrass-compare-web')], input, page);
  const mine = run(native, args(dataNative), input);
  fs.rmSync(dataNative, { recursive: true, force: true });
  return { browser, native: mine };
}

describe('the browser build under node', { skip: native ? false : 'no native program to compare with (./test builds one)' }, () => {
  it('plays a script as the native program does: state, a save read back after a restart, the ui listing', () => {
    const { browser, native: mine } = both((data) => ['script', '--clock', '2026-05-01T10:00:00', '--data-dir', data, '-'], script);
    assert.equal(browser.status, 0, browser.stderr);
    assert.equal(mine.status, 0, mine.stderr);
    assert.ok(browser.stdout.split('\n').length >= 6);
    assert.equal(browser.stdout, mine.stdout);
    assert.equal(browser.stderr, mine.stderr);
  });

  it('simulates the same players', () => {
    const { browser, native: mine } = both((data) => ['sim', '--hours', '2', '--report', '--data-dir', data]);
    assert.equal(browser.status, 0, browser.stderr);
    assert.equal(browser.stdout, mine.stdout);
  });

  it('checks the shipped data alike', () => {
    const { browser, native: mine } = both((data) => ['check-data', '--data-dir', data]);
    assert.equal(browser.status, mine.status);
    assert.equal(browser.stdout, mine.stdout);
  });
});
