// The coroutine machinery behind timed sequences: the frame pool, the awaiters
// that hand control between nested sequences, and the per-frame scheduler.
#include "engine/sequence/Sequence.h"

#include <algorithm>
#include <array>
#include <exception>
#include <new>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Slots.h"
#include "engine/scene/Component.h"

namespace engine {

// --- Frame pool ----------------------------------------------------------------
// Coroutine frames are small and short-lived; recycling them by size class keeps
// starting a sequence off the general heap once the game has warmed up.

namespace {
constexpr std::size_t kPoolGranule = 64;
constexpr std::size_t kPoolClasses = 64;  // frames up to 4 KiB are pooled

struct FramePool {
    std::array<std::vector<void*>, kPoolClasses> free;
    ~FramePool() {
        for (auto& list : free)
            for (void* p : list) ::operator delete(p);
    }
};
FramePool& Pool() {
    static FramePool pool;
    return pool;
}
std::size_t ClassOf(std::size_t size) { return (size + kPoolGranule - 1) / kPoolGranule; }
}  // namespace

void* Sequence::promise_type::operator new(std::size_t size) {
    std::size_t c = ClassOf(size);
    if (c >= kPoolClasses) return ::operator new(size);
    auto& list = Pool().free[c];
    if (!list.empty()) {
        void* p = list.back();
        list.pop_back();
        return p;
    }
    return ::operator new(c* kPoolGranule);
}

void Sequence::promise_type::operator delete(void* pointer, std::size_t size) {
    std::size_t c = ClassOf(size);
    if (c >= kPoolClasses) return ::operator delete(pointer);
    Pool().free[c].push_back(pointer);
}

void Sequence::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A sequence stopped on an exception: ") + e.what());
    } catch (...) {
        Log::Error("A sequence stopped on an unknown exception");
    }
}

// --- Sequence ------------------------------------------------------------------

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Sequence::Awaiter::await_suspend(Handle awaiting) noexcept {
    auto& promise = child.promise();
    promise.scheduler = awaiting.promise().scheduler;
    promise.slot = awaiting.promise().slot;
    promise.parent = awaiting;
    return child;
}

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
    auto& promise = self.promise();
    if (promise.parent) return promise.parent;
    if (promise.scheduler) promise.scheduler->tasks_[promise.slot].finished = true;
    return std::noop_coroutine();
}

void detail::SuspendOn(Sequence::Handle h, WaitKind kind, float seconds, bool (*test)(void*), void* context) {
    auto& promise = h.promise();
    SequenceScheduler* scheduler = promise.scheduler;
    if (!scheduler) return;
    auto& task = scheduler->tasks_[promise.slot];
    task.resumePoint = h;
    task.wait = kind;
    task.remaining = seconds;
    task.test = test;
    task.context = context;
    task.waitedInPass = scheduler->pass_;
}

// --- Scheduler -------------------------------------------------------------------

SequenceScheduler::~SequenceScheduler() {
    for (std::uint32_t slot : order_) tasks_[slot].stopped = true;
    Sweep();
}

SequenceId SequenceScheduler::Start(Component* owner, Sequence sequence) {
    Sequence::Handle root = sequence.Release();
    if (!root) return {};
    std::uint32_t slot = TakeSlot(tasks_, freeSlots_);
    Task& task = tasks_[slot];
    Occupy(task);
    task.root = root;
    task.resumePoint = root;
    task.owner = owner;
    if (owner) ++owner->liveSequences_;
    task.order = nextOrder_++;
    task.live = true;
    root.promise().scheduler = this;
    root.promise().slot = slot;
    order_.push_back(slot);
    const SequenceId id{slot, task.generation};
    RunTask(slot);  // may start other sequences and grow the table under `task`
    return id;
}

void SequenceScheduler::RunTask(std::uint32_t slot) {
    ++running_;
    tasks_[slot].wait = WaitKind::None;
    tasks_[slot].resumePoint.resume();
    --running_;
    Task& task = tasks_[slot];
    if (task.finished || task.root.done()) {
        MarkStopped(task);
        needsSweep_ = true;
    }
    if (running_ == 0 && needsSweep_) Sweep();
}

void SequenceScheduler::MarkStopped(Task& task) {
    if (task.stopped) return;
    task.stopped = true;
    if (task.owner) --task.owner->liveSequences_;
}

