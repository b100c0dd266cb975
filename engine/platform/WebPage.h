// The page around the game when it runs in a browser: whether the page is seen,
// and the persistent storage (IndexedDB) that holds the data folder there. On
// desktops and phones nothing calls the handler and keeping is a no-op: the
// data folder is on disk already and the app's events come through SDL.
//
// The page side (engine/platform/web/page.js) loads the data folder from the
// browser's storage before the game starts and tells the engine at once when
// the page is hidden (another tab, a phone's home button) or left (a reload, a
// closed tab): a hidden page gets no more animation frames, so a pause queued
// for the next frame would never be delivered, nor its save written.
#pragma once

#include <functional>

namespace engine {

// `hidden` true: the page was hidden or is being left; false: it is seen again.
// Called inside the page's event, outside any frame.
void OnPageVisibility(std::function<void(bool hidden)> handler);

// Copies the data folder to the browser's storage if files were written since
// the last copy (the copy runs after this returns; one asked for while another
// runs follows it).
void KeepDataFolder();

}  // namespace engine
