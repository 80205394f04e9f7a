#pragma once
// Writes an object tree as one binary-format stream, the way the runtime's own serialiser
// writes the same objects: header (root id 1), the library record before the first class of
// it, full class metadata once per class and ClassWithId after, member values in order with
// reference-type objects deferred behind MemberReference records in the order they were met,
// value types inline under negative ids, and one id counter shared by objects, strings and
// libraries.

#include <string>
#include <string_view>

#include "foundation/nrbf/write_graph.h"

namespace nrbf {

// `libraryName` names the library of every non-system class in the tree.
std::string WriteStream(const WriteObject& root, std::string_view libraryName);

}  // namespace nrbf
