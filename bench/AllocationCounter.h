// Counts the heap allocations of this benchmark program, the libraries' included (the global
// operator new and the C allocator are replaced in AllocationCounter.cpp), so a benchmark can report
// allocations per iteration.
#pragma once

#include <cstdint>

namespace bench {
std::uint64_t AllocationCount();
}
