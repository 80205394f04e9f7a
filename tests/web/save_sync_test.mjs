// The page's save syncing (platform/backends/web/web_backend_pre.js) run against a stand-in for
// the browser's file system, whose syncs finish when the test says: writes are batched, two
// syncs never run at once, a write during a sync is synced after it, hiding the page flushes at
// once, and the game starts only once the folder is read back.
// Usage: node --test tests/web/save_sync_test.mjs

import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import vm from 'node:vm';

const kPreJs = readFileSync(
  join(dirname(fileURLToPath(import.meta.url)), '../../platform/backends/web/web_backend_pre.js'),
  'utf8',
);

// Loads the script into a fresh page stand-in; time moves only through `advance`.
function loadPage() {
  const page = {
    now: 0,
    timers: [],
    listeners: {},
    syncs: [],        // calls of FS.syncfs, each with its direction and completion
    dependencies: 0,
    mounted: [],
    errors: [],
    visibility: 'visible',
  };
  const addListener = (type, listener) => {
    (page.listeners[type] ??= []).push(listener);
  };
  const context = {
    Module: {},
    FS: {
      mkdir: () => {},
      mount: (type, options, folder) => page.mounted.push(folder),
      syncfs: (populate, done) => page.syncs.push({ populate, done, finished: false }),
    },
    IDBFS: {},
    addRunDependency: () => page.dependencies++,
    removeRunDependency: () => page.dependencies--,
    err: (text) => page.errors.push(text),
    setTimeout: (run, ms) => {
      page.timers.push({ at: page.now + ms, run });
      return page.timers.length;
    },
    clearTimeout: (id) => {
      if (page.timers[id - 1]) page.timers[id - 1].run = null;
    },
    addEventListener: addListener,
    removeEventListener: () => {},
    document: {
      addEventListener: addListener,
      get visibilityState() {
        return page.visibility;
      },
    },
    performance: { now: () => page.now },
    location: { reload: () => {} },
  };
  context.window = context;
  vm.runInNewContext(kPreJs, context);
  page.module = context.Module;
  page.backend = context.Module.morvaneBackend;
  page.advance = (ms) => {
    const until = page.now + ms;
    for (;;) {
      const due = page.timers.filter((t) => t.run && t.at <= until).sort((a, b) => a.at - b.at)[0];
      if (!due) break;
      page.now = due.at;
      const run = due.run;
      due.run = null;
      run();
    }
    page.now = until;
  };
  page.running = () => page.syncs.filter((s) => !s.finished);
  page.finish = (error = null) => {
    const sync = page.running()[0];
    assert.ok(sync, 'no sync to finish');
    sync.finished = true;
    sync.done(error);
  };
  page.fire = (type) => (page.listeners[type] ?? []).forEach((listener) => listener());
  return page;
}

// Runs the page's start-up: the folder mounted and read back.
function startedPage() {
  const page = loadPage();
  page.module.preRun.forEach((run) => run());
  page.finish();
  page.syncs.length = 0;
  return page;
}

test('the game waits for the save folder to be read back from IndexedDB', () => {
  const page = loadPage();
  page.module.preRun.forEach((run) => run());
  assert.deepEqual(page.mounted, [page.backend.folder]);
  assert.equal(page.syncs.length, 1);
  assert.equal(page.syncs[0].populate, true);
  assert.equal(page.dependencies, 1, 'main may not run while the folder is being read');
  page.finish();
  assert.equal(page.dependencies, 0);
  assert.equal(page.backend.saves.loaded, true);
});

test('a burst of writes becomes one sync a moment later', () => {
  const page = startedPage();
  for (let i = 0; i < 5; ++i) {
    page.backend.scheduleSync();
    page.advance(20);
  }
  assert.equal(page.syncs.length, 0, 'synced before the batch was complete');
  page.advance(1000);
  assert.equal(page.syncs.length, 1);
  assert.equal(page.syncs[0].populate, false);
  page.finish();
  page.advance(1000);
  assert.equal(page.syncs.length, 1);
  assert.equal(page.backend.saves.syncs, 1);
});

test('a write during a sync is synced after it, never alongside it', () => {
  const page = startedPage();
  page.backend.scheduleSync();
  page.advance(1000);
  assert.equal(page.running().length, 1);
  page.backend.scheduleSync();
  page.fire('pagehide');
  page.advance(1000);
  assert.equal(page.running().length, 1, 'two syncs at once');
  page.finish();
  assert.equal(page.running().length, 1, 'the write made during the sync was not synced');
  page.finish();
  page.advance(1000);
  assert.equal(page.syncs.length, 2);
});

test('hiding or leaving the page syncs at once, without waiting for the batch', () => {
  for (const leave of [
    (page) => page.fire('pagehide'),
    (page) => {
      page.visibility = 'hidden';
      page.fire('visibilitychange');
    },
  ]) {
    const page = startedPage();
    page.backend.scheduleSync();
    leave(page);
    assert.equal(page.running().length, 1);
    page.finish();
    page.advance(1000);
    assert.equal(page.syncs.length, 1, 'the batch timer synced a second time');
  }
});

test('a failed sync is logged and the next write tries again', () => {
  const page = startedPage();
  page.backend.scheduleSync();
  page.advance(1000);
  page.finish('quota exceeded');
  assert.equal(page.backend.saves.failures, 1);
  assert.match(page.errors[0], /^SAVES: \[.*\] writing to IndexedDB failed: quota exceeded$/);
  page.backend.scheduleSync();
  page.advance(1000);
  assert.equal(page.running().length, 1);
});

test('whenSynced waits for the running sync and the batch behind it', () => {
  const page = startedPage();
  let done = false;
  page.backend.scheduleSync();
  page.backend.whenSynced(() => (done = true));
  assert.equal(page.running().length, 1, 'the batch was not flushed at once');
  page.advance(100);
  assert.equal(done, false);
  page.finish();
  page.advance(100);
  assert.equal(done, true);
});
