#pragma once
// Reads one binary-format stream into a Graph, for files that may be damaged or hostile:
// only classes the filter accepts are read, every length and count is checked against the
// bytes left before room is made for it, inline nesting and the number of objects are
// bounded, and anything unexpected throws NrbfError saying what and where.

#include <cstddef>
#include <functional>
#include <string_view>

#include "foundation/nrbf/read_graph.h"

namespace nrbf {

// Given a class's comparable name (see ComparableTypeName); true when it may be read.
using ClassFilter = std::function<bool(std::string_view comparableName)>;

struct ReadLimits {
    int maxDepth = 32;
    std::size_t maxObjects = std::size_t{1} << 20;
};

Graph ReadStream(std::string_view bytes, const ClassFilter& accepts, ReadLimits limits = {});

}  // namespace nrbf
