// Data folder, wall clock and main-thread queue.
#include "engine/services/Services.h"

#include <cstdlib>

namespace engine {

std::string DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/furrowfield";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/furrowfield";
    return "furrowfield-data";
}

WallClock::TimePoint WallClock::Now() const {
    auto offset = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(offsetSeconds_));
    return (frozen_ ? frozenAt_ : std::chrono::system_clock::now()) + offset;
}

void WallClock::Freeze(TimePoint at) {
    frozen_ = true;
    frozenAt_ = at;
}

void WallClock::Thaw() { frozen_ = false; }

void WallClock::Advance(double seconds) { offsetSeconds_ += seconds; }

void MainThreadQueue::Post(std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(callback));
}

void MainThreadQueue::Drain() {
    {
        std::lock_guard lock(mutex_);
        running_.swap(pending_);
    }
    for (auto& callback : running_) callback();
    running_.clear();
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

}  // namespace engine
