// The global operator new and delete of the alloc_tests binary, counting each allocation.
// Left out under AddressSanitizer, whose own operator new reports mismatched frees and
// leaks; a replacement would hide those and its count would not be ours alone.

#include "alloc/counting_new.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer with this macro, while Clang answers through __has_feature. That
// call sits in an #if nested inside the defined() check, because a preprocessor without
// __has_feature could not parse it on the same line.
#define MOONFANG_ALLOC_COUNTING 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define MOONFANG_ALLOC_COUNTING 0
#endif
#endif
#ifndef MOONFANG_ALLOC_COUNTING
// Reached only when neither branch above has set the macro to 0, so counting is the default.
#define MOONFANG_ALLOC_COUNTING 1
#endif

namespace alloc_testing {
namespace {
// The constant initializer sets the counter before any dynamic initialization runs, so allocations
// made by static constructors in other files are counted too.
std::atomic<std::size_t> g_allocations{0};
}  // namespace

bool allocationsCounted() { return MOONFANG_ALLOC_COUNTING != 0; }
// Relaxed order is enough because the count guards no other data. A difference between two
// readings covers every thread, not just the caller's.
std::size_t allocationCount() { return g_allocations.load(std::memory_order_relaxed); }

#if MOONFANG_ALLOC_COUNTING
namespace {

// malloc(0) may return null, which the operators would take for a failure, so an empty request
// asks for one byte. The count rises before the attempt, so a failed request is counted as well.
void* allocate(std::size_t size) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}

// posix_memalign takes only powers of two that are multiples of sizeof(void*), so with 8-byte
// pointers an alignment of 4 is raised to 8. Its memory goes back through free, like malloc's.
void* allocateAligned(std::size_t size, std::align_val_t alignment) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t align = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
    void* p = nullptr;
    return posix_memalign(&p, align, size ? size : 1) == 0 ? p : nullptr;
}

}  // namespace
#endif

}  // namespace alloc_testing

#if MOONFANG_ALLOC_COUNTING

// The throwing forms may not return null, so a failed request becomes bad_alloc here, while the
// nothrow forms hand the null on.
void* operator new(std::size_t size) {
    if (void* p = alloc_testing::allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = alloc_testing::allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return alloc_testing::allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return alloc_testing::allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* p = alloc_testing::allocateAligned(size, alignment)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    if (void* p = alloc_testing::allocateAligned(size, alignment)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return alloc_testing::allocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return alloc_testing::allocateAligned(size, alignment);
}

// Each form can ignore the size and alignment it is given, since both allocation helpers return
// memory that free accepts. A helper that allocated in another way would need its matching delete
// forms changed with it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

#endif
