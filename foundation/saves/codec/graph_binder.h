#pragma once
// Fills a record from a graph the stream reader read: every member the class declares must be
// there with the field's type and nothing else may be; lists and dictionaries must have the
// runtime's serialised members. Mismatches throw nrbf::NrbfError naming the class and member.

#include "foundation/nrbf/read_graph.h"
#include "foundation/saves/records/serializable.h"

namespace Core {

// `object` is a class object of `graph` whose class is record.FullTypeName().
void BindGraph(const nrbf::Graph& graph, const nrbf::ReadObject& object, Serializable& record);

}  // namespace Core
