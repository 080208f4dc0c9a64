// The page around the game (emcc --pre-js): where the game keeps its files, when the
// page pauses it, and what a test may ask it. The game's data folder is an IndexedDB
// file system, read before main and written whenever the game has written a file.

(function () {
  'use strict';
  const dataFolder = '/data';
  const status = document.getElementById('status');
  const say = (text) => { status.textContent = text; status.hidden = !text; };

  // What the page shows of itself to tests and to the curious (tallgrass.ui() in the
  // console lists the screen as the `ui` script command does).
  const page = {
    startedAt: performance.now(),
    firstFrameAt: null,
    frameIntervals: [],
    ui: () => JSON.parse(UTF8ToString(Module['_tallgrass_ui']())),
    persisted: 0,
  };
  window['tallgrass'] = page;

  Module['arguments'] = ['--data-dir', dataFolder, '--resources', '/resources'];
  Module['canvas'] = document.getElementById('canvas');
  Module['print'] = (text) => console.log(text);
  // Standard error: the game's log by its level; anything else there is a fault.
  Module['printErr'] = (text) => {
    if (text.startsWith('[info]')) console.log(text);
    else if (text.startsWith('[warning]')) console.warn(text);
    else console.error(text);
  };
  Module['setStatus'] = (text) => { if (page.firstFrameAt === null) say(text ? 'Loading…' : ''); };
  Module['onAbort'] = (what) => say('Tallgrass stopped: ' + what);

  // One tab plays at a time: two would write one save under each other, as two runs
  // on one data folder would. The lock goes with the tab.
  function holdTheData() {
    if (!navigator.locks) return Promise.resolve();
    return new Promise((granted) => {
      const waiting = setTimeout(() => say('Tallgrass is open in another tab: close it to play here.'), 1500);
      navigator.locks.request('tallgrass-data', () => {
        clearTimeout(waiting);
        say('Loading…');
        granted();
        return new Promise(() => {});
      });
    });
  }

  let readBack = false;
  // Writes what changed in the data folder to IndexedDB. Called when the page is
  // hidden (the game has just saved) and whenever the game may have written a file.
  function persist() {
    if (!readBack) return;
    FS.syncfs(false, (error) => {
      if (error) console.error('Cannot keep the game in IndexedDB: ' + error);
      else page.persisted++;
    });
  }

  // Beside the preloaded files' own step, which is already queued.
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    FS.mkdir(dataFolder);
    FS.mount(IDBFS, {}, dataFolder);
    addRunDependency('tallgrass-data');
    holdTheData().then(() => FS.syncfs(true, (error) => {
      if (error) console.error('Cannot read the saved game from IndexedDB: ' + error);
      readBack = true;
      removeRunDependency('tallgrass-data');
    }));
  });

  function pageHidden(hidden) {
    if (!Module['calledRun']) return;
    Module['_tallgrass_page_hidden'](hidden ? 1 : 0);
    if (hidden) persist();
  }

  Module['postRun'] = Module['postRun'] || [];
  Module['postRun'].push(function () {
    requestAnimationFrame(() => {
      page.firstFrameAt = performance.now();
      say('');
      let last = page.firstFrameAt;
      const watch = (now) => {
        if (page.frameIntervals.length >= 3600) page.frameIntervals.shift();
        page.frameIntervals.push(now - last);
        last = now;
        requestAnimationFrame(watch);
      };
      requestAnimationFrame(watch);
    });
    document.addEventListener('visibilitychange', () => pageHidden(document.visibilityState === 'hidden'));
    window.addEventListener('pagehide', () => pageHidden(true));
    window.addEventListener('pageshow', (event) => { if (event.persisted) pageHidden(document.visibilityState === 'hidden'); });
    // Saves happen at the start, on every pause and when a setting changes; a second
    // is soon enough for those that do not come with a hidden page.
    setInterval(persist, 1000);
  });
})();
