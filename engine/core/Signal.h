// Signals: a list of listeners that one part of a program calls without
// knowing who listens. A lower layer emits ("the farmer died"); the layers
// above connect to it, so calls that would go upward become events instead.
//
//   WorldEvents::farmerDied.Connect(this, [this] { StartEating(); });
//   ...
//   WorldEvents::farmerDied.Disconnect(this);  // in OnDestroy
//
// Listeners may connect or disconnect (themselves or others) while the signal
// is being emitted: a listener disconnected during an emit is not called after
// that, and one connected during an emit is first called by the next emit.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class Signal {
   public:
    using Listener = std::function<void(Args...)>;

    // `owner` names the listener for Disconnect: usually the listening object.
    // While an emit runs the new listener waits aside, so the list being walked never moves.
    void Connect(const void* owner, Listener listener) {
        (emitting_ == 0 ? listeners_ : pending_).push_back({owner, std::move(listener)});
    }

    // Removes every listener `owner` connected.
    void Disconnect(const void* owner) {
        for (std::vector<Entry>* list : {&listeners_, &pending_})
            for (Entry& entry : *list)
                if (entry.owner == owner) entry.owner = nullptr;
        if (emitting_ == 0) Compact();
    }

    void Emit(Args... args) {
        ++emitting_;
        for (Entry& entry : listeners_)
            if (entry.owner) entry.listener(args...);
        if (--emitting_ == 0) Compact();
    }

    std::size_t ListenerCount() const {
        std::size_t live = 0;
        for (const std::vector<Entry>* list : {&listeners_, &pending_})
            for (const Entry& entry : *list) live += entry.owner ? 1 : 0;
        return live;
    }
    void Clear() {
        for (std::vector<Entry>* list : {&listeners_, &pending_})
            for (Entry& entry : *list) entry.owner = nullptr;
        if (emitting_ == 0) Compact();
    }

   private:
    struct Entry {
        const void* owner;
        Listener listener;
    };

    void Compact() {
        std::erase_if(listeners_, [](const Entry& entry) { return entry.owner == nullptr; });
        for (Entry& entry : pending_)
            if (entry.owner) listeners_.push_back(std::move(entry));
        pending_.clear();
    }

    std::vector<Entry> listeners_;
    std::vector<Entry> pending_;  // connected during an emit
    int emitting_ = 0;            // nesting depth: an emit may cause another
};

}  // namespace engine
