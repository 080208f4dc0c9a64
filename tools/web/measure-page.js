#!/usr/bin/env node
// Measures the browser build's page in headless Chromium on this machine: the size of
// its files (as sent, gzipped), how long after the page is opened the first frame and
// the farm (the splash gone) appear, in a browser just started and in one already
// running, and how evenly its frames come while the farm runs and is tapped.
//
//   NODE_PATH=build/web-test/node_modules tools/web/measure-page.js [PAGE_FOLDER] [RUNS]
// (./test --web installs the DevTools client into build/web-test.)
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { startServer, startChromium, PageTab, sleep, root } = require(path.join(__dirname, '..', '..', 'tests', 'web', 'browser'));

const folder = path.resolve(process.argv[2] || path.join(root, 'build', 'web'));
const runs = Number(process.argv[3] || 5);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];
const mb = (bytes) => `${(bytes / 1048576).toFixed(2)} MB`;

function sizes() {
  let raw = 0, gzipped = 0;
  const rows = [];
  for (const name of ['index.html', 'index.js', 'index.wasm', 'index.data']) {
    const size = fs.statSync(path.join(folder, name)).size;
    const gz = fs.statSync(path.join(folder, name + '.gz')).size;
    raw += size;
    gzipped += gz;
    rows.push(`  ${name.padEnd(11)} ${mb(size).padStart(9)}  gzipped ${mb(gz).padStart(9)}`);
  }
  rows.push(`  ${'all'.padEnd(11)} ${mb(raw).padStart(9)}  gzipped ${mb(gzipped).padStart(9)}`);
  return rows.join('\n');
}

async function start(chromium, url) {
  const tab = await PageTab.open(chromium, url);
  const loaded = tab.client.Page.loadEventFired();
  await tab.client.Page.navigate({ url });
  await loaded;
  await tab.waitFor('window.tallgrass && tallgrass.firstFrameAt !== null', 'the first frame', 20000);
  // Milliseconds since the page was opened (performance.now starts at navigation).
  const firstFrame = await tab.evaluate('tallgrass.firstFrameAt');
  await tab.waitFor("!tallgrass.ui().elements.some((e) => e.path.startsWith('Splash/')) && tallgrass.ui().elements.some((e) => e.path === 'Farm/Home/Dog')", 'the farm', 20000);
  const farm = await tab.evaluate('performance.now()');
  return { tab, firstFrame, farm };
}

(async () => {
  console.log(`The page in ${folder}:\n${sizes()}`);
  const server = await startServer(folder);
  const cold = { firsts: [], farms: [] }, warm = { firsts: [], farms: [] };
  try {
    // Each run a browser of its own, started afresh: a new player opening the page. A
    // warm browser has drawn with WebGL before, so its GPU process, which a browser just
    // started launches for the page's first context, is already up.
    for (const into of [cold, warm]) {
      for (let i = 0; i < runs; ++i) {
        const chromium = await startChromium();
        try {
          if (into === warm) {
            const other = await PageTab.open(chromium, 'about:blank');
            await other.evaluate("!!document.createElement('canvas').getContext('webgl')");
            await other.close();
          }
          const { tab, firstFrame, farm } = await start(chromium, server.url);
          into.firsts.push(firstFrame);
          into.farms.push(farm);
          if (into === cold && i === runs - 1) await frames(tab);
          await tab.close();
        } finally {
          await chromium.stop();
        }
      }
    }
  } finally {
    server.stop();
  }
  const row = (label, values) => console.log(`${label.padEnd(44)} median ${median(values).toFixed(0)} ms (${values.map((v) => v.toFixed(0)).join(', ')})`);
  row('First frame, a browser just started:', cold.firsts);
  row('The farm, the splash gone:', cold.farms);
  row('First frame, a browser already running:', warm.firsts);
  row('The farm, the splash gone:', warm.farms);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});

// The farm running: a tap on the Dog's pen every half second for ten seconds.
async function frames(tab) {
  await tab.evaluate('tallgrass.frameIntervals.length = 0; tallgrass.frameCosts.length = 0; 1');
  const { x, y } = await tab.centre(await tab.element('Farm/Home/Dog'));
  for (let t = 0; t < 20; ++t) {
    await tab.client.Input.dispatchMouseEvent({ type: 'mousePressed', x, y, button: 'left', buttons: 1, clickCount: 1 });
    await tab.client.Input.dispatchMouseEvent({ type: 'mouseReleased', x, y, button: 'left', buttons: 0, clickCount: 1 });
    await sleep(500);
  }
  const intervals = await tab.evaluate('tallgrass.frameIntervals');
  const costs = await tab.evaluate('tallgrass.frameCosts');
  const late = intervals.filter((ms) => ms > 1.5 * median(intervals)).length;
  console.log(`Animation frames in 10 s of tapping: ${intervals.length}, median ${median(intervals).toFixed(1)} ms apart, ` +
              `95 % within ${percentile(intervals, 0.95).toFixed(1)} ms, longest ${Math.max(...intervals).toFixed(1)} ms, ${late} late`);
  console.log(`The game's work a frame: median ${median(costs).toFixed(2)} ms, 95 % within ${percentile(costs, 0.95).toFixed(2)} ms, ` +
              `longest ${Math.max(...costs).toFixed(2)} ms`);
}
