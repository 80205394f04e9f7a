// The browser test of the web bundle: headless chromium (the system's, driven by
// playwright-core) loads the page as a phone would, and the test plays through real touch and
// mouse events: taps on the table raise the money, a tap on an upgrade's button buys it, a reload
// brings back the money and the upgrade level from IndexedDB, a lost WebGL context is rebuilt,
// and damaged saves are set aside. A new player plays the first level through its win screen to
// the next level's start screen.
// It only reads the game through the page's read-only hooks, window.morvane.state() and
// measuredFrames() (when the last frames read the clock); its waits on the game count the game's
// own time, which a slow machine's long frames leave behind the wall's by design. The page is
// an installable app: its manifest and icons are checked, the recording of the visit downloads,
// and a second visit with the network cut starts from the service worker's cache and plays.
// Usage: node tests/web/browser_test.mjs [SITE_FOLDER]    (default: build-web/site)

import { execFileSync, spawnSync } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

import { serve } from '../../web/serve.mjs';

const kRoot = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const kSite = resolve(process.argv[2] ?? join(kRoot, 'build-web/site'));
// A tall phone: 390 × 844 CSS pixels at three device pixels each.
const kPhone = { width: 390, height: 844, pixelRatio: 3 };

const results = [];
async function check(name, body) {
  const started = Date.now();
  try {
    const detail = await body();
    results.push({ name, ok: true });
    console.log(`ok    ${name} (${Date.now() - started} ms)${detail ? ': ' + detail : ''}`);
  } catch (error) {
    results.push({ name, ok: false });
    console.log(`FAIL  ${name}: ${error.message}`);
  }
}

function expect(condition, message) {
  if (!condition) {
    throw new Error(message);
  }
}

function findChromium() {
  if (process.env.MORVANE_CHROMIUM) {
    return process.env.MORVANE_CHROMIUM;
  }
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch {
      // not on PATH; try the next name
    }
  }
  throw new Error('no chromium on PATH (set MORVANE_CHROMIUM to its path)');
}

const state = (page) => page.evaluate(() => window.morvane.state());

// The game's clock runs on the page's frames, and a slow machine draws few of them, each stepping
// at most the longest step: what takes the game a second may take the wall many. So waits on the
// game are limited in seconds of game time; the wall's ceiling only ends the wait on a page that
// stopped drawing.
const kWallCeilingMs = 600000;

// Polls the state until the game runs and `predicate` holds, for at most `gameSeconds` of game
// time (added up across reloads) or `wallMs` of the wall's.
async function waitUntil(page, what, predicate, limits) {
  const { gameSeconds = Infinity, wallMs = kWallCeilingMs } = limits;
  const until = Date.now() + wallMs;
  let last, played = 0, previous;
  while (Date.now() < until && played <= gameSeconds) {
    last = await state(page);
    if (last.running && predicate(last)) {
      return last;
    }
    if (last.running) {
      // A reload starts the clock again from nought.
      if (previous !== undefined) {
        played += last.seconds >= previous ? last.seconds - previous : last.seconds;
      }
      previous = last.seconds;
    }
    await page.waitForTimeout(50);
  }
  throw new Error(`timed out waiting for ${what} (${played.toFixed(1)} s of game time); ` +
    `last state: ${JSON.stringify(last)}`);
}

const waitFor = (page, what, predicate, gameSeconds) =>
  waitUntil(page, what, predicate, { gameSeconds });

// The state and the frames the game measured, read in one go (no frame runs in between), with the
// test's wall clock just before the read was sent and just after it came back.
async function clockReading(page) {
  const sent = Date.now();
  const read = await page.evaluate(() => ({
    state: window.morvane.state(),
    measured: window.morvane.measuredFrames(),
  }));
  return { ...read, sent, back: Date.now() };
}

// Loading the page is the machine's work, not the game's: a wall clock limit.
const firstFrame = (page) =>
  waitUntil(page, 'the first frame', (s) => s.firstFrameMs > 0, { wallMs: 60000 });
