// Counts the heap allocations of this benchmark program, the libraries' included (the global
// operator new and the C allocator are replaced in AllocationCounter.cpp), so a benchmark can report
// allocations per iteration; apart, those made while the allocating thread was saving
// (engine/store/SaveWork.h), so what a save costs is measured where it happens.
#pragma once

#include <cstdint>

namespace bench {
std::uint64_t AllocationCount();
std::uint64_t SaveAllocationCount();
}  // namespace bench
