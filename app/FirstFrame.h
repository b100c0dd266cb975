// The start-up report (--time-start): once the first frame of a scene the
// player can act in has been shown (any scene but the loader), it prints one
// line with the moment on the wall clock, so that a caller that noted the time
// it started the process can tell how long start-up took
// (tools/startup-time.sh), how long after main began, and what the steps of
// the start took; then the game ends without saving, so that timing a start
// leaves the data folder as it was.
#pragma once

#include <chrono>

namespace engine {
class Engine;
}

namespace ff {

class FirstFrame {
   public:
    static void MainBegins();  // the first thing main does
    // A step of the start done ("content", "sounds", ...): the line says how
    // long each took, in the order they came.
    static void Done(const char* step);

    // Before each frame: whether that frame runs in a scene the player can act in.
    void BeforeFrame(const engine::Engine& engine);
    // After the frame is shown: true (after printing the line) the first time
    // such a frame has been.
    bool Shown(const engine::Engine& engine);

   private:
    bool playing_ = false;
    bool reported_ = false;
};

}  // namespace ff
