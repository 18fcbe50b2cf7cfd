// Serves the built site on 127.0.0.1 at a free port with Python's http.server.
'use strict';
const { spawn } = require('child_process');
const { within } = require('./devtools');

async function serve(dir) {
  const child = spawn('/usr/bin/python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
    '--directory', dir], { stdio: ['ignore', 'pipe', 'ignore'] });
  const port = await within(10, 'site server start', new Promise((done, fail) => {
    let text = '';
    child.stdout.on('data', (chunk) => {
      text += chunk;
      const found = / port (\d+)/.exec(text);
      if (found) done(found[1]);
    });
    child.on('exit', (code) => fail(new Error(`site server ended (${code})`)));
  }));
  return {
    url: `http://127.0.0.1:${port}/`,
    stop() { if (child.exitCode === null) child.kill('SIGKILL'); },
  };
}

module.exports = { serve };
