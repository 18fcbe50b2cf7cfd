// The whole first download of the site: every file the page and its service worker fetch
// (the worker's list in sw.js, and sw.js), each gzipped at level 9.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const budgetBytes = 4 * 1000 * 1000;

function firstDownload(siteDir) {
  const worker = fs.readFileSync(path.join(siteDir, 'sw.js'), 'utf8');
  const listed = JSON.parse(/const files = (\[[^\]]*\])/.exec(worker)[1].replace(/'/g, '"'));
  const names = ['sw.js', ...listed.filter((name) => name !== './')];
  let raw = 0, gzipped = 0;
  for (const name of names) {
    const bytes = fs.readFileSync(path.join(siteDir, name));
    raw += bytes.length;
    gzipped += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  return { files: names.length, raw, gzipped };
}

module.exports = { budgetBytes, firstDownload };
