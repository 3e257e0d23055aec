#pragma once
// SlotPool: values kept in numbered slots and reached through generation-checked handles.
// Taking a slot reuses the most recently given back one, or makes a new slot when none is
// free; giving one back moves its generation on, so every handle to that use of the slot
// reads empty from then on.
//
// A given-back slot keeps its value, so the next use finds the storage (strings, vectors,
// callbacks) the last one grew, and taking and giving back allocate nothing once the pool
// has reached its size. Whoever takes a slot sets the value up for its new use, and clears
// what must not outlive the old one before giving it back.
//
// The slots lie side by side, so a look-up is one indexed read. Values move when the pool
// grows: a pointer or reference to one holds until the next acquire. What must stay in
// place keeps its value behind a pointer (a pool of unique_ptr).

#include "platform/pool/pool_handle.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

template <class T, class Tag = T>
class SlotPool {
public:
    using Handle = PoolHandle<Tag>;

    // A free slot with the value its last use left, or a new slot with a default value.
    Handle acquire() {
        std::uint32_t index;
        if (firstFree_ != kNone) {
            index = firstFree_;
            firstFree_ = slots_[index].nextFree;
            ++slots_[index].generation;  // even (free) to odd (taken)
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        ++live_;
        return {index, slots_[index].generation};
    }

    // Gives the slot back; false (and nothing changes) for a handle that is not current.
    bool release(Handle handle) {
        if (!contains(handle)) return false;
        Slot& slot = slots_[handle.slot];
        ++slot.generation;  // odd (taken) to even (free); past the top it wraps to 0
        slot.nextFree = firstFree_;
        firstFree_ = handle.slot;
        --live_;
        return true;
    }

    // A taken slot's generation is odd, so a handle that never came from acquire (its
    // generation even, 0 included) names nothing.
    bool contains(Handle handle) const {
        return handle.slot < slots_.size() && (handle.generation & 1) &&
               slots_[handle.slot].generation == handle.generation;
    }
    // The value of a current handle; null for a stale or empty one.
    T* get(Handle handle) { return contains(handle) ? &slots_[handle.slot].value : nullptr; }
    const T* get(Handle handle) const { return contains(handle) ? &slots_[handle.slot].value : nullptr; }

    // Slots taken now; slots made so far.
    std::size_t size() const { return live_; }
    std::size_t slotCount() const { return slots_.size(); }

    // Every taken slot's value, in slot order (for tear-down and inspection, not frames).
    template <class Fn>
    void forEachTaken(Fn&& fn) {
        for (Slot& slot : slots_)
            if (slot.generation & 1) fn(slot.value);
    }

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;
    struct Slot {
        T value{};
        std::uint32_t generation = 1;  // odd while taken, even while free
        std::uint32_t nextFree = kNone;
    };

    std::vector<Slot> slots_;
    std::uint32_t firstFree_ = kNone;
    std::size_t live_ = 0;
};

}  // namespace platform
