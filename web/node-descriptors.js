// The node driver's file descriptors (linked into slime-headless.js with --pre-js), where this
// emscripten's file system on node's differs from a system's:
// - it takes stdin, stdout and stderr for terminals, so isatty() said yes to a pipe or a file;
//   they are terminals only when node says so;
// - fcntl(F_DUPFD) gave exactly the descriptor asked for, even one in use: the store's lock,
//   duplicated from 0 up, took the place of stdin. It gets the lowest free one from there.
Module.onRuntimeInitialized = function () {
  var tty = require('tty');
  for (var fd = 0; fd < 3; ++fd) {
    if (FS.streams[fd]) FS.streams[fd].tty = tty.isatty(fd);
  }
  var open = FS.open;
  FS.open = function (path, flags, mode, lowestFd) {
    return open(path, flags, mode, lowestFd == null ? lowestFd : FS.nextfd(lowestFd));
  };
};
