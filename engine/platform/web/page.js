// The engine's side of the page in the browser build (linked with --pre-js):
//  - the data folder (saves, preferences) lives in the browser's persistent
//    storage, IndexedDB, through Emscripten's IDBFS: it is read in before the
//    game starts, and copied back whenever the engine says files were written
//    (KeepDataFolder in engine/platform/WebPage.h), so saves survive a reload
//    in the same files as on a desktop;
//  - the page's visibility goes to the engine at once (visibilitychange,
//    pagehide): a hidden page gets no more frames, so the engine plays its
//    pause, and the save that comes with it, inside the event.
// Module.dataFolderKept counts the copies finished, for tests that reload.

var kPersistentRoot = '/persistent';

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  // The engine keeps the user's data under XDG_DATA_HOME (DefaultDataFolder).
  ENV['XDG_DATA_HOME'] = kPersistentRoot;
  FS.mkdir(kPersistentRoot);
  FS.mount(IDBFS, {}, kPersistentRoot);
  addRunDependency('persistent-data');
  FS.syncfs(true, function (error) {
    if (error) console.error('Furrowfield: the saved game could not be read from this browser (' + error + ')');
    removeRunDependency('persistent-data');
  });
});

Module.dataFolderKept = 0;
var keepRunning = false;
var keepAgain = false;
Module.keepDataFolder = function () {
  if (keepRunning) {
    keepAgain = true;  // what is written now may be past the running copy's look
    return;
  }
  keepRunning = true;
  FS.syncfs(false, function (error) {
    keepRunning = false;
    if (error) console.error('Furrowfield: the game could not be saved in this browser (' + error + ')');
    else Module.dataFolderKept++;
    if (keepAgain) {
      keepAgain = false;
      Module.keepDataFolder();
    }
  });
};

function tellVisibility(hidden) {
  if (Module['calledRun'] && Module['_engine_page_visibility']) Module['_engine_page_visibility'](hidden ? 1 : 0);
}
document.addEventListener('visibilitychange', function () {
  tellVisibility(document.visibilityState === 'hidden');
});
window.addEventListener('pagehide', function () { tellVisibility(true); });
window.addEventListener('pageshow', function (event) {
  if (event.persisted) tellVisibility(false);  // back from the browser's page cache
});