// Until the game has stepped `count` more frames: what was sent before has been seen.
async function framesPass(page, count) {
  const now = await state(page);
  return waitUntil(page, `${count} more frames`, (later) => later.frame >= now.frame + count,
    { gameSeconds: 10 });
}
// Every write so far has reached IndexedDB.
const savesSynced = (page, after) =>
  waitFor(
    page,
    'the saves to reach IndexedDB',
    (s) => s.saves.syncs > after && !s.saves.running && !s.saves.timer && !s.saves.again,
    10,
  );

function centre(rect) {
  return { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 };
}

// The page point at the middle of a rect the game reports (canvas pixels, origin bottom-left).
async function pageCentre(page, s, rect) {
  const box = await page.locator('#canvas').boundingBox();
  const sx = box.width / s.screen.width, sy = box.height / s.screen.height;
  return {
    x: box.x + (rect.x + rect.width / 2) * sx,
    y: box.y + (s.screen.height - rect.y - rect.height / 2) * sy,
  };
}

// A finger drawn across the canvas at mid height, by raw touch events, as a swipe.
async function swipe(page, fromX, toX) {
  const box = await page.locator('#canvas').boundingBox();
  const y = box.y + box.height * 0.65; // over the room, clear of the notice and the bars
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const at = (f) => [{ x: box.x + box.width * f, y, id: 7 }];
  await touch('touchStart', at(fromX));
  for (let i = 1; i <= 8; ++i) {
    await page.waitForTimeout(16);
    await touch('touchMove', at(fromX + ((toX - fromX) * i) / 8));
  }
  await touch('touchEnd', []);
  await cdp.detach();
}

// A tap whose touch and release each reach a frame of their own, however slowly frames come (a
// slow frame takes in one press of all the taps that fell into it, as the game does).
async function tapSeen(page, point) {
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, touchPoints) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  await touch('touchStart', [{ x: point.x, y: point.y, id: 3 }]);
  await framesPass(page, 1);
  await touch('touchEnd', []);
  await framesPass(page, 1);
  await cdp.detach();
}

// A spot on the table: the middle of the canvas, well above the HUD's buttons.
async function tablePoint(page) {
  const box = await page.locator('#canvas').boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height * 0.45 };
}

