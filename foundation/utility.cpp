/*
 * Maps an index of either sign into a list's range.
 */
#include "foundation/utility.h"

#include <string>

namespace Core {

int VN_Utility_CollectionHelper::WrapIndex(int index, int count) {
    if (count <= 0) {
        throw std::out_of_range("UTILITY: [CollectionHelper] index " + std::to_string(index) +
                                " into an empty list");
    }
    // The remainder takes the sign of index: -7 % 5 is -2, and adding 5 gives 3.
    int remainder = index % count;
    return remainder < 0 ? remainder + count : remainder;
}

}  // namespace Core
