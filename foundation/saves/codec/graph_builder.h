#pragma once
// Turns a record into the object tree the stream writer writes: its fields as members, lists
// and dictionaries in the runtime's own serialised members.

#include <memory>

#include "foundation/nrbf/write_graph.h"
#include "foundation/saves/records/serializable.h"

namespace Core {

// A list is written as made from its elements (room for exactly them, no changes since); a
// dictionary as made with room for its pairs and filled by adding each once.
std::unique_ptr<nrbf::WriteObject> BuildWriteGraph(const Serializable& record);

}  // namespace Core
