#pragma once
// SlotPool: values kept in numbered slots and reached through generation-checked handles.
// Taking a slot reuses the most recently given back one, or makes a new slot when none is
// free; giving one back moves its generation on, so every handle to that use of the slot
// reads empty from then on. Slots live in fixed-size chunks, so a value never moves: a
// reference stays good while its slot is taken, even as the pool grows.
//
// A given-back slot keeps its value, so the next use finds the storage (strings, vectors,
// callbacks) the last one grew, and taking and giving back allocate nothing once the pool
// has reached its size. Whoever takes a slot sets the value up for its new use, and clears
// what must not outlive the old one before giving it back.

#include "platform/pool/pool_handle.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

template <class T, class Tag = T, std::uint32_t ChunkSize = 64>
class SlotPool {
    static_assert(ChunkSize > 0 && (ChunkSize & (ChunkSize - 1)) == 0, "chunks hold a power of two slots");

public:
    using Handle = PoolHandle<Tag>;

    SlotPool() = default;
    SlotPool(const SlotPool&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;

    // A free slot with the value its last use left, or a new slot whose value is made
    // from the arguments (they are not used when a slot is reused).
    template <class... Args>
    Handle acquire(Args&&... args) {
        std::uint32_t index;
        if (firstFree_ != kNone) {
            index = firstFree_;
            firstFree_ = node(index).nextFree;
        } else {
            index = slotCount_;
            if (index % ChunkSize == 0) chunks_.push_back(std::make_unique<Chunk>());
            node(index).value.emplace(std::forward<Args>(args)...);
            ++slotCount_;
        }
        Node& n = node(index);
        n.live = true;
        ++live_;
        return {index, n.generation};
    }

    // Gives the slot back; false (and nothing changes) for a handle that is not current.
    bool release(Handle handle) {
        if (!contains(handle)) return false;
        Node& n = node(handle.slot);
        n.live = false;
        if (++n.generation == 0) n.generation = 1;
        n.nextFree = firstFree_;
        firstFree_ = handle.slot;
        --live_;
        return true;
    }

    bool contains(Handle handle) const {
        if (handle.slot >= slotCount_) return false;
        const Node& n = node(handle.slot);
        return n.live && n.generation == handle.generation;
    }
    // The value of a current handle; null for a stale or empty one.
    T* get(Handle handle) { return contains(handle) ? &*node(handle.slot).value : nullptr; }
    const T* get(Handle handle) const { return contains(handle) ? &*node(handle.slot).value : nullptr; }

    // Slots taken now; slots made so far.
    std::size_t size() const { return live_; }
    std::uint32_t slotCount() const { return slotCount_; }

    // Every taken slot's value, in slot order (for tear-down and inspection, not frames).
    template <class Fn>
    void forEachTaken(Fn&& fn) {
        for (std::uint32_t i = 0; i < slotCount_; ++i)
            if (node(i).live) fn(*node(i).value);
    }

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;
    struct Node {
        std::optional<T> value;  // made when the slot is first taken, kept from then on
        std::uint32_t generation = 1;
        std::uint32_t nextFree = kNone;
        bool live = false;
    };
    using Chunk = std::array<Node, ChunkSize>;

    Node& node(std::uint32_t slot) { return (*chunks_[slot / ChunkSize])[slot % ChunkSize]; }
    const Node& node(std::uint32_t slot) const { return (*chunks_[slot / ChunkSize])[slot % ChunkSize]; }

    std::vector<std::unique_ptr<Chunk>> chunks_;
    std::uint32_t slotCount_ = 0;
    std::uint32_t firstFree_ = kNone;
    std::size_t live_ = 0;
};

}  // namespace platform
