// The slot pool behind the engine's handles: a handle names one use of a slot, so it reads
// empty once that use ends, also after the slot serves something else.

#include "platform/pool/slot_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Pool = platform::SlotPool<std::string, struct TestTag>;
using Handle = Pool::Handle;

// Acquires a slot and writes its value at once, because a reused slot still holds the text of its
// last use.
Handle take(Pool& pool, const std::string& value) {
    const Handle handle = pool.acquire();
    *pool.get(handle) = value;
    return handle;
}

TEST(SlotPoolTest, AGivenBackHandleReadsEmptyAndCannotFreeTheSlotsNextUse) {
    Pool pool;
    const Handle howl = take(pool, "howl");
    ASSERT_NE(pool.get(howl), nullptr);
    EXPECT_EQ(*pool.get(howl), "howl");

    EXPECT_TRUE(pool.release(howl));
    EXPECT_EQ(pool.get(howl), nullptr);
    EXPECT_FALSE(pool.contains(howl));
    EXPECT_FALSE(pool.release(howl));  // a second release of the same use does nothing

    const Handle growl = pool.acquire();
    // The same slot serves again, so only the generation tells the old handle from the new one.
    EXPECT_EQ(growl.slot, howl.slot);
    EXPECT_NE(growl.generation, howl.generation);
    EXPECT_FALSE(pool.release(howl));  // the stale handle cannot end the new use
    EXPECT_TRUE(pool.contains(growl));
    EXPECT_EQ(pool.size(), 1u);
}

TEST(SlotPoolTest, HandlesThatNameNothingReadEmpty) {
    Pool pool;
    const Handle taken = take(pool, "den");
    const Handle freed = take(pool, "old den");
    pool.release(freed);
    // The pool has slots 0 and 1, so 2 is the first past the end and 1000 is far beyond it. The
    // others name real slots with a wrong generation, or a free slot with a later one, and must be
    // refused too.
    for (Handle unknown : {Handle{}, Handle{taken.slot, 0}, Handle{taken.slot, taken.generation + 1},
                           Handle{taken.slot, taken.generation + 2}, Handle{freed.slot, freed.generation + 1},
                           Handle{2, 1}, Handle{1000, 1}}) {
        EXPECT_EQ(pool.get(unknown), nullptr) << unknown.slot << "/" << unknown.generation;
        EXPECT_FALSE(pool.release(unknown));
    }
    EXPECT_FALSE(Handle{}.valid());
    // Seven refused releases must leave the count of taken slots alone.
    EXPECT_EQ(pool.size(), 1u);
    EXPECT_EQ(*pool.get(taken), "den");
}

TEST(SlotPoolTest, EveryReuseOfASlotIsANewGeneration) {
    Pool pool;
    std::vector<Handle> uses;
    for (int i = 0; i < 5; ++i) {
        // Each use ends before the next begins, so one slot serves all five.
        uses.push_back(pool.acquire());
        pool.release(uses.back());
    }
    for (std::size_t i = 0; i < uses.size(); ++i) {
        EXPECT_EQ(uses[i].slot, uses[0].slot);
        // Generation 0 is kept out of real uses, so a handle carrying it can never match one.
        EXPECT_NE(uses[i].generation, 0u);
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(uses[i].generation, uses[j].generation);
    }
    // slotCount() counts the slots made, free ones included, while size() counts only those taken.
    EXPECT_EQ(pool.slotCount(), 1u);
}

TEST(SlotPoolTest, GrowingKeepsEveryHandleAndReusesTheLatestFreedSlotFirst) {
    Pool pool;
    std::vector<Handle> handles;
    for (int i = 0; i < 1000; ++i) handles.push_back(take(pool, "wolf " + std::to_string(i)));
    EXPECT_EQ(pool.size(), 1000u);
    EXPECT_EQ(pool.slotCount(), 1000u);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(handles[i].slot, std::uint32_t(i));
        ASSERT_NE(pool.get(handles[i]), nullptr);
        EXPECT_EQ(*pool.get(handles[i]), "wolf " + std::to_string(i));
    }

    // Slot 7 is freed last and so comes back first, then 2. In the end 1000 - 2 + 3 = 1001 are
    // taken.
    pool.release(handles[2]);
    pool.release(handles[7]);
    EXPECT_EQ(pool.acquire().slot, 7u);
    EXPECT_EQ(pool.acquire().slot, 2u);
    EXPECT_EQ(pool.acquire().slot, 1000u);  // no slot free: the pool grows
    EXPECT_EQ(pool.slotCount(), 1001u);
    EXPECT_EQ(pool.size(), 1001u);
}

TEST(SlotPoolTest, AReusedSlotKeepsItsValueForTheNextUseToSetUp) {
    Pool pool;
    const Handle first = take(pool, "a long name that the string had to allocate for");
    // The text is long enough to need its own memory, so an equal capacity later shows that
    // release() neither cleared nor rebuilt the string.
    const std::size_t capacity = pool.get(first)->capacity();
    pool.release(first);
    // Plain acquire() rather than take(), which would overwrite the old value under test.
    const Handle second = pool.acquire();
    EXPECT_EQ(*pool.get(second), "a long name that the string had to allocate for");
    EXPECT_EQ(pool.get(second)->capacity(), capacity);
}

TEST(SlotPoolTest, ForEachTakenVisitsOnlyTakenSlots) {
    Pool pool;
    const Handle a = take(pool, "a");
    take(pool, "b");
    take(pool, "c");
    // Slot 0 still holds "a" after this, so the visit has to go by whether a slot is taken, not by
    // its value. The rest come in slot order.
    pool.release(a);
    std::vector<std::string> seen;
    pool.forEachTaken([&](std::string& value) { seen.push_back(value); });
    EXPECT_EQ(seen, (std::vector<std::string>{"b", "c"}));
}

}  // namespace
