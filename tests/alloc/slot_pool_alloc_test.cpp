// Once a slot pool has grown to what it serves, taking and giving back slots, setting up
// their values again and reading stale handles allocate nothing.

#include "alloc/counting_new.h"

#include "platform/pool/slot_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SlotPoolAllocationTest, ReusingSlotsAllocatesNothing) {
    if (!alloc_testing::allocationsCounted())
        GTEST_SKIP() << "allocations are not counted under a sanitizer's allocator";

    using Pool = platform::SlotPool<std::string, struct Howls>;
    Pool pool;
    const std::string call = "a howl long enough that a string must allocate to hold it";
    std::vector<Pool::Handle> taken;
    taken.reserve(64);
    auto churn = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            for (int i = 0; i < 64; ++i) {
                taken.push_back(pool.acquire());
                *pool.get(taken.back()) = call;
            }
            for (int i = 0; i < 64; i += 2) pool.release(taken[i]);
            for (int i = 1; i < 64; i += 2) pool.release(taken[i]);
            for (const Pool::Handle stale : taken) EXPECT_EQ(pool.get(stale), nullptr);
            taken.clear();
        }
    };
    churn(1);  // the pool grows to 64 slots, each string to its size

    const std::size_t before = alloc_testing::allocationCount();
    churn(100);
    EXPECT_EQ(alloc_testing::allocationCount() - before, 0u);
    EXPECT_EQ(pool.slotCount(), 64u);
}

}  // namespace
