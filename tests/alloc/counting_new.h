#pragma once
// Counts every allocation made through the global operator new, in this test binary only.
// Sanitizer builds keep their own allocator, so nothing is counted there.

#include <cstddef>

namespace alloc_testing {

// False in sanitizer builds: the count stays at 0 and means nothing.
bool allocationsCounted();
// Allocations made so far by any thread.
std::size_t allocationCount();

}  // namespace alloc_testing
