// The page around the game's canvas (web_platform.cpp): drawing the frames, the pointer, full
// screen, the name field's typing, the player's files, and what the player must be told.
Module.zkPage = (function () {
  const canvas = document.getElementById('canvas');
  const context = canvas.getContext('2d', { alpha: false });
  const stage = document.getElementById('stage');
  const entry = document.getElementById('text-entry');
  let chosen = null;  // the file the player picked to load, once written, '' for none
  let choice = 0;     // the file picker's request: an answer to an older one is dropped
  const frames = { count: 0, first: 0, last: 0 };

  function show(id, shown) {
    document.getElementById(id).hidden = !shown;
  }

  function say(text) {
    document.getElementById('message-text').textContent = text;
    show('message', true);
  }

  let game = null;  // the game's side (page_events.cpp), once it listens

  // The game pixel under a pointer, from the browser's fractions of a CSS pixel.
  function gamePixel(event) {
    const box = canvas.getBoundingClientRect();
    const x = Math.floor(((event.clientX - box.left) * 640) / box.width);
    const y = Math.floor(((event.clientY - box.top) * 480) / box.height);
    return [Math.min(Math.max(x, 0), 639), Math.min(Math.max(y, 0), 479)];
  }

  function listenToPointers() {
    const kPhases = { pointerdown: 0, pointermove: 1, pointerup: 2, pointercancel: 3 };
    for (const kind of Object.keys(kPhases)) {
      canvas.addEventListener(kind, function (event) {
        const [x, y] = gamePixel(event);
        if (event.pointerType === 'touch') {
          game.touch(kPhases[kind], event.pointerId, x, y);
        } else if (kind === 'pointermove') {
          game.mouse(-1, x, y);
        } else if (kind === 'pointerdown' && (event.button === 0 || event.button === 2)) {
          game.mouse(event.button, x, y);
        }
        // The browser neither scrolls, nor zooms, nor takes the pointer's presses as its own.
        if (kind === 'pointerdown') event.preventDefault();
      });
    }
    // The right button is the game's, as a long press is, not the browser's menu.
    canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  }

  // The name field's typing goes through a hidden input over the field, so that phone
  // keyboards and input methods type into it. It keeps one blank, so that a phone's
  // Backspace has something to delete and says so.
  const kKeep = ' ';
  let composing = false;
  function listenToTyping() {
    entry.addEventListener('keydown', function (event) {
      const key = ['Enter', 'Escape', 'Backspace'].indexOf(event.key);
      if (key < 0 || event.isComposing || composing) return;
      game.key(key);
      event.preventDefault();
      event.stopPropagation();
    });
    entry.addEventListener('compositionstart', function () { composing = true; });
    entry.addEventListener('compositionupdate', function (event) { game.text(true, event.data || ''); });
    entry.addEventListener('compositionend', function (event) {
      composing = false;
      game.text(true, '');
      if (event.data) game.text(false, event.data);
      entry.value = kKeep;
    });
    entry.addEventListener('input', function (event) {
      if (composing || event.isComposing) return;
      if (event.inputType === 'deleteContentBackward') game.key(2);
      else if (event.data) game.text(false, event.data);
      entry.value = kKeep;
    });
  }

  // The full-screen button beside the canvas and F4 ask the browser; the game follows the
  // change, whoever made it (the browser's own Escape too).
  function fullScreenChanged() {
    if (game !== null) game.fullScreen(!!document.fullscreenElement);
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
    // The game's callbacks: mouse(button, x, y), touch(phase, finger, x, y), answer(yes) and
    // fullScreen(on).
    listen: function (callbacks) {
      game = callbacks;
      listenToPointers();
      listenToTyping();
    },
    // The field at (x, y), w x h in the game's pixels.
    startTextInput: function (x, y, w, h) {
      const box = canvas.getBoundingClientRect();
      const room = stage.getBoundingClientRect();
      entry.style.left = (box.left - room.left + (x * box.width) / 640) + 'px';
      entry.style.top = (box.top - room.top + (y * box.height) / 480) + 'px';
      entry.style.width = (w * box.width) / 640 + 'px';
      entry.style.height = (h * box.height) / 480 + 'px';
      entry.value = kKeep;
      entry.hidden = false;
      entry.focus({ preventScroll: true });
    },
    stopTextInput: function () {
      entry.blur();
      entry.hidden = true;
      composing = false;
    },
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
    ended: function () {
      show('ended', true);
    },
    // The browser's file picker; the chosen file is written where the game reads it.
    chooseFile: function () {
      chosen = null;
      const request = ++choice;
      const answer = function (path) {
        if (request === choice) chosen = path;
      };
      const input = document.createElement('input');
      input.type = 'file';
      input.accept = '.dat';
      input.addEventListener('cancel', function () { answer(''); });
      input.addEventListener('change', function () {
        const file = input.files[0];
        if (!file) {
          answer('');
          return;
        }
        file.arrayBuffer().then(function (bytes) {
          if (request !== choice) return;
          FS.mkdirTree('/tmp/import');
          const path = '/tmp/import/' + file.name.replace(/[\/\\]/g, '_');
          FS.writeFile(path, new Uint8Array(bytes));
          answer(path);
        }, function () { answer(''); });
      });
      input.click();
    },
    // The game no longer waits: a file picked after is not taken.
    cancelFileChoice: function () {
      ++choice;
      chosen = null;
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
