// The page's saves (linked into slime.js with --pre-js): the store's folder is kept in the
// browser's IndexedDB (IDBFS). It is read back before the game starts; whatever the game
// writes there (each flush, each backup) is written through, and a page that is hidden or left
// saves the game first. One tab of the site plays at a time: the store's own lock (flock) means
// nothing in a page, so a Web Lock stands for it, taken before the store is read; a tab that
// does not get it shows the game's in-use message and never opens nor writes the store.
//
// What a page (or a test) can read: window.slimeSaves.tab is 'playing', 'in-use' or 'unlocked'
// (no Web Locks in this browser: it plays as before); .persisted is what
// navigator.storage.persist() answered (undefined until then or without it); .written counts
// the write-throughs that reached IndexedDB, .lastWritten is the Date.now() of the newest.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var folder = '/saves';
  var state = (window.slimeSaves = { tab: undefined, persisted: undefined, written: 0 });
  var writtenUpTo = 0;  // the newest change already written through
  var writing = 0;      // write-throughs in flight

  // The newest modification time under `path`, in milliseconds.
  function newestChange(path) {
    var stat = FS.stat(path);
    var newest = stat.mtime.getTime();
    if (FS.isDir(stat.mode)) {
      FS.readdir(path).forEach(function (name) {
        if (name !== '.' && name !== '..') {
          newest = Math.max(newest, newestChange(path + '/' + name));
        }
      });
    }
    return newest;
  }

  // `now` starts a write at once even while one is in flight (that one may have read the
  // folder before the newest flush); otherwise a change seen during a write waits for the
  // next look.
  function writeThrough(now) {
    if (writing > 0 && !now) return;
    writing++;
    writtenUpTo = newestChange(folder);
    FS.syncfs(false, function (error) {
      writing--;
      if (error) {
        console.error('saves: IndexedDB cannot be written: ' + error);
        writtenUpTo = 0;  // the next look tries again
        return;
      }
      state.written++;
      state.lastWritten = Date.now();
    });
  }

  // Hidden is the last a phone's browser reliably tells a page, and early enough for the
  // write to start; pagehide comes too on a desktop's close or navigation.
  function leaving() {
    if (typeof Module._slime_save_now === 'function') Module._slime_save_now();
    writeThrough(true);
  }

  // Dropped on load: SQLite's write-ahead log index (prefs.db-shm), memory it rebuilds from the
  // log, whose copy in IndexedDB holds whatever its memory map last wrote back and may hide the
  // newest flushes; and the record of which file owns the log (prefs.db-wal-owner), which names
  // the file by its inode: IndexedDB gives every file a new one each load, so the record would
  // disown the game's own log. Without it the log is replayed, as an earlier version's.
  function dropLoadedOnly(path) {
    FS.readdir(path).forEach(function (name) {
      var child = path + '/' + name;
      if (name === '.' || name === '..') return;
      if (FS.isDir(FS.stat(child).mode)) {
        dropLoadedOnly(child);
      } else if (/-shm$|-wal-owner$/.test(name)) {
        FS.unlink(child);
      }
    });
  }

  // The backup list warns of storage the browser may clear (asked once, before or after the
  // game has started).
  function askPersistence() {
    if (!navigator.storage || !navigator.storage.persist) return;
    navigator.storage.persist().then(function (granted) {
      state.persisted = granted;
      if (granted) return;
      var mark = function () { Module._slime_storage_evictable(); };
      if (runtimeInitialized) mark(); else addOnInit(mark);
    }, function (error) {
      console.error('saves: persistent storage cannot be asked for: ' + error);
    });
  }

  function openSaves() {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    ENV.XDG_DATA_HOME = folder;
    askPersistence();
    FS.syncfs(true, function (error) {
      if (error) console.error('saves: IndexedDB cannot be read: ' + error);
      dropLoadedOnly(folder);
      writtenUpTo = newestChange(folder);
      removeRunDependency('saves');
      // In the page the game flushes at every save (5 s); a look twice a second finds each flush.
      setInterval(function () {
        if (newestChange(folder) > writtenUpTo) writeThrough(false);
      }, 500);
      document.addEventListener('visibilitychange', function () {
        if (document.visibilityState === 'hidden') leaving();
      });
      window.addEventListener('pagehide', leaving);
    });
  }

  // The game's own words for a second copy on one save (the window says "window"), in its
  // dialog's colours; the game itself never starts in this tab.
  function showInUse() {
    var loading = document.getElementById('loading');
    if (loading) loading.remove();
    if (Module.canvas) Module.canvas.style.display = 'none';
    var box = document.createElement('div');
    box.id = 'in-use';
    box.textContent = '游戏已经在另一个标签页中运行。\n' +
        '同一份存档一次只能由一个游戏打开，请先关闭另一个标签页，再刷新此页面。';
    box.style.cssText = 'position:absolute;inset:0;margin:auto;width:min(80vw,480px);' +
        'height:fit-content;padding:1.5em;box-sizing:border-box;white-space:pre-line;' +
        'background:rgb(250,246,236);color:rgb(40,40,40);border-radius:12px;' +
        'font:18px/1.6 sans-serif;text-align:center;';
    document.body.appendChild(box);
  }

  addRunDependency('saves');  // the game starts once the saves are read back, or never
  if (!navigator.locks) {
    console.warn('saves: no Web Locks here; a second tab is not refused');
    state.tab = 'unlocked';
    openSaves();
    return;
  }
  // A reload's new page may ask before the old one's lock is let go, so a refusal is asked
  // again for a second before the tab counts as a second copy.
  var tries = 5;
  (function askForLock() {
    navigator.locks.request('slime-store:' + folder, { ifAvailable: true }, function (lock) {
      if (lock === null) {
        if (--tries > 0) {
          setTimeout(askForLock, 250);
        } else {
          state.tab = 'in-use';
          showInUse();
        }
        return undefined;
      }
      state.tab = 'playing';
      openSaves();
      return new Promise(function () {});  // held until the page goes
    });
  })();
});
