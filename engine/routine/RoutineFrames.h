// Storage for routine frames. A routine's frame comes from the blocks of its size class that ended
// routines left behind (frames are a few hundred bytes at most), so starting routines in steady play
// does not allocate. Frame-thread only: every thread keeps its own blocks.
#pragma once

#include <cstddef>

namespace engine::RoutineFrames {

void* Allocate(std::size_t size);
void Free(void* frame, std::size_t size) noexcept;
// Blocks of this size's class kept for reuse on this thread.
std::size_t KeptFor(std::size_t size);

}  // namespace engine::RoutineFrames