void SequenceScheduler::Stop(SequenceId id) {
    if (!IsRunning(id)) return;
    MarkStopped(tasks_[id.slot]);
    needsSweep_ = true;
    if (running_ == 0) Sweep();
}

// A component with no sequence running (most, as a farm's objects are hidden or
// go) is told at once, without a walk over every sequence of the world.
void SequenceScheduler::StopAllOf(const Component* owner) {
    const bool none = owner && owner->liveSequences_ == 0;
    for (std::size_t i = 0; !none && i < order_.size(); ++i) {
        Task& task = tasks_[order_[i]];
        if (task.owner == owner && !task.stopped) {
            MarkStopped(task);
            needsSweep_ = true;
        }
    }
    if (running_ == 0 && needsSweep_) Sweep();
}

bool SequenceScheduler::IsRunning(SequenceId id) const {
    if (id.generation == 0 || id.slot >= tasks_.size()) return false;
    const Task& task = tasks_[id.slot];
    return task.live && task.generation == id.generation && !task.stopped;
}

int SequenceScheduler::RunningCount() const {
    return static_cast<int>(
        std::count_if(order_.begin(), order_.end(), [&](std::uint32_t s) { return !tasks_[s].stopped; }));
}

int SequenceScheduler::RunningCountOf(const Component* owner) const {
    return static_cast<int>(std::count_if(order_.begin(), order_.end(), [&](std::uint32_t s) {
        return !tasks_[s].stopped && tasks_[s].owner == owner;
    }));
}

bool SequenceScheduler::WaitIsOver(std::uint32_t slot) {
    Task& task = tasks_[slot];
    switch (task.wait) {
        case WaitKind::None:
        case WaitKind::Frame:
            return true;
        case WaitKind::Seconds:
            task.remaining -= deltaTime_;
            return task.remaining <= detail::kTimeAllowance;
        case WaitKind::SecondsRealtime:
            task.remaining -= unscaledDeltaTime_;
            return task.remaining <= detail::kTimeAllowance;
        case WaitKind::Until: {
            // The test may run game code (an Over's step) that starts sequences,
            // so the table may grow: `task` is not used after it. It may also
            // stop sequences, this one included; that is looked at afterwards.
            bool (*test)(void*) = task.test;
            bool over = test(task.context);
            return over && !tasks_[slot].stopped;
        }
    }
    return true;
}

void SequenceScheduler::Resume() {
    // Only the tasks that exist now; any started during this pass wait for the
    // next. Frames of sequences that end or stop are freed after the pass, so
    // the list it walks stays as it is.
    ++running_;
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t slot = order_[i];
        const Task& task = tasks_[slot];
        if (task.stopped || task.waitedInPass >= pass_) continue;
        if (WaitIsOver(slot)) RunTask(slot);
    }
    --running_;
    if (needsSweep_) Sweep();
}

void SequenceScheduler::BeginFrame(float deltaTime, float unscaledDeltaTime) {
    ++pass_;
    deltaTime_ = deltaTime;
    unscaledDeltaTime_ = unscaledDeltaTime;
}

void SequenceScheduler::Release(std::uint32_t slot) {
    Task& task = tasks_[slot];
    Sequence::Handle root = task.root;
    task.root = {};
    task.live = false;
    task.generation = 0;
    freeSlots_.push_back(slot);
    if (root) root.destroy();  // destroys nested sequences with it
}

void SequenceScheduler::Sweep() {
    if (running_ > 0) return;
    needsSweep_ = false;
    // Destroying a frame can stop or start other sequences (destructors of its
    // locals); collect first, then release, and repeat until nothing is left.
    std::size_t kept = 0;
    std::vector<std::uint32_t>& order = order_;
    std::uint32_t toRelease[64];
    while (true) {
        int pending = 0;
        kept = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            std::uint32_t slot = order[i];
            if (tasks_[slot].stopped && pending < 64)
                toRelease[pending++] = slot;
            else
                order[kept++] = slot;
        }
        order.resize(kept);
        if (pending == 0) break;
        ++running_;
        for (int i = 0; i < pending; ++i) Release(toRelease[i]);
        --running_;
    }
}

}  // namespace engine
