#include "engine/routine/RoutineFrames.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// A kept block is poisoned, so a routine that touches a frame after it ended is still reported.
#define BRICKFALL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define BRICKFALL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define BRICKFALL_POISON(p, n) ((void)(p), (void)(n))
#define BRICKFALL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine::RoutineFrames {
namespace {

constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are kept; larger ones come and go
constexpr std::size_t kKeptPerClass = 128;

// The kept blocks of each class, listed outside the blocks so the blocks themselves stay untouched.
struct Kept {
    std::array<std::array<void*, kKeptPerClass>, kClasses> blocks{};
    std::array<std::size_t, kClasses> counts{};
    ~Kept() {
        for (std::size_t c = 0; c < kClasses; ++c) {
            for (std::size_t i = 0; i < counts[c]; ++i) {
                BRICKFALL_UNPOISON(blocks[c][i], (c + 1) * kClassBytes);
                ::operator delete(blocks[c][i]);
            }
        }
    }
};

thread_local Kept gKept;

// The class of a frame of `size` bytes: blocks of (class + 1) * kClassBytes; kClasses when too large.
std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kClassBytes; }

}  // namespace

void* Allocate(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    if (gKept.counts[c] > 0) {
        void* block = gKept.blocks[c][--gKept.counts[c]];
        BRICKFALL_UNPOISON(block, (c + 1) * kClassBytes);
        return block;
    }
    return ::operator new((c + 1) * kClassBytes);
}

void Free(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    const std::size_t c = ClassOf(size);
    if (c >= kClasses || gKept.counts[c] >= kKeptPerClass) {
        ::operator delete(frame);
        return;
    }
    BRICKFALL_POISON(frame, (c + 1) * kClassBytes);
    gKept.blocks[c][gKept.counts[c]++] = frame;
}

std::size_t KeptFor(std::size_t size) {
    const std::size_t c = ClassOf(size);
    return c < kClasses ? gKept.counts[c] : 0;
}

}  // namespace engine::RoutineFrames
