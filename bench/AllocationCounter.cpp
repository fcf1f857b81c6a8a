/*
 * Tallies heap allocations in two process-wide counters that only grow, so a caller measures a
 * stretch of work by subtracting an earlier reading from a later one. The operator new overloads
 * reach the C allocator through two helpers, and the replaced malloc or aligned_alloc does the
 * counting there; without those replacements the helpers count. Calls are counted, not bytes or
 * frees.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/store/SaveWork.h"

// The C allocator is replaced too, so what SDL, SDL_ttf and Box2D allocate is counted with what the
// game allocates; glibc's own entry points do the work. A sanitizer build keeps the sanitizer's
// allocator and counts C++ allocations only.
#if !defined(__SANITIZE_ADDRESS__)
#define BRICKFALL_COUNT_C_ALLOCATIONS 1
#endif

#if BRICKFALL_COUNT_C_ALLOCATIONS
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}
#endif

namespace {
std::atomic<std::uint64_t> gAllocations{0};
std::atomic<std::uint64_t> gSaveAllocations{0};

void Count() {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // An allocation made during a save raises both counters, so the save count is part of the
    // total. Count runs inside malloc, so anything called here that allocated would re-enter it.
    if (engine::save_work::Active()) gSaveAllocations.fetch_add(1, std::memory_order_relaxed);
}

void* Allocate(std::size_t size) {
#if !BRICKFALL_COUNT_C_ALLOCATIONS
    // With the C functions replaced, the std::malloc below already counts; counting here too would
    // make each new count twice.
    Count();
#endif
    // malloc(0) may return null, which would pass for a failure here, while new owes its caller a
    // non-null pointer even for zero bytes.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
#if !BRICKFALL_COUNT_C_ALLOCATIONS
    Count();
#endif
    const std::size_t a = static_cast<std::size_t>(align);
    // The size is rounded up to a multiple of the alignment: 20 bytes at 16 give 35 / 16 = 2, so
    // 32.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
}  // namespace

namespace bench {
std::uint64_t AllocationCount() { return gAllocations.load(std::memory_order_relaxed); }
std::uint64_t SaveAllocationCount() { return gSaveAllocations.load(std::memory_order_relaxed); }
}  // namespace bench

#if BRICKFALL_COUNT_C_ALLOCATIONS
extern "C" {
void* malloc(std::size_t size) {
    Count();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    Count();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    Count();
    return __libc_realloc(p, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    Count();
    void* p = __libc_memalign(alignment, size);
    // Failure is reported by the return value, and *out keeps what it held.
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}
void free(void* p) { __libc_free(p); }
}
#endif

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