async function main() {
  expect(existsSync(join(kSite, 'index.html')), `no bundle in ${kSite}: run scripts/web first`);
  const { server, port } = await serve(kSite, 0, '127.0.0.1');
  const browser = await chromium.launch({
    executablePath: findChromium(),
    args: [
      '--use-gl=angle',
      '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader',
      '--disable-background-networking',
      '--disable-component-update',
      '--no-first-run',
      '--autoplay-policy=user-gesture-required',
    ],
  });
  const context = await browser.newContext({
    viewport: { width: kPhone.width, height: kPhone.height },
    deviceScaleFactor: kPhone.pixelRatio,
    isMobile: true,
    hasTouch: true,
  });
  const page = await context.newPage();
  const pageErrors = [];
  const logs = [];
  page.on('pageerror', (error) => pageErrors.push(error.message));
  page.on('console', (message) => logs.push(message.text()));
  const url = `http://127.0.0.1:${port}/`;

  let s;
  let bought;
  await check('the page loads and draws its first frame', async () => {
    await page.goto(url);
    s = await firstFrame(page);
    return `time to first frame ${s.firstFrameMs.toFixed(0)} ms after navigation (cold)`;
  });

  await check('the loader opens the loading screen, then the game', async () => {
    const opened = Date.now();
    s = await waitFor(page, 'the game core', (now) => now.core === 'Core1' && !now.loading, 15);
    return `game core up ${((Date.now() - opened) / 1000).toFixed(1)} s after the first frame`;
  });

  await check('the canvas fills the portrait screen at the device pixel ratio', async () => {
    s = await state(page);
    const want = { width: kPhone.width * kPhone.pixelRatio, height: kPhone.height * kPhone.pixelRatio };
    expect(
      s.screen.width === want.width && s.screen.height === want.height,
      `drawing buffer ${s.screen.width}×${s.screen.height}, wanted ${want.width}×${want.height}`,
    );
    return `${s.screen.width}×${s.screen.height} pixels`;
  });

  await check('the game clock steps the wall clock\'s time between frames', async () => {
    // However few frames a slow machine draws, each steps the time measured since the one
    // before; only a frame longer than the longest step loses time, as a hidden tab would.
    const before = await clockReading(page);
    await page.waitForTimeout(2000);
    let after = await clockReading(page);
    for (const until = Date.now() + kWallCeilingMs; after.state.frame < before.state.frame + 10;) {
      expect(Date.now() < until, `only ${after.state.frame - before.state.frame} frames drawn`);
      await page.waitForTimeout(200);
      after = await clockReading(page);
    }
    const { longestStepMs, frames } = after.measured;
    expect(longestStepMs > 0, `the page gives no longest step: ${longestStepMs}`);
    const first = before.state.frame, last = after.state.frame;
    const ms = new Map(frames.map((f) => [f.frame, f.ms]));
    for (let f = first; f <= last; ++f) {
      expect(ms.has(f), `frame ${f} of ${first}..${last} has no measured time`);
    }
    // The frames read the page's clock: the state was read between the frames around it.
    for (const [read, frame] of [[before, first], [after, last]]) {
      expect(ms.get(frame) <= read.state.now && !(ms.get(frame + 1) < read.state.now),
        `read at ${read.state.now.toFixed(1)} ms, frame ${frame} measured at ${ms.get(frame)} ms ` +
        `and the next at ${ms.get(frame + 1)} ms`);
    }
    // ... and the page's clock is the wall clock: the two reads lie within the test's own.
    // (The slack is the two clocks' resolution and the wall clock's slewing.)
    const pageMs = after.state.now - before.state.now;
    const slack = 2 + pageMs / 1000;
    expect(pageMs >= after.sent - before.back - slack && pageMs <= after.back - before.sent + slack,
      `${pageMs.toFixed(0)} ms between the page's reads, ${after.sent - before.back}..` +
      `${after.back - before.sent} ms on the wall clock`);
    let stepped = 0, clamped = 0;
    for (let f = first + 1; f <= last; ++f) {
      const between = ms.get(f) - ms.get(f - 1);
      stepped += Math.min(Math.max(between, 0), longestStepMs) / 1000;
      clamped += between > longestStepMs ? 1 : 0;
    }
    const game = after.state.seconds - before.state.seconds;
    const measured = (ms.get(last) - ms.get(first)) / 1000;
    expect(Math.abs(game - stepped) < 0.005, // (the game's clock adds up in floats)
      `${game.toFixed(3)} s of game time over ${last - first} frames, which measured ` +
      `${measured.toFixed(3)} s between them: ${stepped.toFixed(3)} s once each is cut to ` +
      `${longestStepMs} ms (${clamped} were longer)`);
    return `${game.toFixed(3)} s of game time over ${last - first} frames measuring ` +
      `${measured.toFixed(3)} s (${clamped} longer than ${longestStepMs} ms, cut to it) at ` +
      `${((last - first) / measured).toFixed(1)} frames/s`;
  });

  await check('taps on the table raise the money', async () => {
    const before = (await state(page)).money;
    const point = await tablePoint(page);
    for (let i = 0; i < 40; ++i) {
      await page.touchscreen.tap(point.x, point.y);
      await page.waitForTimeout(60);
    }
    s = await waitFor(page, 'the money to rise', (now) => now.money > before, 5);
    const audio = (await state(page)).audio;
    expect(audio.unlocked, 'the first touchend did not unlock the audio');
    expect(audio.contexts.length > 0 && audio.contexts.every((c) => c === 'running'),
      `audio contexts ${JSON.stringify(audio.contexts)} after the first touchend`);
    return `money ${before} → ${s.money}`;
  });

  await check('a tap on the Speed button buys the upgrade', async () => {
    const point = await tablePoint(page);
    const from = (await state(page)).seconds;
    // Keep cutting until the button is no longer greyed out.
    while (!(s = await state(page)).buttons.Speed.interactable) {
      expect(s.seconds - from < 30, `never enough money for Speed in 30 s of play: ${JSON.stringify(s)}`);
      await page.touchscreen.tap(point.x, point.y);
      await page.waitForTimeout(60);
    }
    const level = s.upgrades.Speed;
    const tap = centre(s.buttons.Speed.page);
    await page.touchscreen.tap(tap.x, tap.y);
    s = await waitFor(page, 'the Speed level to rise', (now) => now.upgrades.Speed === level + 1, 5);
    bought = s;
    return `Speed level ${level} → ${s.upgrades.Speed}, money now ${s.money}`;
  });

  await check('a mouse click on the Income button buys it too', async () => {
    const from = (await state(page)).seconds;
    while (!(s = await state(page)).buttons.Income.interactable) {
      expect(s.seconds - from < 30, `never enough money for Income in 30 s of play: ${JSON.stringify(s)}`);
      await page.waitForTimeout(100);
    }
    const level = s.upgrades.Income;
    const click = centre(s.buttons.Income.page);
    await page.mouse.click(click.x, click.y);
    s = await waitFor(page, 'the Income level to rise', (now) => now.upgrades.Income === level + 1, 5);
    bought = s;
    return `Income level ${level} → ${s.upgrades.Income}`;
  });

  await check('a second finger is ignored while the first is down', async () => {
    const from = (await state(page)).seconds;
    while (!(s = await state(page)).buttons.Speed.interactable) {
      expect(s.seconds - from < 30, `never enough money for Speed in 30 s of play: ${JSON.stringify(s)}`);
      await page.waitForTimeout(100);
    }
    const level = s.upgrades.Speed;
    const table = await tablePoint(page);
    const button = centre(s.buttons.Speed.page);
    const first = { x: table.x, y: table.y, id: 1 };
    const second = { x: button.x, y: button.y, id: 2 };
    // Raw touch points, as a screen reports them: the list holds every finger still down.
    const cdp = await context.newCDPSession(page);
    const touch = (type, touchPoints) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    // Each change is seen by a frame of its own before the next.
    await touch('touchStart', [first]);
    await framesPass(page, 2);
    await touch('touchStart', [first, second]);
    await framesPass(page, 2);
    await touch('touchEnd', [first]);
    await framesPass(page, 2);
    await touch('touchEnd', []);
    expect((await framesPass(page, 2)).upgrades.Speed === level, 'the second finger bought Speed');
    // The button would have bought: one finger alone does.
    await page.touchscreen.tap(button.x, button.y);
    s = await waitFor(page, 'the Speed level to rise', (now) => now.upgrades.Speed === level + 1, 5);
    bought = s;
    return `Speed bought only by the lone finger: level ${level} → ${s.upgrades.Speed}`;
  });

  await check('a reload continues with the money and the upgrade levels', async () => {
    s = await savesSynced(page, 0);
    const saved = { banked: s.banked, upgrades: s.upgrades };
    expect(bought, 'nothing was bought before the reload');
    await page.reload();
    s = await firstFrame(page);
    const firstFrameMs = s.firstFrameMs;
    s = await waitFor(page, 'the game core', (now) => now.core === 'Core1' && !now.loading, 15);
    // Coins still in flight when the page went were not banked; the banked ones must all be back.
    s = await waitFor(page, 'the money to be read back', (now) => now.money !== undefined, 5);
    expect(JSON.stringify(s.upgrades) === JSON.stringify(saved.upgrades),
      `upgrades ${JSON.stringify(s.upgrades)} after the reload, ${JSON.stringify(saved.upgrades)} before`);
    expect(s.money >= saved.banked, `money ${s.money} after the reload, ${saved.banked} banked before`);
    return `money ${s.money} (banked before: ${saved.banked}), upgrades ${JSON.stringify(s.upgrades)}, ` +
      `time to first frame ${firstFrameMs.toFixed(0)} ms after navigation (cached)`;
  });

  await check('the store opens with a touch, swipes to a room, buys, closes and keeps it', async () => {
    s = await waitFor(page, 'the invitation', (now) => now.core === 'Core1' && !now.loading && now.store.opener, 15);
    let tap = await pageCentre(page, s, s.store.opener);
    await page.touchscreen.tap(tap.x, tap.y);
    s = await waitFor(page, 'the store', (now) => now.store.open && !now.loading && now.store.room !== undefined, 15);
    const first = s.store.room;
    await swipe(page, 0.75, 0.25); // to the next room, which opens on a later day
    s = await waitFor(page, 'the next room', (now) => now.store.room === first + 1, 5);
    s = await waitFor(page, 'its locked notice', (now) => /^UNLOCK AT DAY \d+$/.test(now.store.lockedText), 3);
    const locked = s.store.lockedText;
    // A room change glides for a second of the game's time.
    s = await waitFor(page, 'the glide to end', (now) => now.seconds >= s.seconds + 1.2, 5);
    await swipe(page, 0.25, 0.75);
    s = await waitFor(page, 'the first room with its buttons',
      (now) => now.store.room === first && now.store.buttons.some((b) => b.interactable && !b.full), 5);
    const offer = s.store.buttons.filter((b) => b.interactable && !b.full).sort((a, b) => a.price - b.price)[0];
    const level = s.store.levels[offer.line];
    const syncsBefore = s.saves.syncs;
    tap = await pageCentre(page, s, offer);
    await page.touchscreen.tap(tap.x, tap.y);
    s = await waitFor(page, `${offer.line} to be bought`, (now) => now.store.levels[offer.line] === level + 1, 5);
    tap = await pageCentre(page, s, s.store.back);
    await page.touchscreen.tap(tap.x, tap.y);
    s = await waitFor(page, 'the game core again', (now) => now.core === 'Core1' && !now.loading && !now.store.open, 15);
    const beside = JSON.stringify(s.store.besideTheTable);
    s = await savesSynced(page, syncsBefore);
    await page.reload();
    s = await firstFrame(page);
    s = await waitFor(page, 'the game core after the reload', (now) => now.core === 'Core1' && !now.loading, 15);
    expect(s.store.levels[offer.line] === level + 1,
      `${offer.line} at level ${s.store.levels[offer.line]} after the reload, ${level + 1} before`);
    expect(JSON.stringify(s.store.besideTheTable) === beside,
      `beside the table ${JSON.stringify(s.store.besideTheTable)} after the reload, ${beside} before`);
    return `${locked} on room ${first + 1}; bought ${offer.line} (${offer.type}, ${offer.price}); ` +
      `beside the table ${beside}`;
  });

  await check('the page is an installable portrait app with its theme colour and icons', async () => {
    const found = await page.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      const manifest = await (await fetch(link.href)).json();
      const icons = [];
      for (const icon of manifest.icons) {
        const image = new Image();
        image.src = new URL(icon.src, link.href).href;
        await image.decode();
        icons.push({ sizes: icon.sizes, purpose: icon.purpose, drawn: `${image.width}x${image.height}` });
      }
      const theme = document.querySelector('meta[name="theme-color"]').content;
      return { manifest, icons, theme };
    });
    const m = found.manifest;
    expect(m.orientation === 'portrait', `orientation ${m.orientation}`);
    expect(['standalone', 'fullscreen'].includes(m.display), `display ${m.display}`);
    expect(m.theme_color === found.theme, `manifest theme ${m.theme_color}, page ${found.theme}`);
    expect(found.icons.every((icon) => icon.sizes === icon.drawn), JSON.stringify(found.icons));
    expect(found.icons.some((icon) => icon.sizes === '512x512' && icon.purpose === 'maskable'),
      'no maskable icon');
    return `icons ${found.icons.map((icon) => icon.drawn).join(', ')}, theme ${found.theme}`;
  });

  await check('the recording of the visit downloads from the page', async () => {
    const point = await tablePoint(page);
    for (let i = 0; i < 15; ++i) {
      await tapSeen(page, point);
    }
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.evaluate(() => window.morvane.downloadRecording()),
    ]);
    const lines = readFileSync(await download.path(), 'utf8').trim().split('\n');
    const header = JSON.parse(lines[0]);
    expect(header['morvane-recording'] === 1, `header ${lines[0].slice(0, 80)}`);
    const presses = lines.filter((line) => /"pointer":\[true/.test(line)).length;
    // Each tap was down for a frame and up for the next, so none merges with another.
    expect(presses >= 15, `${presses} presses recorded after 15 taps`);
    expect(JSON.parse(lines[lines.length - 1]).end === true, 'the recording has no end');
    // The player's report plays on the desktop build, when there is one.
    const native = process.env.MORVANE_BINARY ?? join(kRoot, 'build/app/morvane');
    let replayed = 'no desktop build to replay it';
    if (existsSync(native)) {
      const folder = mkdtempSync(join(tmpdir(), 'morvane-web-replay-'));
      try {
        const run = spawnSync(native, ['--headless', '--replay', await download.path(),
          '--data-dir', join(folder, 'saves')], { encoding: 'utf8' });
        const out = run.stdout + run.stderr;
        expect(run.status === 0 && /ran \d+ frames headless/.test(out),
          `the replay ended with ${run.status}: ${out.slice(-300)}`);
      } finally {
        rmSync(folder, { recursive: true, force: true });
      }
      replayed = 'replayed headless by the desktop build';
    }
    return `${download.suggestedFilename()}: ${lines.length} lines, ${presses} presses; ${replayed}`;
  });

  await check('a second visit with the network cut still starts and plays', async () => {
    // The worker has taken the page and holds the whole bundle.
    const cached = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      for (let i = 0; i < 200 && !navigator.serviceWorker.controller; ++i) {
        await new Promise((done) => setTimeout(done, 50));
      }
      const names = await caches.keys();
      const cache = await caches.open(names.find((name) => name.startsWith('morvane-')));
      return (await cache.keys()).map((request) => new URL(request.url).pathname);
    });
    for (const file of ['/morvane.wasm', '/morvane.data', '/morvane.js', '/index.html']) {
      expect(cached.includes(file), `${file} not cached: ${cached.join(' ')}`);
    }
    await context.setOffline(true);
    try {
      await page.reload();
      s = await firstFrame(page);
      s = await waitFor(page, 'the game core', (now) => now.core === 'Core1' && !now.loading, 15);
      const before = s.money;
      const point = await tablePoint(page);
      for (let i = 0; i < 30; ++i) {
        await page.touchscreen.tap(point.x, point.y);
        await page.waitForTimeout(60);
      }
      s = await waitFor(page, 'the money to rise offline', (now) => now.money > before, 5);
      // The network is really gone: what the cache lacks cannot be had.
      const reached = await page.evaluate(() =>
        fetch('not-in-the-bundle-' + Date.now()).then(() => true, () => false));
      expect(!reached, 'a file outside the bundle was still fetched');
      return `offline: first frame after ${s.firstFrameMs.toFixed(0)} ms, money ${before} → ${s.money}`;
    } finally {
      await context.setOffline(false);
    }
  });

  await check('a lost WebGL context is rebuilt and the game draws on', async () => {
    const lose = () =>
      page.evaluate(() => {
        const gl = document.getElementById('canvas').getContext('webgl2');
        window.__loseContext = gl.getExtension('WEBGL_lose_context');
        window.__loseContext.loseContext();
      });
    await lose();
    await page.waitForTimeout(300);
    await page.evaluate(() => window.__loseContext.restoreContext());
    s = await waitFor(page, 'the context to be rebuilt', (now) => now.contextsRebuilt === 1, 5);
    const frame = s.frame;
    s = await waitFor(page, 'ten more frames', (now) => now.frame >= frame + 10, 10);
    // The drawn picture is the game again: many colours, not a cleared screen.
    const shot = (await page.screenshot({ scale: 'css' })).toString('base64');
    const colours = await page.evaluate(async (png) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + png;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const pixels = context.getImageData(0, 0, image.width, image.height).data;
      const seen = new Set();
      for (let i = 0; i < pixels.length; i += 4 * 7) {
        seen.add((pixels[i] >> 3) | ((pixels[i + 1] >> 3) << 5) | ((pixels[i + 2] >> 3) << 10));
      }
      return seen.size;
    }, shot);
    expect(colours > 50, `only ${colours} colours on the screen after the context came back`);
    return `${colours} colours drawn after the rebuild`;
  });

  await check('no script errors on the page', async () => {
    const errors = pageErrors.concat(logs.filter((line) => /error|abort/i.test(line)));
    expect(errors.length === 0, errors.join(' | '));
  });

  // The save decoder throws on a damaged record and the loader catches it: this proves the
  // bundle's exceptions reach their catch. The saves are cut short in IndexedDB from another
  // page of the site, so the game cannot sync its own copy back over them.
  await check('saves cut short are set aside and the game starts afresh', async () => {
    await page.goto(`${url}no-such-page`);
    await page.waitForTimeout(500);
    const cut = await page.evaluate(async () => {
      const done = (request) =>
        new Promise((resolve, reject) => {
          request.onsuccess = () => resolve(request.result);
          request.onerror = () => reject(request.error);
        });
      const db = await done(indexedDB.open('/persistent'));
      const store = db.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      const names = [];
      for (const key of await done(store.getAllKeys())) {
        if (String(key).endsWith('.save')) {
          const entry = await done(store.get(key));
          entry.contents = entry.contents.slice(0, Math.floor(entry.contents.length / 2));
          await done(store.put(entry, key));
          names.push(String(key));
        }
      }
      db.close();
      return names;
    });
    expect(cut.length > 0, 'no save file in IndexedDB to damage');
    logs.length = 0;
    pageErrors.length = 0;
    await page.goto(url);
    s = await firstFrame(page);
    s = await waitFor(page, 'the game core', (now) => now.core === 'Core1' && !now.loading, 15);
    const setAside = logs.filter((line) => /cannot be decoded/.test(line));
    expect(setAside.length > 0, `no save was set aside after cutting ${cut.join(', ')}`);
    const failures = pageErrors.concat(logs.filter((line) => /abort|uncaught/i.test(line)));
    expect(failures.length === 0, failures.join(' | '));
    return `${cut.length} saves cut short, ${setAside.length} set aside, the game is up again`;
  });

  // The main page has had its turn; its frames would only slow the other visits down (all pages
  // draw through the browser's one GPU process).
  await page.close();
  await check('a new bundle served replaces the cached one', async () => {
    // A copy of the site to change, served apart, in a context of its own.
    const copy = mkdtempSync(join(tmpdir(), 'morvane-site-'));
    cpSync(kSite, copy, { recursive: true });
    const apart = await serve(copy, 0, '127.0.0.1');
    const other = await browser.newContext({ viewport: { width: kPhone.width, height: kPhone.height } });
    try {
      const visit = await other.newPage();
      const cacheNames = () => visit.evaluate(() => caches.keys());
      await visit.goto(`http://127.0.0.1:${apart.port}/`);
      await firstFrame(visit);
      await visit.evaluate(() => navigator.serviceWorker.ready);
      const first = (await cacheNames()).filter((name) => name.startsWith('morvane-'));
      expect(first.length === 1, `caches ${first.join(' ')}`);
      // The next build: another page and the worker stamped with another version.
      const worker = join(copy, 'service-worker.js');
      const version = first[0].slice('morvane-'.length);
      writeFileSync(worker, readFileSync(worker, 'utf8').replace(version, version + 'next'));
      const pageFile = join(copy, 'index.html');
      writeFileSync(pageFile, readFileSync(pageFile, 'utf8')
        .replace('</head>', '<meta name="bundle" content="next">\n</head>'));
      // A start looks for a new worker; asking again makes sure the look is taken now.
      await visit.reload();
      await firstFrame(visit);
      await visit.evaluate(async () => (await navigator.serviceWorker.ready).update());
      // The new worker fetches the whole bundle while the game plays on: the machine's work.
      const asked = Date.now(), until = asked + 180000;
      let names = await cacheNames();
      while (!(names.length === 1 && names[0] === `morvane-${version}next`)) {
        expect(Date.now() < until, `caches still ${names.join(' ')} after 180 s`);
        await visit.waitForTimeout(200);
        names = await cacheNames();
      }
      await visit.reload();
      await firstFrame(visit);
      const marker = await visit.evaluate(
        () => document.querySelector('meta[name="bundle"]')?.content ?? 'none');
      expect(marker === 'next', `the page after the update is the old one (${marker})`);
      return `cache ${first[0]} replaced by ${names[0]} ${((Date.now() - asked) / 1000).toFixed(1)} s ` +
        'after the update was asked for; the next start plays the new page';
    } finally {
      await other.close();
      apart.server.close();
      rmSync(copy, { recursive: true, force: true });
    }
  });

  await check('a new player plays the first level through to the next with touches', async () => {
    // A phone of pixel ratio 1 in a context of its own (a fresh profile): swiftshader draws it
    // fast enough that the finger's taps keep the knife sped up, as on a phone.
    const phone = await browser.newContext({
      viewport: { width: kPhone.width, height: kPhone.height }, isMobile: true, hasTouch: true,
    });
    try {
      const visit = await phone.newPage();
      await visit.goto(url);
      s = await waitFor(visit, 'the first level\'s start screen',
        (now) => now.core === 'Core1' && !now.loading && now.level.state === 'start', 30);
      expect(s.level.label === 'LEVEL 1', `a new player starts on ${JSON.stringify(s.level)}`);
      const started = Date.now(), from = s.seconds;
      const table = await tablePoint(visit);
      let taps = 0, buys = 0;
      // A tap starts the level; then the finger keeps the knife fast with taps on the table and,
      // as a player would, buys the cheapest upgrade the money allows.
      while ((s = await state(visit)).level.state !== 'won') {
        // About a minute on a quiet machine, and 101 s with no taps at all (`morvane simulate
        // --taps-per-second 0`). A slow machine's long frames tap less often, and of each 250 ms
        // step its 8 fixed steps at most play 160 ms: the bound leaves room for both.
        expect(s.seconds - from < 250, `level 1 not won in 250 s of play (${taps} taps, ${buys} ` +
          `upgrades bought, ${s.seconds.toFixed(0)} s of game): ${JSON.stringify(s.level)}`);
        const affordable = Object.values(s.buttons).filter((b) => b.interactable)
          .sort((a, b) => a.cost - b.cost);
        if (s.level.state === 'playing' && affordable.length > 0) {
          const at = centre(affordable[0].page);
          await visit.touchscreen.tap(at.x, at.y);
          ++buys;
        } else {
          await visit.touchscreen.tap(table.x, table.y);
          ++taps;
        }
      }
      const wonAfter = (Date.now() - started) / 1000, wonPlayed = s.seconds - from;
      s = await waitFor(visit, 'the win screen\'s buttons',
        (now) => now.level.buttons.NoThanksButton?.interactable, 5);
      const money = s.money;
      // The stars and the reward come in.
      await waitFor(visit, 'the win screen to settle', (now) => now.seconds >= s.seconds + 1.5, 5);
      const shot = join(dirname(kSite), 'browser_test_win.png');
      await visit.screenshot({ path: shot });
      const tap = await pageCentre(visit, s, s.level.buttons.NoThanksButton);
      await visit.touchscreen.tap(tap.x, tap.y);
      const chosen = Date.now();
      s = await waitFor(visit, 'level 2\'s start screen',
        (now) => now.level.state === 'start' && now.level.label === 'LEVEL 2' && !now.loading, 20);
      expect(s.banked >= money, `banked ${s.banked} after the win screen, ${money} in hand on it`);
      return `LEVEL 1 won in ${wonAfter.toFixed(1)} s (${wonPlayed.toFixed(1)} s of play; ${taps} taps ` +
        `on the table, ${buys} upgrades bought); "no thanks" banked the reward (${s.banked} banked) and LEVEL 2's ` +
        `start screen came ${((Date.now() - chosen) / 1000).toFixed(1)} s later; the win screen: ${shot}`;
    } finally {
      await phone.close();
    }
  });

  await browser.close();
  server.close();
  const failed = results.filter((r) => !r.ok).length;
  console.log(`browser: ${results.length - failed} passed, ${failed} failed`);
  return failed === 0 ? 0 : 1;
}

main().then(
  (code) => process.exit(code),
  (error) => {
    console.error(`browser test: ${error.stack ?? error}`);
    process.exit(1);
  },
);
