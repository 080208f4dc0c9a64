// Headless Chromium and the page's server for the page tests: starts both, opens the
// page and drives it over the DevTools protocol (chrome-remote-interface), the way a
// player would: real mouse and touch input at the places the game's `ui` listing gives.
'use strict';

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const CDP = require('chrome-remote-interface');

const root = path.resolve(__dirname, '..', '..');
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Lines of a child's output, each handed to `onLine` until it returns true.
function watchLines(stream, onLine) {
  let buffer = '';
  stream.setEncoding('utf8');
  stream.on('data', (chunk) => {
    buffer += chunk;
    let end;
    while ((end = buffer.indexOf('\n')) >= 0) {
      const line = buffer.slice(0, end);
      buffer = buffer.slice(end + 1);
      onLine(line);
    }
  });
}

function waitForLine(child, stream, pattern, what, timeoutMs = 20000) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`${what} did not start in ${timeoutMs} ms`)), timeoutMs);
    child.once('exit', (code) => reject(new Error(`${what} ended with status ${code}`)));
    watchLines(stream, (line) => {
      const match = line.match(pattern);
      if (match) {
        clearTimeout(timer);
        resolve(match);
      }
    });
  });
}

// The page's own server on a free port of 127.0.0.1.
async function startServer(pageFolder) {
  const child = spawn('/usr/bin/python3', [path.join(root, 'tools/web/serve.py'), '--port', '0', '--quiet', pageFolder],
                      { stdio: ['ignore', 'pipe', 'inherit'] });
  const match = await waitForLine(child, child.stdout, /(http:\/\/127\.0\.0\.1:\d+\/)/, 'the page server');
  return { url: match[1], stop: () => child.kill() };
}

async function startChromium() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tallgrass-chromium-'));
  const args = [
    '--headless=new', '--remote-debugging-port=0', `--user-data-dir=${profile}`,
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run', '--no-default-browser-check',
    '--disable-extensions', '--disable-background-networking', '--disable-component-update',
    '--window-size=540,960', 'about:blank',
  ];
  // Chromium's sandbox refuses to start as root; as anyone else it stays on.
  if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
  // In a process group of its own, so its helpers (GPU, renderers, crash handler) go with it.
  const child = spawn(process.env.CHROMIUM || 'chromium', args, { stdio: ['ignore', 'ignore', 'pipe'], detached: true });
  const match = await waitForLine(child, child.stderr, /DevTools listening on ws:\/\/127\.0\.0\.1:(\d+)\//, 'Chromium');
  return {
    port: Number(match[1]),
    stop: async () => {
      const exited = new Promise((resolve) => child.once('exit', resolve));
      try {
        process.kill(-child.pid, 'SIGTERM');
      } catch (error) {
        child.kill();
      }
      await exited;
      await sleep(200);
      fs.rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
    },
  };
}

// One tab of the page: console and errors recorded, input sent as the browser's own.
class PageTab {
  constructor(client, url) {
    this.client = client;
    this.url = url;
    this.consoleErrors = [];
    this.consoleLines = [];
    const { Runtime, Log } = client;
    Runtime.consoleAPICalled(({ type, args }) => {
      const text = args.map((a) => (a.value !== undefined ? String(a.value) : a.description || '')).join(' ');
      this.consoleLines.push(`${type}: ${text}`);
      if (type === 'error' || type === 'assert') this.consoleErrors.push(text);
    });
    Runtime.exceptionThrown(({ exceptionDetails }) => {
      const e = exceptionDetails;
      this.consoleErrors.push(`exception: ${e.exception ? e.exception.description : e.text}`);
    });
    Log.entryAdded(({ entry }) => {
      if (entry.level === 'error') this.consoleErrors.push(`${entry.source}: ${entry.text} ${entry.url || ''}`.trim());
    });
  }

