// The page's side of the program, run inside emscripten's module before main (--pre-js):
// the game's files from the data pack, the Save folder kept in the browser's IndexedDB, and
// what the page's tests may read of the game. The page (index.html) passes in
//   zkData       a promise of the data pack's bytes (files.js: the format)
//   zkKeepSaves  true to keep the Save folder in IndexedDB; false keeps it in memory only
//                (a test's scripted game, which must never touch the player's saves)
// and page.js and audio.js add Module.zkPage and Module.zkAudio.

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // One tab plays at a time by the page's own lock (index.html); the program's lock file
  // lives in the page's memory.
  ENV.XDG_RUNTIME_DIR = '/tmp';

  addRunDependency('zk-data');
  Module.zkData.then(function (bytes) {
    Module.zkUnpack(bytes);
    removeRunDependency('zk-data');
  }, function (error) {
    Module.zkPage.failed(zkPageText('ゲームのデータを読み込めませんでした。', "The game's data could not be loaded."), error);
  });

  FS.mkdir('/Save');
  if (!Module.zkKeepSaves) return;
  FS.mount(IDBFS, {}, '/Save');
  addRunDependency('zk-saves');
  FS.syncfs(true, function (error) {
    if (error) Module.zkPage.warn(zkPageText('保存されたゲームを読み込めませんでした。', 'The saved games could not be read.'), error);
    removeRunDependency('zk-saves');
  });
  // Every save and every deleted save reaches IndexedDB at once, and again when the page
  // hides: the copy in memory is gone with the page. A save is written to a temporary file
  // and renamed over the old one (durable_file.cpp), so the renames and deletions tell.
  // Paths come as the game spells them ("//Save/Save1.dat" from the folder "/").
  const inSaves = function (path) {
    return /^\/*Save\//.test(path);
  };
  const rename = FS.rename;
  FS.rename = function (from, to) {
    rename(from, to);
    if (inSaves(to)) Module.zkSyncSaves();
  };
  const unlink = FS.unlink;
  FS.unlink = function (path) {
    unlink(path);
    if (inSaves(path) && path.indexOf('.saving-') < 0) Module.zkSyncSaves();
  };
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) Module.zkSyncSaves();
  });
});

// One sync at a time; a save made while one runs is synced right after it.
Module.zkSaves = { running: false, again: false, done: 0 };
Module.zkSyncSaves = function () {
  const saves = Module.zkSaves;
  if (!Module.zkKeepSaves) return;
  if (saves.running) {
    saves.again = true;
    return;
  }
  saves.running = true;
  FS.syncfs(false, function (error) {
    saves.running = false;
    if (error) Module.zkPage.warn(zkPageText('ゲームをブラウザに保存できませんでした。', 'The game could not be saved in the browser.'), error);
    else saves.done++;
    if (saves.again) {
      saves.again = false;
      Module.zkSyncSaves();
    }
  });
};

// Whether every save made so far has reached IndexedDB.
Module.zkSavesKept = function () {
  return !Module.zkSaves.running && !Module.zkSaves.again;
};

// What the tests may read of the last frame (page_events.cpp).
Module.zkDescribe = function () {
  return UTF8ToString(_zk_web_describe());
};
Module.zkFindButton = function (label) {
  const saved = stackSave();
  try {
    const place = stackAlloc(8);
    const found = _zk_web_find_button(allocateUTF8OnStack(label), place, place + 4);
    return found ? { x: HEAP32[place >> 2], y: HEAP32[(place >> 2) + 1] } : null;
  } finally {
    stackRestore(saved);
  }
};

// The data pack (scripts/build-web.sh, tools/webdata): the game's Scenario folder as one file,
// entries of a path's length and the path (UTF-8), then the file's length and its bytes, each
// length four bytes, little-endian; gzipped.
Module.zkUnpack = function (bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const text = new TextDecoder();
  let at = 0;
  while (at < bytes.byteLength) {
    const pathLength = view.getUint32(at, true);
    const path = '/' + text.decode(bytes.subarray(at + 4, at + 4 + pathLength));
    at += 4 + pathLength;
    const size = view.getUint32(at, true);
    FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
    FS.writeFile(path, bytes.subarray(at + 4, at + 4 + size));
    at += 4 + size;
  }
};
