// Storage for routine frames. A routine's frame comes from the blocks of its size class that ended
// routines left behind (frames are a few hundred bytes at most), so starting routines in steady play
// does not allocate. Frame-thread only: every thread keeps its own blocks. Blocks are aligned as
// operator new aligns.
#pragma once

#include <cstddef>

namespace engine::RoutineFrames {

void* Allocate(std::size_t size);
void Free(void* frame, std::size_t size) noexcept;
// Blocks of this size's class kept for reuse on this thread.
std::size_t KeptFor(std::size_t size);

// An allocator on the same blocks, for the book-keeping made with each started routine.
template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { Free(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine::RoutineFrames
