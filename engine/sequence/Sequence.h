// Timed sequences: C++20 coroutines owned by a component.
//
//   Sequence Harvest::Gather() {
//       Navigation::instance->MoveTo(target);          // 1. walk there
//       co_await WaitUntil([] { return Navigation::instance->yeterinceYakin; });
//       co_await Over(harvestTime, [&](float, float fraction) {  // 2. fill the bar
//           bar.SetValue(fraction);
//       });
//   }
//
// A sequence runs at once up to its first wait when it is started. The waits are
// NextFrame(), WaitSeconds(s) (scaled time), WaitSecondsRealtime(s) (unscaled),
// WaitUntil(pred) and WaitWhile(pred) (checked once per frame; no wait if already
// satisfied), Over(s, step) and OverRealtime(s, step) (a step once a frame for a
// duration, see below), and co_await on another Sequence (runs it to its end first).
// A sequence stops when its component's object is destroyed or hidden, or when
// the component stops it. Coroutine frames come from a small pool, so starting
// sequences during play does not go to the general heap.
#pragma once

#include <algorithm>
#include <coroutine>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Component;
class SequenceScheduler;

// Identifies a running sequence; stays safe to use after it ends, and after its
// engine is gone (generations are never reused in the process).
struct SequenceId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool operator==(const SequenceId&) const = default;
};

enum class WaitKind : std::uint8_t { None, Frame, Seconds, SecondsRealtime, Until };

namespace detail {
// A tiny allowance on timed waits, so that 0.5 s at 60 frames per second ends
// on frame 30 and not 31 when thirty float deltas add up to a hair under 0.5.
constexpr float kTimeAllowance = 1e-5f;  // seconds
}  // namespace detail

class Sequence {
   public:
    struct promise_type {
        SequenceScheduler* scheduler = nullptr;
        std::uint32_t slot = 0;                      // the running task this frame belongs to
        std::coroutine_handle<promise_type> parent;  // the sequence that awaits this one

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        static void* operator new(std::size_t size);
        static void operator delete(void* pointer, std::size_t size);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a sequence runs it inside the awaiting one.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && { return Awaiter{handle_}; }

   private:
    Handle handle_;
};

// --- Waits -----------------------------------------------------------------

namespace detail {
void SuspendOn(Sequence::Handle h, WaitKind kind, float seconds, bool (*test)(void*), void* context);
}

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const {
        detail::SuspendOn(h, WaitKind::Frame, 0, nullptr, nullptr);
    }
    void await_resume() const noexcept {}
};

// The waits have constructors, not only members: WaitSeconds(0.5f) is then no
// aggregate initialisation with parentheses, which clang 14 (the browser build's
// compiler) does not have yet.
struct WaitSeconds {
    explicit WaitSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const {
        detail::SuspendOn(h, WaitKind::Seconds, seconds, nullptr, nullptr);
    }
    void await_resume() const noexcept {}
};

struct WaitSecondsRealtime {
    explicit WaitSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const {
        detail::SuspendOn(h, WaitKind::SecondsRealtime, seconds, nullptr, nullptr);
    }
    void await_resume() const noexcept {}
};

template <typename Predicate>
struct WaitUntil {
    explicit WaitUntil(Predicate p) : predicate(std::move(p)) {}
    Predicate predicate;
    static bool Test(void* self) { return static_cast<WaitUntil*>(self)->predicate(); }
    bool await_ready() { return predicate(); }
    void await_suspend(Sequence::Handle h) { detail::SuspendOn(h, WaitKind::Until, 0, &Test, this); }
    void await_resume() const noexcept {}
};
template <typename Predicate>
WaitUntil(Predicate) -> WaitUntil<Predicate>;

template <typename Predicate>
auto WaitWhile(Predicate predicate) {
    return WaitUntil{[predicate = std::move(predicate)]() mutable { return !predicate(); }};
}

// --- The scheduler ------------------------------------------------------------

class SequenceScheduler {
   public:
    SequenceScheduler() = default;
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    // Runs the sequence up to its first wait; an id that is already finished is fine to keep.
    SequenceId Start(Component* owner, Sequence sequence);
    void Stop(SequenceId id);
    void StopAllOf(const Component* owner);
    bool IsRunning(SequenceId id) const;
    int RunningCount() const;
    int RunningCountOf(const Component* owner) const;

