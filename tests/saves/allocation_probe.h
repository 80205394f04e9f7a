#pragma once
// Measures the largest single heap allocation a piece of code makes, so tests can show that
// hostile lengths are refused before anything is allocated for them. The test binary's global
// operator new reports to it (allocation_probe.cpp); outside a measurement it only forwards.

#include <cstddef>
#include <functional>

namespace saves_test {

std::size_t LargestAllocationDuring(const std::function<void()>& run);

}  // namespace saves_test
