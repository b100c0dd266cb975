// Small helpers for the engine's pooled tables: slot tables whose freed slots
// are reused (objects, sequences, tweens) and plain lists of registered
// components that a system advances every frame (animators, particle emitters).
//
// A handle names a slot and the generation of its occupant. Generations come
// from one counter for the whole process, not one per table: a world made after
// another starts with the same slot numbers, and a handle kept from the first
// (in a static, say) must not name an object of the second.
#pragma once

#include <algorithm>
#include <atomic>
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

// Hands out generations, never 0 (0 means "no occupant"). After 2^32 - 1 of
// them it starts again at 1: a handle would have to outlive four billion
// occupancies, and then land on its own old slot, to be mistaken.
class GenerationCounter {
   public:
    explicit constexpr GenerationCounter(std::uint32_t last = 0) : last_(last) {}
    std::uint32_t Next();

   private:
    std::atomic<std::uint32_t> last_;
};

// A generation from the process-wide counter.
std::uint32_t FreshGeneration();

// Resets a slot's entry for a new occupant, with a generation never handed out before.
template <typename T>
void Occupy(T& entry) {
    entry = T{};
    entry.generation = FreshGeneration();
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