    // At the start of every frame, with the frame's scaled and real durations
    // (seconds): waits begun from now on are first checked next frame.
    void BeginFrame(float deltaTime, float unscaledDeltaTime);
    // Once per frame: resumes every sequence whose wait is over. Sequences that
    // started or waited again during this call are looked at next frame.
    void Resume();
    // This frame's durations as given to BeginFrame (seconds); the clock of the timed waits.
    float DeltaTime() const { return deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Frees the frames of stopped sequences; never while one of them runs.
    void Sweep();

   private:
    friend void detail::SuspendOn(Sequence::Handle, WaitKind, float, bool (*)(void*), void*);
    friend struct Sequence::promise_type::FinalAwaiter;

    struct Task {
        Sequence::Handle root;
        Sequence::Handle resumePoint;  // innermost sequence that waits
        Component* owner = nullptr;
        std::uint32_t generation = 0;  // of the running sequence; 0 while free
        std::uint64_t order = 0;  // start order, for resuming in a stable order
        WaitKind wait = WaitKind::None;
        float remaining = 0.0f;
        bool (*test)(void*) = nullptr;
        void* context = nullptr;
        std::uint64_t waitedInPass = 0;  // the Resume pass during which it last suspended
        bool live = false;
        bool finished = false;
        bool stopped = false;
    };

    void RunTask(std::uint32_t slot);
    // Marks a task stopped, once; its owner, alive until its sequences are
    // stopped, counts it off.
    void MarkStopped(Task& task);
    bool WaitIsOver(std::uint32_t slot);
    void Release(std::uint32_t slot);

    std::vector<Task> tasks_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> order_;  // live slots in start order
    std::uint64_t nextOrder_ = 0;
    std::uint64_t pass_ = 1;
    float deltaTime_ = 0.0f, unscaledDeltaTime_ = 0.0f;  // seconds
    int running_ = 0;  // nesting depth of task resumption (and of Resume's pass)
    bool needsSweep_ = false;
};

// --- Over a duration -------------------------------------------------------------
//
//   bool filled = co_await Over(0.5f, [&](float elapsed, float fraction) {
//       bar.SetValue(fraction);
//       return target.Alive();  // false stops here; a step that returns nothing never stops
//   });
//
// Calls the step once a frame, as this loop would:
//
//   for (float elapsed = 0;;) {
//       elapsed += the frame's delta time;
//       if (!step(elapsed, fraction)) return false;  // cancelled: the sequence goes on at once
//       co_await NextFrame();
//       if (elapsed >= seconds) return true;
//   }
//
// - The frame's scaled delta time (OverRealtime: unscaled) is added before each use.
// - The first use happens in the frame the Over is awaited.
// - The last use sees elapsed >= seconds and a fraction of 1 (fraction is elapsed
//   / seconds, clamped); the sequence goes on in the next frame. Falling short
//   of the duration by no more than kTimeAllowance counts as reaching it, and
//   that use sees elapsed = seconds.
// - A duration <= 0 makes one use, with fraction 1.
// The result is true when the whole duration ran, false when the step cancelled.
// The step is kept in the sequence's (pooled) frame: nothing is allocated per frame.
namespace detail {

template <typename Step>
class OverAwaiter {
   public:
    static_assert(std::is_invocable_v<Step&, float, float>, "a step takes (float elapsed, float fraction)");

    OverAwaiter(float seconds, Step step, bool realtime)
        : step_(std::move(step)), seconds_(seconds), realtime_(realtime) {}

    bool await_ready() const noexcept { return false; }  // the first use needs the scheduler's clock
    bool await_suspend(Sequence::Handle h) {
        scheduler_ = h.promise().scheduler;
        if (!Use()) return false;  // cancelled at once: no wait at all
        SuspendOn(h, WaitKind::Until, 0, &Test, this);
        return true;
    }
    bool await_resume() const noexcept { return finished_; }

   private:
    // Once a frame from the next one on: true when the sequence goes on.
    static bool Test(void* self) {
        auto& over = *static_cast<OverAwaiter*>(self);
        return over.finished_ || !over.Use();
    }

    // One use of the step; false when it cancelled.
    bool Use() {
        if (scheduler_) elapsed_ += realtime_ ? scheduler_->UnscaledDeltaTime() : scheduler_->DeltaTime();
        bool last = seconds_ <= 0.0f || elapsed_ + kTimeAllowance >= seconds_;
        if (last) elapsed_ = std::max(elapsed_, static_cast<double>(seconds_));
        float elapsed = static_cast<float>(elapsed_);
        float fraction = last ? 1.0f : static_cast<float>(elapsed_ / seconds_);
        if constexpr (std::is_void_v<std::invoke_result_t<Step&, float, float>>) {
            step_(elapsed, fraction);
        } else {
            if (!step_(elapsed, fraction)) return false;
        }
        finished_ = last;
        return true;
    }

    Step step_;
    SequenceScheduler* scheduler_ = nullptr;
    float seconds_;  // seconds
    // Seconds, summed in double: frame times added to a float total of an
    // hour or more round off by a share of each frame, and a growth timer
    // of hours would end minutes off.
    double elapsed_ = 0.0;
    bool realtime_;
    bool finished_ = false;
};

}  // namespace detail

template <typename Step>
detail::OverAwaiter<Step> Over(float seconds, Step step) {
    return {seconds, std::move(step), false};
}

template <typename Step>
detail::OverAwaiter<Step> OverRealtime(float seconds, Step step) {
    return {seconds, std::move(step), true};
}

}  // namespace engine
