// The page around the game (emcc --pre-js): where the game keeps its files, when the
// page pauses it, and what a test may ask it. The game's data folder is an IndexedDB
// file system, read before main and written whenever the game has written a file.

(function () {
  'use strict';
  // Under node the build is a plain program (tests compare it with the native one).
  if (typeof document === 'undefined') return;
  const dataFolder = '/data';
  const status = document.getElementById('status');
  const say = (text) => { status.textContent = text; status.hidden = !text; };

  // What the page shows of itself to tests and to the curious (tallgrass.ui() in the
  // console lists the screen as the `ui` script command does).
  const page = {
    startedAt: performance.now(),
    firstFrameAt: null,
    // Milliseconds from opening the page to each step of its start.
    timings: { script: performance.now() },
    // The last minute of animation frames: the time between them and what the game's
    // frame cost, in milliseconds.
    frameIntervals: [],
    frameCosts: [],
    ui: () => JSON.parse(UTF8ToString(Module['_tallgrass_ui']())),
    persisted: 0,
  };
  window['tallgrass'] = page;

  Module['arguments'] = ['--data-dir', dataFolder, '--resources', '/resources'];
  Module['canvas'] = document.getElementById('canvas');
  Module['print'] = (text) => console.log(text);
  // Standard error: the game's log by its level; anything else there is a fault.
  let lastError = '';
  Module['printErr'] = (text) => {
    if (text.startsWith('[info]')) console.log(text);
    else if (text.startsWith('[warning]')) console.warn(text);
    else {
      console.error(text);
      lastError = text;
    }
  };
  let frameStart = 0;
  Module['preMainLoop'] = () => { frameStart = performance.now(); };
  Module['postMainLoop'] = () => {
    if (page.frameCosts.length >= 3600) page.frameCosts.shift();
    page.frameCosts.push(performance.now() - frameStart);
  };
  Module['setStatus'] = (text) => { if (page.firstFrameAt === null) say(text ? 'Loading…' : ''); };
  Module['onAbort'] = (what) => say('Tallgrass stopped: ' + what);

  // The sound's context, which SDL would make in the middle of the game's start (some
  // 40 ms): made while the page still waits for its files, SDL takes it as its own. As
  // SDL's would, it plays from the first tap, click or key.
  setTimeout(() => {
    const sdl = Module['SDL2'] = Module['SDL2'] || {};
    if (sdl.audioContext || typeof AudioContext === 'undefined') return;
    sdl.audioContext = new AudioContext();
    autoResumeAudioContext(sdl.audioContext);
    page.timings.audio = performance.now();
  }, 0);

  // One tab plays at a time: two would write one save under each other, as two runs
  // on one data folder would. The lock goes with the tab.
  function holdTheData() {
    if (!navigator.locks) return Promise.resolve();
    return new Promise((granted) => {
      const waiting = setTimeout(() => say('Tallgrass is open in another tab: close it to play here.'), 1500);
      navigator.locks.request('tallgrass-data', () => {
        clearTimeout(waiting);
        page.timings.locked = performance.now();
        say('Loading…');
        granted();
        return new Promise(() => {});
      });
    });
  }

  // What IndexedDB holds of the data folder, file by file with its time, once it has
  // been read back. FS.syncfs(false) would read that from the database first, and a
  // page that is going away never gets the answer; knowing it, the changes are written
  // in one transaction started at once, which outlives the page. One tab holds the
  // data (the lock above), so nobody else changes the database under us.
  let stored = null;
  function dataFolderNow() {
    let set = null;
    IDBFS.getLocalSet(FS.lookupPath(dataFolder).node.mount, (error, local) => {
      if (error) throw error;
      set = local;
    });
    return set;
  }

  // Writes what changed in the data folder to IndexedDB: when the page is hidden (the
  // game has just saved) and whenever the game may have written a file. IDBFS's own
  // entries, so FS.syncfs(true) reads them back; committed at once, not when the page
  // next idles, which a page being closed never does.
  function persist() {
    if (!stored) return;
    const local = dataFolderNow().entries;
    const known = stored;
    const changed = Object.keys(local).filter((p) => !known[p] || known[p].timestamp.getTime() !== local[p].timestamp.getTime());
    const gone = Object.keys(known).filter((p) => !local[p]);
    if (!changed.length && !gone.length) return;
    stored = local;
    const transaction = IDBFS.dbs[dataFolder].transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    const files = transaction.objectStore(IDBFS.DB_STORE_NAME);
    for (const p of changed.sort()) {
      IDBFS.loadLocalEntry(p, (error, entry) => {
        if (error) throw error;
        files.put(entry, p);
      });
    }
    for (const p of gone.sort().reverse()) files.delete(p);
    transaction.oncomplete = () => { page.persisted++; };
    transaction.onabort = () => {
      console.error('Cannot keep the game in IndexedDB: ' + transaction.error);
      // Ask the database what it holds, and write everything it lacks.
      stored = null;
      const before = dataFolderNow();
      FS.syncfs(false, (again) => {
        if (again) console.error('Cannot keep the game in IndexedDB: ' + again);
        else stored = before.entries;
      });
    };
    if (transaction.commit) transaction.commit();
  }

  // Beside the preloaded files' own step, which is already queued.
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    FS.mkdir(dataFolder);
    FS.mount(IDBFS, {}, dataFolder);
    addRunDependency('tallgrass-data');
    holdTheData().then(() => FS.syncfs(true, (error) => {
      if (error) console.error('Cannot read the saved game from IndexedDB: ' + error);
      else stored = dataFolderNow().entries;
      page.timings.dataRead = performance.now();
      removeRunDependency('tallgrass-data');
    }));
  });

  function pageHidden(hidden) {
    if (!Module['calledRun']) return;
    Module['_tallgrass_page_hidden'](hidden ? 1 : 0);
    if (hidden) persist();
  }

  Module['onRuntimeInitialized'] = () => { page.timings.runtime = performance.now(); };
  Module['postRun'] = Module['postRun'] || [];
  Module['postRun'].push(function () {
    page.timings.running = performance.now();
    requestAnimationFrame(() => {
      page.firstFrameAt = performance.now();
      // A game that did not start lists nothing; the player sees why.
      say(page.ui().elements.length ? '' : 'Tallgrass cannot start: ' + (lastError || 'see the console'));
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
