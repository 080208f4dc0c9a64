// The game's page in headless Chromium: it loads cleanly, draws the farm, plants with
// a click, keeps the farm over a reload, pays the while-away bonus for a hidden page,
// and plays with touch, on high-DPI screens and in one tab at a time.
//
//   node --test tests/web/         (./test --web builds the page and runs these)
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const CDP = require('chrome-remote-interface');
const { startServer, startChromium, PageTab, sleep, root } = require('./browser');
const { decodePng } = require('./png');

const pageFolder = process.env.TALLGRASS_WEB_PAGE || path.join(root, 'build', 'web');
const shots = process.env.TALLGRASS_WEB_SHOTS || path.join(root, 'build', 'web-test');

// "20", "1.5K": the HUD's heart counter as a number (the suffixes of FormatCurrency).
function hearts(text) {
  const match = /^(-?[\d.]+)([KMBT]?)$/.exec(text);
  assert.ok(match, `"${text}" is no heart amount`);
  return Number(match[1]) * { '': 1, K: 1e3, M: 1e6, B: 1e9, T: 1e12 }[match[2]];
}

describe('the page', { timeout: 240000 }, () => {
  let server, chromium, tab;

  before(async () => {
    server = await startServer(pageFolder);
    chromium = await startChromium();
    tab = await PageTab.open(chromium, server.url);
  });

  after(async () => {
    if (tab) await tab.close();
    if (chromium) await chromium.stop();
    if (server) server.stop();
  });

  // The farm is ready once the splash has gone and a pen can be tapped.
  async function farmReady() {
    await tab.waitForElement('Farm/Home/Dog', 'the farm');
    await tab.waitFor("!tallgrass.ui().elements.some((e) => e.path.startsWith('Splash/'))", 'the splash to go', 10000);
  }

  async function heartCount() { return hearts((await tab.waitForElement('currHeartText')).text); }

  it('loads without console errors and fills the tab with a sharp canvas', async () => {
    await tab.load();
    await farmReady();
    const canvas = await tab.evaluate(`(() => { const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
      return { w: c.width, h: c.height, cssW: r.width, cssH: r.height, innerW: innerWidth, innerH: innerHeight }; })()`);
    assert.deepEqual([canvas.cssW, canvas.cssH], [canvas.innerW, canvas.innerH]);
    assert.deepEqual([canvas.w, canvas.h], [canvas.cssW, canvas.cssH]);
    assert.deepEqual(tab.consoleErrors, []);
  });

  it('draws the farm: the screenshot is not blank', async () => {
    const shot = decodePng(await tab.screenshot(path.join(shots, 'farm.png')));
    const colours = new Set();
    for (let i = 0; i < shot.pixels.length; i += shot.channels * 7)
      colours.add(shot.pixels.readUIntBE(i, 3));
    assert.ok(colours.size > 200, `only ${colours.size} colours on screen`);
    const listed = (await tab.ui()).map((e) => e.path);
    for (const p of ['Farm/Home/Dog', 'Farm/Home/Cat', 'HUD/TopBar/Hearts/currHeartText'])
      assert.ok(listed.includes(p), `${p} is not on screen`);
  });

  it('plants the Dog with a click on its pen and on the plant button', async () => {
    assert.equal(await heartCount(), 30);
    await tab.click('Farm/Home/Dog');
    const plant = await tab.waitForElement('btnPlant');
    assert.equal(plant.interactable, true);
    await tab.click('btnPlant');
    await tab.waitForElement('Farm/Home/Dog/Animal1', 'the Dog in its pen');
    assert.ok((await heartCount()) >= 20);
    assert.ok((await heartCount()) < 30);
  });

  it('keeps the planted Dog and the hearts over a reload', async () => {
    await sleep(1500);
    const before = await heartCount();
    await tab.load({ reload: true });
    await farmReady();
    await tab.waitForElement('Farm/Home/Dog/Animal1', 'the Dog after the reload');
    const after = await heartCount();
    // The Dog kept producing for the moment the reload took, paid as a while-away bonus.
    assert.ok(after >= before && after < before + 10, `${before} hearts before the reload, ${after} after`);
    assert.deepEqual(tab.consoleErrors, []);
  });

  // Hides the page behind another tab, lets `seconds` pass on the page's clock, and
  // brings it back.
  async function away(seconds) {
    const other = await CDP.New({ port: chromium.port, url: 'about:blank' });
    await CDP.Activate({ port: chromium.port, id: other.id });
    await tab.waitFor("document.visibilityState === 'hidden'", 'the page to be hidden');
    await tab.evaluate(`(() => { window.realNow = window.realNow || Date.now.bind(Date);
      const shift = (window.clockShift || 0) + ${seconds * 1000};
      window.clockShift = shift; Date.now = () => realNow() + shift; return true; })()`);
    await CDP.Activate({ port: chromium.port, id: tab.target.id });
    await CDP.Close({ port: chromium.port, id: other.id });
    await tab.waitFor("document.visibilityState === 'visible'", 'the page to be visible');
  }

  // The plain collect button fades in a second and a half after the panel opens; the
  // panel then fades out for 0.3 s (an offer made while it fades would find it
  // closing, so the next absence starts after that).
  async function collect() {
    await sleep(1600);
    await tab.click('collectButton');
    await tab.waitFor("!tallgrass.ui().elements.some((e) => e.path.endsWith('bonusAmountText'))", 'the panel to close');
    await sleep(500);
  }

  async function bonusOnOffer() {
    return (await tab.ui()).some((e) => e.path === 'Panels/BonusPanel/BonusPanelContainer/Amount/bonusAmountText');
  }

  it('pays the while-away bonus for a hidden page: silently under 180 s, on the panel after, for 24 h at most', async () => {
    const start = await heartCount();
    await away(100);
    await sleep(800);
    assert.equal(await bonusOnOffer(), false, 'a short absence shows no panel');
    const short = (await heartCount()) - start;
    assert.ok(short >= 100, `100 s away paid ${short} hearts`);

    await away(600);
    const offer = await tab.waitForElement('bonusAmountText', 'the while-away bonus on offer');
    const tenMinutes = hearts(offer.text);
    const rate = tenMinutes / 600;
    assert.ok(rate >= 1, `10 minutes away offer ${offer.text}`);
    assert.ok(short >= 100 * rate && short < 100 * rate + 10, `100 s paid ${short}, 600 s offer ${tenMinutes}`);
    const beforeCollect = await heartCount();
    await collect();
    assert.ok((await heartCount()) >= beforeCollect + tenMinutes);

    await away(30 * 3600);
    const capped = hearts((await tab.waitForElement('bonusAmountText', 'the offer for 30 hours')).text);
    assert.equal(capped, 24 * 3600 * rate, '30 hours away pay 24');
    await collect();
    assert.deepEqual(tab.consoleErrors, []);
  });

  it('starts the sound with the first tap, the music with it', async () => {
    // A fresh tab: nothing touched yet, so the browser holds the sound back.
    await tab.close();
    tab = await PageTab.open(chromium, server.url);
    await tab.load();
    await farmReady();
    assert.equal(await tab.evaluate("Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"), 'suspended');
    await tab.click('Farm/Home/Dog');
    await tab.waitFor("Module.SDL2.audioContext.state === 'running'", 'the sound to start');
    // The music, made while nothing could be heard, plays on after the tap's own sounds.
    await sleep(1500);
    await tab.evaluate(`(() => {
      const node = Module.SDL2.audio.scriptProcessorNode, play = node.onaudioprocess;
      window.loudest = 0;
      node.onaudioprocess = (e) => {
        play(e);
        for (let c = 0; c < e.outputBuffer.numberOfChannels; ++c)
          for (const sample of e.outputBuffer.getChannelData(c)) loudest = Math.max(loudest, Math.abs(sample));
      };
      return true;
    })()`);
    await sleep(1000);
    const loudest = await tab.evaluate('loudest');
    assert.ok(loudest > 0.02, `the output's loudest sample ${loudest}`);
  });

  it('plays with touch: a tap on the planted Dog produces', async () => {
    await tab.client.Emulation.setTouchEmulationEnabled({ enabled: true, maxTouchPoints: 2 });
    await tab.load({ reload: true });
    await farmReady();
    await tab.waitForElement('Farm/Home/Dog/Animal1', 'the Dog');
    const texts = async () => (await tab.ui()).filter((e) => e.path === 'Farm/ProduceInfo/ProduceText').length;
    const before = await texts();
    await tab.touch('Farm/Home/Dog');
    await tab.waitFor("tallgrass.ui().elements.some((e) => e.path === 'Farm/ProduceInfo/ProduceText')", 'a production text');
    assert.ok((await texts()) >= before + 1);
    await tab.client.Emulation.setTouchEmulationEnabled({ enabled: false });
  });

  it('draws at the screen\'s own pixels on a high-DPI screen', async () => {
    await tab.close();
    tab = await PageTab.open(chromium, server.url, { width: 400, height: 800, scale: 2 });
    await tab.load();
    await farmReady();
    const canvas = await tab.evaluate(`(() => { const c = document.getElementById('canvas');
      return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight }; })()`);
    assert.deepEqual([canvas.w, canvas.h], [canvas.cssW * 2, canvas.cssH * 2]);
    // The listing is in the canvas's pixels: the farm spans the full 800 of them.
    const dog = await tab.element('Farm/Home/Dog');
    assert.ok(dog.rect[0] > 0 && dog.rect[0] + dog.rect[2] < 800);
    const shot = decodePng(await tab.screenshot(path.join(shots, 'farm-hidpi.png')));
    assert.deepEqual([shot.width, shot.height], [800, 1600]);
    await tab.click('Farm/Home/Cat');
    await tab.waitForElement('plantPanelTitle', 'the plant panel for the Cat');
    assert.deepEqual(tab.consoleErrors, []);
  });

  it('follows the tab when it changes size, the portrait screen between bars', async () => {
    const canvasSize = "(() => { const c = document.getElementById('canvas'); return [c.width, c.height]; })()";
    await tab.client.Emulation.setDeviceMetricsOverride({ width: 900, height: 600, deviceScaleFactor: 1, mobile: false });
    await tab.waitFor(`${canvasSize}.join() === '900,600'`, 'the canvas to take the new size');
    // 1080 x 1920 fit into 600 pixels of height: 337.5 wide, centred.
    await tab.waitFor("(() => { const bar = tallgrass.ui().elements.find((e) => e.path === 'HUD/TopBar'); return bar && Math.abs(bar.rect[0] - 281.25) < 1 && Math.abs(bar.rect[2] - 337.5) < 1; })()",
                      'the top bar in the middle of a wide tab');
    await tab.click('btnClose');
    await tab.waitFor("!tallgrass.ui().elements.some((e) => e.path.endsWith('plantPanelTitle'))", 'the plant panel to close');
  });

  it('plays in one tab at a time: a second tab waits for the first to close', async () => {
    const second = await PageTab.open(chromium, server.url);
    try {
      const loaded = second.client.Page.loadEventFired();
      await second.client.Page.navigate({ url: server.url });
      await loaded;
      await second.waitFor("document.getElementById('status').textContent.includes('another tab')", 'the second tab to wait');
      assert.equal(await second.evaluate('tallgrass.firstFrameAt'), null);
      await tab.close();
      tab = null;
      await second.waitFor('tallgrass.firstFrameAt !== null', 'the second tab to start');
      tab = second;
      await farmReady();
      await tab.waitForElement('Farm/Home/Dog/Animal1', 'the Dog in the second tab');
    } finally {
      if (tab !== second) await second.close();
    }
  });
});
