// Counts the heap allocations of this benchmark program (the global operator new is replaced in
// AllocationCounter.cpp), so a benchmark can report allocations per iteration.
#pragma once

#include <cstdint>

namespace bench {
std::uint64_t AllocationCount();
}
