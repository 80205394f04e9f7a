#pragma once
// The bucket counts the runtime's dictionary uses: a dictionary deserialised with one of these
// keeps it, so a file that states one survives a read and a write unchanged.

#include <cstdint>

namespace nrbf {

// The smallest bucket count at least `minimum` (3 for anything up to 3).
std::int32_t DictionaryHashSize(std::int32_t minimum);

}  // namespace nrbf
