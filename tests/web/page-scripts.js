// Scripts the suite puts into every document of the site before its own: a clock moved ahead
// (the game reads the wall clock through Date.now), and the timing of each frame's work.
'use strict';

// Date, and so the game's clock, `hours` ahead of the machine's.
const clockAhead = (hours) => `(() => {
  const Real = Date;
  const offset = ${hours} * 3600 * 1000;
  class Ahead extends Real {
    constructor(...given) { if (given.length) super(...given); else super(Real.now() + offset); }
    static now() { return Real.now() + offset; }
  }
  globalThis.Date = Ahead;
})();`;

// Each frame callback's duration, in milliseconds, kept in window.frameWork.
const frameTiming = `(() => {
  const request = window.requestAnimationFrame.bind(window);
  const work = window.frameWork = [];
  window.requestAnimationFrame = (callback) => request((time) => {
    const start = performance.now();
    try { callback(time); } finally {
      work.push(performance.now() - start);
      if (work.length > 100000) work.splice(0, 50000);
    }
  });
})();`;

module.exports = { clockAhead, frameTiming };
