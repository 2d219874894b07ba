// The page around the game's canvas (web_platform.cpp): drawing the frames, full screen, the
// question the game asks, the player's files, and what the player must be told.
Module.zkPage = (function () {
  const canvas = document.getElementById('canvas');
  const context = canvas.getContext('2d', { alpha: false });
  const stage = document.getElementById('stage');
  let chosen = null;  // the file the player picked to load, once written, '' for none
  const frames = { count: 0, first: 0, last: 0 };

  function show(id, shown) {
    document.getElementById(id).hidden = !shown;
  }

  function say(text) {
    document.getElementById('message-text').textContent = text;
    show('message', true);
  }

  document.getElementById('question-yes').addEventListener('click', function () {
    show('question', false);
    if (Module.zkPage.onAnswer) Module.zkPage.onAnswer(true);
  });
  document.getElementById('question-no').addEventListener('click', function () {
    show('question', false);
    if (Module.zkPage.onAnswer) Module.zkPage.onAnswer(false);
  });

  // The full-screen button beside the canvas and F4 ask the browser; the game follows the
  // change, whoever made it (the browser's own Escape too).
  function fullScreenChanged() {
    _zk_web_full_screen_changed(document.fullscreenElement ? 1 : 0);
  }
  document.addEventListener('fullscreenchange', fullScreenChanged);

  function fullScreen(on) {
    if (!document.fullscreenEnabled) return 0;
    if (on === !!document.fullscreenElement) return 1;
    const asked = on ? stage.requestFullscreen() : document.exitFullscreen();
    asked.catch(fullScreenChanged);
    return 1;
  }

  return {
    frames: frames,
    present: function (rgba, width, height) {
      context.putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length), width, height), 0, 0);
      const now = performance.now();
      if (frames.count === 0) {
        frames.first = now;
        show('loading', false);
      }
      frames.count++;
      frames.last = now;
    },
    fullScreen: fullScreen,
    toggleFullScreen: function () {
      fullScreen(!document.fullscreenElement);
    },
    ask: function (question) {
      document.getElementById('question-text').textContent = question;
      show('question', true);
    },
    ended: function () {
      show('ended', true);
    },
    // The browser's file picker; the chosen file is written where the game reads it.
    chooseFile: function () {
      chosen = null;
      const input = document.createElement('input');
      input.type = 'file';
      input.accept = '.dat';
      input.addEventListener('cancel', function () {
        chosen = '';
      });
      input.addEventListener('change', function () {
        const file = input.files[0];
        if (!file) {
          chosen = '';
          return;
        }
        file.arrayBuffer().then(function (bytes) {
          FS.mkdirTree('/tmp/import');
          const path = '/tmp/import/' + file.name.replace(/[\/\\]/g, '_');
          FS.writeFile(path, new Uint8Array(bytes));
          chosen = path;
        }, function () {
          chosen = '';
        });
      });
      input.click();
    },
    takeChosenFile: function () {
      const taken = chosen;
      chosen = null;
      return taken;
    },
    // An exported game is downloaded under its name and not kept in the page.
    handOver: function (path, name) {
      const bytes = FS.readFile(path);
      if (path.startsWith('/tmp/')) FS.unlink(path);
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
    },
    warn: function (text, error) {
      console.warn(text, error);
      say(text);
    },
    failed: function (text, error) {
      console.error(text, error);
      show('loading', false);
      say(text);
    },
  };
})();
