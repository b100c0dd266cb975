// Data folder, wall clock and main-thread queue.
#include "engine/services/Services.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

std::string DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/furrowfield";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/furrowfield";
    return "furrowfield-data";
}

// Saturates at what the clock can name (about the years 1678..2262), so a huge
// offset reads as the edge of time instead of overflowing into another century.
WallClock::TimePoint WallClock::Now() const {
    using Duration = TimePoint::duration;
    const TimePoint base = frozen_ ? frozenAt_ : std::chrono::system_clock::now();
    const double limit = std::chrono::duration<double>(Duration::max()).count() * 0.999;
    const double since = std::chrono::duration<double>(base.time_since_epoch()).count() + offsetSeconds_;
    const double clamped = std::clamp(since, -limit, limit);
    return TimePoint(std::chrono::duration_cast<Duration>(std::chrono::duration<double>(clamped)));
}

void WallClock::Freeze(TimePoint at) {
    frozen_ = true;
    frozenAt_ = at;
}

void WallClock::Thaw() { frozen_ = false; }

// The offset stays exact and finite (Now saturates what it reads), so a step
// back after a huge step returns to where the clock was.
void WallClock::Advance(double seconds) {
    if (std::isfinite(offsetSeconds_ + seconds)) offsetSeconds_ += seconds;
}

void MainThreadQueue::Post(std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(callback));
}

void MainThreadQueue::PostAt(double dueTime, std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    waiting_.push_back({dueTime, std::move(callback)});
}

// A timed callback that has come due joins the untimed ones of this drain;
// among themselves the timed ones keep the order they were posted in.
void MainThreadQueue::Drain(double now) {
    {
        std::lock_guard lock(mutex_);
        running_.swap(pending_);
        // In place, so a frame that only waits allocates nothing.
        std::size_t kept = 0;
        for (Timed& timed : waiting_) {
            if (timed.dueTime <= now)
                running_.push_back(std::move(timed.callback));
            else if (&waiting_[kept++] != &timed)
                waiting_[kept - 1] = std::move(timed);
        }
        waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(kept), waiting_.end());
    }
    for (auto& callback : running_) callback();
    running_.clear();
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty() && waiting_.empty();
}

}  // namespace engine
