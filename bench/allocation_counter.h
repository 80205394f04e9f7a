#pragma once
// Counts every operator new in the benchmark process, so a benchmark can show that its
// measured loop allocates nothing.

namespace bench {

long AllocationCount();

}  // namespace bench