  static async open(chromium, url, { width = 540, height = 960, scale = 1 } = {}) {
    const target = await CDP.New({ port: chromium.port, url: 'about:blank' });
    const client = await CDP({ port: chromium.port, target });
    const tab = new PageTab(client, url);
    tab.target = target;
    await Promise.all([client.Page.enable(), client.Runtime.enable(), client.Log.enable()]);
    await client.Emulation.setDeviceMetricsOverride({ width, height, deviceScaleFactor: scale, mobile: false });
    return tab;
  }

  async close() {
    await this.client.close();
    await CDP.Close({ port: this.client.port, id: this.target.id }).catch(() => {});
  }

  // Loads (or reloads) the page and waits until the game draws.
  async load({ reload = false } = {}) {
    const loaded = this.client.Page.loadEventFired();
    if (reload) await this.client.Page.reload({ ignoreCache: true });
    else await this.client.Page.navigate({ url: this.url });
    await loaded;
    await this.waitFor('window.tallgrass && tallgrass.firstFrameAt !== null', 'the first frame');
  }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.client.Runtime.evaluate({ expression, returnByValue: true, awaitPromise: true });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception ? exceptionDetails.exception.description : exceptionDetails.text}`);
    return result.value;
  }

  async waitFor(expression, what, timeoutMs = 15000) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const value = await this.evaluate(`(() => { try { return ${expression}; } catch (e) { return false; } })()`);
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await sleep(50);
    }
  }

  // The game's `ui` listing: elements with path, window rectangle (canvas pixels), text.
  async ui() { return (await this.evaluate('tallgrass.ui()')).elements; }

  async element(tail) {
    const matches = (await this.ui()).filter((e) => e.path === tail || e.path.endsWith('/' + tail));
    return matches.length === 1 ? matches[0] : null;
  }

  async waitForElement(tail, what = tail, predicate = () => true, timeoutMs = 15000) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const found = await this.element(tail);
      if (found && predicate(found)) return found;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await sleep(50);
    }
  }

  // The centre of an element in CSS pixels: `ui` rectangles are in the canvas's pixels.
  async centre(element) {
    const box = await this.evaluate(`(() => { const c = document.getElementById('canvas'); const r = c.getBoundingClientRect();
      return { left: r.left, top: r.top, sx: r.width / c.width, sy: r.height / c.height }; })()`);
    const [x, y, w, h] = element.rect;
    return { x: box.left + (x + w / 2) * box.sx, y: box.top + (y + h / 2) * box.sy };
  }

  // An element that has come to rest (a panel's pop-up has ended) and, if it is a
  // button, is interactable: where a finger would tap it.
  async restingElement(tail) {
    let last = null;
    const end = Date.now() + 15000;
    for (;;) {
      const found = await this.element(tail);
      if (found && found.interactable !== false && last && JSON.stringify(found.rect) === JSON.stringify(last.rect)) return found;
      if (Date.now() > end) throw new Error(`timed out waiting for ${tail} to rest on screen`);
      last = found;
      await sleep(120);
    }
  }

  async click(tail) {
    const element = await this.restingElement(tail);
    const { x, y } = await this.centre(element);
    const { Input } = this.client;
    await Input.dispatchMouseEvent({ type: 'mouseMoved', x, y });
    await Input.dispatchMouseEvent({ type: 'mousePressed', x, y, button: 'left', buttons: 1, clickCount: 1 });
    await sleep(30);
    await Input.dispatchMouseEvent({ type: 'mouseReleased', x, y, button: 'left', buttons: 0, clickCount: 1 });
    await sleep(100);
  }

  async touch(tail) {
    const element = await this.restingElement(tail);
    const { x, y } = await this.centre(element);
    const { Input } = this.client;
    await Input.dispatchTouchEvent({ type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
    await sleep(30);
    await Input.dispatchTouchEvent({ type: 'touchEnd', touchPoints: [] });
    await sleep(100);
  }

  async screenshot(file) {
    const { data } = await this.client.Page.captureScreenshot({ format: 'png' });
    const bytes = Buffer.from(data, 'base64');
    if (file) fs.writeFileSync(file, bytes);
    return bytes;
  }
}

module.exports = { startServer, startChromium, PageTab, sleep, root };
