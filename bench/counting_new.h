#pragma once
// Counts every allocation of the bench program, so a bench can report allocations per
// frame or step. Include it from exactly one file of a bench program: it replaces the
// program's global operator new and delete.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench_support {
inline std::atomic<std::int64_t> allocations{0};
}  // namespace bench_support

// Kept out of line, so the compiler pairs these with each other and not with malloc.
[[gnu::noinline]] void* operator new(std::size_t size) {
    bench_support::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
