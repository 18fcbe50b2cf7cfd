// The page's sound (linked into slime.js with --pre-js). Browsers start a page's audio only
// after the player's first gesture. SDL makes its audio context when the game opens its sound
// and hands it to autoResumeAudioContext, emscripten's helper, which this build defines
// instead: the first tap, click or key resumes the context. A touch counts as a gesture only
// once it ends, so touchend is listened for as well. window.slimeAudio.state is the context's
// state ('suspended', 'running'), undefined until SDL has made it.
var slimeAudio = (window.slimeAudio = { state: undefined });

function autoResumeAudioContext(ctx) {
  var gestures = ['pointerdown', 'mousedown', 'touchend', 'keydown'];
  function resume() {
    if (ctx.state !== 'running') ctx.resume().catch(function () {});
  }
  slimeAudio.state = ctx.state;
  ctx.onstatechange = function () {
    slimeAudio.state = ctx.state;
    if (ctx.state !== 'running') return;
    gestures.forEach(function (name) { document.removeEventListener(name, resume, true); });
  };
  gestures.forEach(function (name) { document.addEventListener(name, resume, true); });
}
