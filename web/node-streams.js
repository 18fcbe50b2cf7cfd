// The node driver's standard streams (linked into slime-headless.js with --pre-js): this
// emscripten takes all three for terminals, so isatty() said yes to a pipe or a file; they are
// terminals only when node says so.
Module.onRuntimeInitialized = function () {
  var tty = require('tty');
  for (var fd = 0; fd < 3; ++fd) {
    if (FS.streams[fd]) FS.streams[fd].tty = tty.isatty(fd);
  }
};
