// emscripten library functions SDL's browser glue calls (emscripten's own SDL port would ask for
// them): autoResumeAudioContext starts the audio on the first touch, click or key, as browsers
// require; dynCall runs SDL's callbacks. Asked for by name in the link (vora_sdl_glue).
mergeInto(LibraryManager.library, {
  vora_sdl_glue__deps: ['$autoResumeAudioContext', '$dynCall'],
  vora_sdl_glue: function () {},
});
