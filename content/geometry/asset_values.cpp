/*
 * Reads small objects of named floats into vectors and colours; a vector needs all three parts,
 * while a colour's alpha falls back to 1.
 */
#include "content/geometry/asset_values.h"

namespace content::geometry {

engine::Vec3 ReadVec3(const engine::AssetReader& reader, std::string_view key) {
    engine::AssetReader v = reader.Object(key);
    return {v.Float("x"), v.Float("y"), v.Float("z")};
}

engine::Color ReadColor(const engine::AssetReader& reader, std::string_view key) {
    engine::AssetReader c = reader.Object(key);
    engine::Color color{c.Float("r"), c.Float("g"), c.Float("b"), c.FloatOr("a", 1)};
    for (float channel : {color.r, color.g, color.b, color.a}) {
        // 0 and 1 themselves pass, 1.01 does not, and the failure names the key the caller asked
        // for.
        if (channel < 0 || channel > 1) {
            reader.Fail(key, "colour channels run from 0 to 1");
        }
    }
    return color;
}

}  // namespace content::geometry
