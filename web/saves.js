// The page's saves (linked into slime.js with --pre-js): the store's folder is kept in the
// browser's IndexedDB (IDBFS). It is read back before the game starts; whatever the game
// writes there (each flush, each backup) is written through, and a page that is hidden or left
// saves the game first.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var folder = '/saves';
  var writtenUpTo = 0;  // the newest change already written through
  var writing = false;
  var again = false;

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

  function writeThrough() {
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    writtenUpTo = newestChange(folder);
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) console.error('saves: IndexedDB cannot be written: ' + error);
      if (again) {
        again = false;
        writeThrough();
      }
    });
  }

  function leaving() {
    if (typeof Module._slime_save_now === 'function') Module._slime_save_now();
    writeThrough();
  }

  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  ENV.XDG_DATA_HOME = folder;
  addRunDependency('saves');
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

  FS.syncfs(true, function (error) {
    if (error) console.error('saves: IndexedDB cannot be read: ' + error);
    dropLoadedOnly(folder);
    writtenUpTo = newestChange(folder);
    removeRunDependency('saves');
    // The game flushes every five seconds; a look twice a second finds each flush.
    setInterval(function () {
      if (newestChange(folder) > writtenUpTo) writeThrough();
    }, 500);
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') leaving();
    });
    window.addEventListener('pagehide', leaving);
  });
});
