/*
 * Looks objects up by id for Graph, Root() included, without ever adding an entry to the map.
 */
#include "foundation/nrbf/read_graph.h"

#include "foundation/nrbf/nrbf_error.h"

namespace nrbf {

const ReadObject& Graph::Object(std::int32_t id) const {
    auto found = objects.find(id);
    if (found == objects.end()) {
        throw NrbfError("no object with id " + std::to_string(id));
    }
    return found->second;
}

}  // namespace nrbf
