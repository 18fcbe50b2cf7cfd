// The page's font (linked into slime.js with --pre-js): the cut of the CJK font that
// scripts/web makes, preloaded at /fonts/game.ttf, is the one the game opens.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.SLIME_FONT = '/fonts/game.ttf';
});
