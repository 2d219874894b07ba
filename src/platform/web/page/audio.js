// The game's sound through Web Audio (web_audio.cpp): forty effects decoded once, and one
// piece of music at a time, fetched when first opened and looped without a gap.
Module.zkAudio = (function () {
  let context = null;
  const effects = [];  // decoded, by slot
  const sounding = []; // the source node playing each slot
  const fetched = new Map();  // a piece's compressed bytes, kept once fetched
  let pieces = {};     // music/pieces.json: each piece's loop length in seconds
  let music = null;    // { name, buffer, wanted, source }

  // A piece holds its loop and then its first tenth of a second again (scripts/build-web.sh),
  // so that a decoder that drops a little of the end (Firefox: some milliseconds) still holds
  // the whole loop. MP3 begins with the encoder's delay, LAME's 576 samples and the decoder's
  // 529 (at the 24 kHz music is encoded at); browsers that read the encoder's tag drop it, and
  // one that does not gives a longer buffer, whose music starts this much later.
  const kTailSeconds = 0.1;
  const kEncoderDelaySeconds = 1105 / 24000;
  function leadOf(buffer, seconds) {
    return buffer.duration - seconds - kTailSeconds > kEncoderDelaySeconds / 2 ? kEncoderDelaySeconds : 0;
  }

  function running() {
    return context !== null && context.state === 'running';
  }

  function startMusic() {
    const length = pieces[music.name] || music.buffer.duration;
    const lead = leadOf(music.buffer, length);
    const source = context.createBufferSource();
    source.buffer = music.buffer;
    source.loop = true;
    source.loopStart = lead;
    source.loopEnd = lead + length;
    source.connect(context.destination);
    source.start(0, lead);
    music.source = source;
  }

  function piece(name) {
    if (!fetched.has(name)) {
      fetched.set(name, fetch('music/' + encodeURIComponent(name) + '.mp3').then(function (response) {
        if (!response.ok) throw new Error(response.status + ' ' + response.url);
        return response.arrayBuffer();
      }));
    }
    return fetched.get(name);
  }

  return {
    start: function () {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      context = new Context();
      // Browsers start sound only after the player's first click, touch or key.
      const resume = function () {
        if (!document.hidden) context.resume();
      };
      for (const kind of ['pointerdown', 'touchend', 'keydown']) document.addEventListener(kind, resume, true);
      fetch('music/pieces.json').then(function (r) { return r.json(); }).then(function (lengths) {
        pieces = lengths;
      }, function () {});
    },
    hidden: function (hidden) {
      if (context === null) return;
      if (hidden) context.suspend();
      else if (navigator.userActivation === undefined || navigator.userActivation.hasBeenActive) context.resume();
    },
    openEffect: function (slot, bytes) {
      if (context === null) return;
      context.decodeAudioData(bytes).then(function (buffer) {
        effects[slot] = buffer;
      }, function () {});
    },
    playEffect: function (slot) {
      if (!running() || !effects[slot]) return;
      this.stopEffect(slot);
      const source = context.createBufferSource();
      source.buffer = effects[slot];
      source.connect(context.destination);
      source.onended = function () {
        if (sounding[slot] === source) sounding[slot] = null;
      };
      source.start();
      sounding[slot] = source;
    },
    stopEffect: function (slot) {
      if (sounding[slot]) sounding[slot].stop();
      sounding[slot] = null;
    },
    closeEffect: function (slot) {
      this.stopEffect(slot);
      effects[slot] = null;
    },
    openMusic: function (name) {
      this.closeMusic();
      if (context === null) return;
      const opened = { name: name, buffer: null, wanted: false, source: null };
      music = opened;
      piece(name).then(function (bytes) {
        return context.decodeAudioData(bytes.slice(0));
      }).then(function (buffer) {
        if (music !== opened) return;
        opened.buffer = buffer;
        if (opened.wanted) startMusic();
      }, function (error) {
        Module.zkPage.warn(zkPageText('音楽 ' + name + ' を読み込めませんでした。',
          'The music ' + name + ' could not be loaded.'), error);
      });
    },
    playMusic: function () {
      if (music === null) return;
      music.wanted = true;
      if (music.buffer && !music.source) startMusic();
    },
    // What the page's tests may see: the effects decoded, and the piece and how it loops.
    state: function () {
      return {
        context: context === null ? 'none' : context.state,
        effects: effects.filter(function (e) { return e; }).length,
        music: music === null ? null : music.name,
        duration: music && music.buffer ? music.buffer.duration : null,
        loop: music && music.source ? [music.source.loopStart, music.source.loopEnd] : null,
        length: music === null ? null : pieces[music.name],
      };
    },
    closeMusic: function () {
      if (music !== null && music.source) music.source.stop();
      music = null;
    },
  };
})();
