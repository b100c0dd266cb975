// Heap allocations made so far by this benchmark program: the program links
// AllocationCounter.cpp, which replaces the global operator new with a counting one.
#pragma once

namespace ffbench {

long Allocations();

}  // namespace ffbench
