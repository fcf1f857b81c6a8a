#include "engine/routine/RoutineFrames.h"

#include <array>
#include <new>
#include <utility>

namespace engine::RoutineFrames {
namespace {

constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are kept; larger ones come and go
constexpr std::size_t kKeptPerClass = 128;

struct FreeBlock {
    FreeBlock* next;
};

struct Kept {
    std::array<FreeBlock*, kClasses> heads{};
    std::array<std::size_t, kClasses> counts{};
    ~Kept() {
        for (FreeBlock* head : heads) {
            while (head) ::operator delete(std::exchange(head, head->next));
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
    if (FreeBlock* block = gKept.heads[c]) {
        gKept.heads[c] = block->next;
        --gKept.counts[c];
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
    gKept.heads[c] = ::new (frame) FreeBlock{gKept.heads[c]};
    ++gKept.counts[c];
}

std::size_t KeptFor(std::size_t size) {
    const std::size_t c = ClassOf(size);
    return c < kClasses ? gKept.counts[c] : 0;
}

}  // namespace engine::RoutineFrames
