/*
 * Fills the scenery structs from authored data, with the type of `out` choosing the overload. The
 * ScenerySet reader opens one nested object per part and hands it to the matching overload, so the
 * back wall and floor share the panel reader and the three knife looks share one set of range
 * checks. Those checks run after the fields are read and report through the reader, naming the key
 * at fault.
 */
#include "content/geometry/scenery_shapes.h"

#include "content/geometry/asset_values.h"

namespace content::geometry {

void ReadAsset(const engine::AssetReader& reader, CounterShape& out) {
    out.size = ReadVec3(reader, "size");
    out.position = ReadVec3(reader, "position");
    out.edgeRadius = reader.Float("edgeRadius");
    out.uvPerUnit = reader.Float("uvPerUnit");
}

void ReadAsset(const engine::AssetReader& reader, SlotMarkShape& out) {
    out.innerWidth = reader.Float("innerWidth");
    out.innerDepth = reader.Float("innerDepth");
    out.border = reader.Float("border");
    out.height = reader.Float("height");
}

void ReadAsset(const engine::AssetReader& reader, PanelShape& out) {
    out.size = ReadVec3(reader, "size");
    out.position = ReadVec3(reader, "position");
}

void ReadAsset(const engine::AssetReader& reader, KnifeLookShape& out) {
    out.bladeLength = reader.Float("bladeLength");
    out.bladeDepth = reader.Float("bladeDepth");
    out.bladeThickness = reader.Float("bladeThickness");
    out.tipTaper = reader.Float("tipTaper");
    out.edgeThinning = reader.Float("edgeThinning");
    // The one optional key here: a look without it gets 0, which means the grind covers the whole
    // depth.
    out.bevel = reader.FloatOr("bevel", 0);
    out.spineHeight = reader.Float("spineHeight");
    out.handleLength = reader.Float("handleLength");
    out.handleDepth = reader.Float("handleDepth");
    out.handleThickness = reader.Float("handleThickness");
    out.offset = ReadVec3(reader, "offset");
    // At the limit of 0.9 a tenth of the blade's length still keeps its full depth.
    if (out.tipTaper < 0 || out.tipTaper > 0.9f) {
        reader.Fail("tipTaper", "from 0 to 0.9 of the blade");
    }
    // The limit keeps the cutting edge from thinning to nothing: 0.9 leaves a tenth of the spine's
    // thickness.
    if (out.edgeThinning < 0 || out.edgeThinning > 0.9f) {
        reader.Fail("edgeThinning", "from 0 to 0.9");
    }
    // 1 itself is refused, unlike the inclusive limits above; the full depth is authored as 0.
    if (out.bevel < 0 || out.bevel >= 1) {
        reader.Fail("bevel", "from 0 to below 1 of the depth");
    }
}

void ReadAsset(const engine::AssetReader& reader, ScenerySet& out) {
    ReadAsset(reader.Object("counter"), out.counter);
    ReadAsset(reader.Object("slotMark"), out.slotMark);
    ReadAsset(reader.Object("backWall"), out.backWall);
    ReadAsset(reader.Object("floor"), out.floor);
    engine::AssetReader looks = reader.Object("knifeLooks");
    ReadAsset(looks.Object("knife"), out.knife);
    ReadAsset(looks.Object("razor"), out.razor);
    ReadAsset(looks.Object("cleaver"), out.cleaver);
}

}  // namespace content::geometry
