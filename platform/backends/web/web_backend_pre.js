// The page side of the web backend, run before the module starts (linked with --pre-js):
// the IndexedDB-backed save folder, its batched syncs, the audio unlock, the first-frame time and
// the times the last frames were measured at.
// Everything the page may read is under Module.morvaneBackend; the C++ side calls the functions.

Module.morvaneBackend = (function () {
  // Where the persistent data folder is mounted; the C++ side reads the same name.
  var folder = '/persistent';
  // Writes come in bursts (coins bank several times a second): one sync a little later covers
  // them all.
  var batchMs = 300;
  var saves = {
    syncs: 0,        // finished syncs to IndexedDB
    failures: 0,
    running: false,  // a sync is under way; never two at once
    again: false,    // a write came during the running sync, so another follows it
    timer: 0,
    loaded: false,   // the folder was read back from IndexedDB before the game started
  };

  function sync() {
    if (saves.timer) {
      clearTimeout(saves.timer);
      saves.timer = 0;
    }
    if (saves.running) {
      saves.again = true;
      return;
    }
    saves.running = true;
    saves.again = false;
    FS.syncfs(false, function (error) {
      saves.running = false;
      if (error) {
        saves.failures++;
        err('SAVES: [' + folder + '] writing to IndexedDB failed: ' + error);
      } else {
        saves.syncs++;
      }
      if (saves.again) {
        sync();
      }
    });
  }

  function scheduleSync() {
    if (saves.running) {
      saves.again = true;
    } else if (!saves.timer) {
      saves.timer = setTimeout(sync, batchMs);
    }
  }

  // Runs `then` once every write so far is in IndexedDB (or failed to get there).
  function whenSynced(then) {
    if (!saves.running && !saves.timer && !saves.again) {
      then();
      return;
    }
    if (!saves.running) {
      sync();
    }
    setTimeout(function () { whenSynced(then); }, 20);
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    // The game reads its saves in its first frames, so they must be back before main runs.
    addRunDependency('morvane-saves');
    FS.syncfs(true, function (error) {
      if (error) {
        err('SAVES: [' + folder + '] reading from IndexedDB failed: ' + error);
      } else {
        saves.loaded = true;
      }
      removeRunDependency('morvane-saves');
    });
  });

  // A page that goes away may never come back to finish a batch: flush it now.
  addEventListener('pagehide', sync);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') {
      sync();
    }
  });

  // Browsers start audio suspended until the player acts; iOS counts only a touchend (or a
  // click) as that act. Every audio context the module makes is resumed on the first one.
  var audioContexts = [];
  var BaseAudioContext = window.AudioContext || window.webkitAudioContext;
  if (BaseAudioContext) {
    var TrackedAudioContext = function (options) {
      var context = new BaseAudioContext(options);
      audioContexts.push(context);
      return context;
    };
    TrackedAudioContext.prototype = BaseAudioContext.prototype;
    window.AudioContext = TrackedAudioContext;
    if (window.webkitAudioContext) {
      window.webkitAudioContext = TrackedAudioContext;
    }
  }
  var audio = {
    unlocked: false,
    // The state of each audio context made so far ('suspended' until the unlock, then 'running').
    states: function () {
      return audioContexts.map(function (context) { return context.state; });
    },
  };
  function unlockAudio() {
    audio.unlocked = true;
    audioContexts.forEach(function (context) {
      if (context.state !== 'running' && context.resume) {
        context.resume();
      }
    });
    removeEventListener('touchend', unlockAudio, true);
    removeEventListener('click', unlockAudio, true);
  }
  addEventListener('touchend', unlockAudio, true);
  addEventListener('click', unlockAudio, true);

  // When the first frame was drawn (ms since the page's navigation began) and how often the GL
  // resources were made again after a lost context.
  var frames = { firstFrameMs: 0, contextsRebuilt: 0 };

  // When each of the last frames read the clock (performance.now() ms), by frame number, and the
  // longest step one frame may take: what the game's clock should have added up, for a test to
  // compare with what it did.
  var kFramesKept = 1024;
  var frameClock = {
    longestStepMs: 0,
    numbers: new Float64Array(kFramesKept),
    times: new Float64Array(kFramesKept),
    count: 0,  // frames measured so far; the last kFramesKept of them are kept
  };
  function measuredFrames() {
    var kept = Math.min(frameClock.count, kFramesKept);
    var list = [];
    for (var i = frameClock.count - kept; i < frameClock.count; ++i) {
      list.push({ frame: frameClock.numbers[i % kFramesKept], ms: frameClock.times[i % kFramesKept] });
    }
    return { longestStepMs: frameClock.longestStepMs, frames: list };
  }

  return {
    folder: folder,
    saves: saves,
    audio: audio,
    frames: frames,
    scheduleSync: scheduleSync,
    whenSynced: whenSynced,
    firstFrameDrawn: function () {
      if (!frames.firstFrameMs) {
        frames.firstFrameMs = performance.now();
      }
    },
    contextRebuilt: function () {
      frames.contextsRebuilt++;
    },
    frameClock: function (longestStepMs) {
      frameClock.longestStepMs = longestStepMs;
    },
    frameMeasured: function (frame, ms) {
      frameClock.numbers[frameClock.count % kFramesKept] = frame;
      frameClock.times[frameClock.count % kFramesKept] = ms;
      frameClock.count++;
    },
    measuredFrames: measuredFrames,
    // What a lost GL context that cannot be rebuilt falls back to, saves flushed first.
    reload: function () {
      whenSynced(function () { location.reload(); });
    },
  };
})();
