// Small helpers for the engine's pooled tables: slot tables whose freed slots
// are reused (objects, sequences, tweens) and plain lists of registered
// components that a system advances every frame (animators, particle emitters).
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

// Index of a free slot in `items`, reusing a freed one before growing the table.
template <typename T>
std::uint32_t TakeSlot(std::vector<T>& items, std::vector<std::uint32_t>& freeSlots) {
    if (!freeSlots.empty()) {
        std::uint32_t slot = freeSlots.back();
        freeSlots.pop_back();
        return slot;
    }
    items.emplace_back();
    return static_cast<std::uint32_t>(items.size() - 1);
}

// Resets a slot's entry to a fresh value while keeping its generation counter.
template <typename T>
void ResetKeepingGeneration(T& entry) {
    auto generation = entry.generation;
    entry = T{};
    entry.generation = generation;
}

// Components registered while enabled, advanced once per frame in registration order.
template <typename T>
class RegisteredList {
   public:
    void Register(T* item) {
        if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
    }
    void Unregister(T* item) { items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end()); }
    std::size_t Count() const { return items_.size(); }
    template <typename F>
    void ForEach(F&& f) {
        for (std::size_t i = 0; i < items_.size(); ++i) f(*items_[i]);  // by index: the list may change
    }

   private:
    std::vector<T*> items_;
};

}  // namespace engine
