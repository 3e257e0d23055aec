#pragma once
// PoolHandle: names one use of a slot of a SlotPool — the slot's index and the generation
// it had when it was taken. Once the slot is given back its generation moves on, so an old
// handle reads empty ever after, even when the slot serves something new. The tag keeps
// handles of different pools apart (a routine's handle is not a delayed call's).

#include <cstdint>

namespace platform {

template <class Tag>
struct PoolHandle {
    static constexpr std::uint32_t kNoSlot = UINT32_MAX;

    std::uint32_t slot = kNoSlot;
    std::uint32_t generation = 0;  // a taken slot's generation is odd, never 0

    // Names a slot; whether that use of it is still current, only its pool can say.
    bool valid() const { return slot != kNoSlot; }
    friend bool operator==(PoolHandle, PoolHandle) = default;
};

}  // namespace platform
