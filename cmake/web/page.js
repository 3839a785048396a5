// The page's side of the game (prepended to the generated module, --pre-js).
//   ?args=<url-encoded command line>  the words of the command line (argv after the program name)
//   ?script=<path relative to the page>  fetched into the in-memory file system, adds --script FILE
//   window.voraStatus: "loading", "running", then "done:<exit code>" or "error:<text>"
//   window.voraReadFile(path): a file of the in-memory file system as base64 (screenshots)
// The game's output lines go to the browser console (and to a <pre id="output"> when the page has
// one). Saves live in a persistent folder (IndexedDB) written back after every durable write.
var Module = typeof Module != 'undefined' ? Module : {};

(function () {
  var params = new URLSearchParams(window.location.search);
  var output = document.getElementById('output');
  var setStatus = function (status) {
    window.voraStatus = status;
  };
  setStatus('loading');

  // Splits a command line into words: blanks separate, double quotes group, a backslash escapes.
  var splitWords = function (text) {
    var words = [];
    var word = null;
    var quoted = false;
    for (var i = 0; i < text.length; ++i) {
      var c = text[i];
      if (c === '\\' && i + 1 < text.length) {
        word = (word || '') + text[++i];
      } else if (c === '"') {
        quoted = !quoted;
        word = word || '';
      } else if (!quoted && /\s/.test(c)) {
        if (word !== null) words.push(word);
        word = null;
      } else {
        word = (word || '') + c;
      }
    }
    if (word !== null) words.push(word);
    return words;
  };

  Module['arguments'] = Module['arguments'] || splitWords(params.get('args') || '');
  var show = function (line) {
    if (output) output.textContent += line + '\n';
  };
  Module['print'] = function (line) {
    console.log(line);
    show(line);
  };
  Module['printErr'] = function (line) {
    console.error(line);
    show(line);
  };

  var persistentFolder = Module['voraPersistentFolder'];
  var flushing = false;
  var flushAgain = false;
  var flushWaiters = [];
  // Writes the persistent folder back to IndexedDB; calls made while one runs share one more run.
  var flush = function (done) {
    if (done) flushWaiters.push(done);
    if (!persistentFolder || typeof IDBFS == 'undefined') {
      var waiters = flushWaiters;
      flushWaiters = [];
      waiters.forEach(function (w) { w(); });
      return;
    }
    if (flushing) {
      flushAgain = true;
      return;
    }
    flushing = true;
    var waiters = flushWaiters;
    flushWaiters = [];
    FS.syncfs(false, function (err) {
      flushing = false;
      if (err) console.error('[Web] The saves could not be written to the browser storage: ' + err);
      waiters.forEach(function (w) { w(); });
      if (flushAgain || flushWaiters.length) {
        flushAgain = false;
        flush();
      }
    });
  };
  Module['voraFlush'] = function () {
    flush();
  };

  var finished = false;
  var finish = function (status) {
    if (finished) return;
    finished = true;
    flush(function () { setStatus(status); });
  };
  Module['onExit'] = function (code) {
    finish('done:' + code);
  };
  Module['onAbort'] = function (what) {
    finish('error:' + what);
  };
  window.addEventListener('error', function (e) {
    if (!finished && window.voraStatus !== 'loading') finish('error:' + e.message);
  });
  window.addEventListener('pagehide', function () { flush(); });

  window.voraReadFile = function (path) {
    var bytes = FS.readFile(path);
    var text = '';
    for (var i = 0; i < bytes.length; i += 0x8000)
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  };

  // Browsers keep sound off until the player touches the page: the first touch, click or key
  // starts (resumes) the audio that SDL opened.
  var startAudio = function () {
    var sdl = Module['SDL2'];
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'running') {
      ['pointerdown', 'touchend', 'keydown'].forEach(function (kind) {
        window.removeEventListener(kind, startAudio, true);
      });
    }
  };
  ['pointerdown', 'touchend', 'keydown'].forEach(function (kind) {
    window.addEventListener(kind, startAudio, true);
  });

  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    if (persistentFolder && typeof IDBFS != 'undefined') {
      FS.mkdirTree(persistentFolder);
      FS.mount(IDBFS, {}, persistentFolder);
      ENV['XDG_DATA_HOME'] = persistentFolder;
      addRunDependency('vora-saves');
      FS.syncfs(true, function (err) {
        if (err) console.error('[Web] The saves could not be read from the browser storage: ' + err);
        removeRunDependency('vora-saves');
      });
    }
    var script = params.get('script');
    if (script) {
      var name = '/scripts/' + (script.split('/').pop() || 'script.txt');
      addRunDependency('vora-script');
      fetch(script)
        .then(function (answer) {
          if (!answer.ok) throw new Error('HTTP ' + answer.status);
          return answer.arrayBuffer();
        })
        .then(function (data) {
          FS.mkdirTree('/scripts');
          FS.writeFile(name, new Uint8Array(data));
          Module['arguments'].push('--script', name);
          removeRunDependency('vora-script');
        })
        .catch(function (err) {
          console.error('[Web] Cannot fetch the script \'' + script + '\': ' + err.message);
          finish('error:cannot fetch the script ' + script);
        });
    }
  });
  Module['onRuntimeInitialized'] = function () {
    setStatus('running');
  };
})();
