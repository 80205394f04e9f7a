/*
 * Turns a six-number array from a data asset into a Place at a single anchor point, with the
 * default centre pivot; the length is checked before any element is read.
 */
#include "content/ui_kit/place_reader.h"

#include <vector>

namespace content::kit {

Place ReadPlace(const engine::AssetReader& reader) {
    std::vector<engine::AssetReader> v = reader.AsArray();
    if (v.size() != 6) {
        reader.Fail("", "a place is [anchor x, anchor y, x, y, width, height]");
    }
    return Place::At({v[0].AsFloat(), v[1].AsFloat()}, {v[2].AsFloat(), v[3].AsFloat()},
                     {v[4].AsFloat(), v[5].AsFloat()});
}

Place ReadPlace(const engine::AssetReader& reader, std::string_view key) {
    return ReadPlace(reader.At(key));
}

}  // namespace content::kit
