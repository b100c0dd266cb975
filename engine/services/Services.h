// Small platform services: the app's private data folder, a wall clock that
// tests can move, and a queue that brings callbacks from other threads (SDK
// events) onto the main thread.
#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// $XDG_DATA_HOME/furrowfield, else ~/.local/share/furrowfield, else ./furrowfield-data.
std::string DefaultDataFolder();

class WallClock {
   public:
    using TimePoint = std::chrono::system_clock::time_point;
    TimePoint Now() const;
    void Advance(double seconds);  // moves the clock forward (or back, when negative)
    // Stops the clock at `at` (it still moves by Advance), so a test's "90.7 s ago"
    // stays 90.7 s however long the machine takes; Thaw lets it run again.
    void Freeze(TimePoint at);
    void Thaw();
    double Offset() const { return offsetSeconds_; }

   private:
    double offsetSeconds_ = 0.0;
    bool frozen_ = false;
    TimePoint frozenAt_{};
};

// Callbacks wait here until the main thread's next drain (in the input step of
// a frame), so one posted inside a frame never runs inside that frame. A timed
// post waits, besides, until the frame whose real time since the start has
// reached `dueTime` (the engine's unscaled time): an SDK that answers "after a
// while" answers on a frame of the game's own clock, the same in every run of a script.
class MainThreadQueue {
   public:
    void Post(std::function<void()> callback);                    // any thread
    void PostAt(double dueTime, std::function<void()> callback);  // any thread
    void Drain(double now);  // main thread, once per frame: what is due by `now`, in the order posted
    bool Empty() const;

   private:
    struct Timed {
        double dueTime;
        std::function<void()> callback;
    };
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<Timed> waiting_;
    std::vector<std::function<void()>> running_;
};

}  // namespace engine
