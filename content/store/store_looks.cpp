/*
 * Fills the store's look structs from the data asset. The StoreLooks overload is the way in: it
 * reads the single values and nested objects itself or through the overloads for the parts, and
 * RoomLook's overload in turn reads the lists of couches, decor and finishes. What is read
 * replaces the defaults in the structs, and values that break a rule are reported through the
 * reader's Fail with the key at fault.
 */
#include "content/store/store_looks.h"

#include "content/geometry/asset_values.h"

namespace content::store {

using geometry::ReadColor;
using geometry::ReadVec3;

void ReadAsset(const engine::AssetReader& r, CouchLook& out) {
    out.fabric = ReadColor(r, "fabric");
    out.cushion = ReadColor(r, "cushion");
    out.wood = ReadColor(r, "wood");
}

void ReadAsset(const engine::AssetReader& r, DecorLook& out) {
    out.leaf = ReadColor(r, "leaf");
    out.pot = ReadColor(r, "pot");
    out.shade = ReadColor(r, "shade");
    out.frame = ReadColor(r, "frame");
    out.picture = ReadColor(r, "picture");
    out.rug = ReadColor(r, "rug");
}

void ReadAsset(const engine::AssetReader& r, FinishLook& out) {
    out.wall = ReadColor(r, "wall");
    out.floor = ReadColor(r, "floor");
    out.trim = ReadColor(r, "trim");
}

void ReadAsset(const engine::AssetReader& r, RoomLook& out) {
    out.name = r.String("name");
    out.openAtDay = r.Int("openAtDay");
    // Days count from 1, so a day of 0 or less is reported here, under the key that holds it.
    if (out.openAtDay < 1) {
        r.Fail("openAtDay", "must be 1 or more (the first day is 1)");
    }
    out.couchLine = r.String("couchLine");
    out.decorLine = r.String("decorLine");
    out.wallsAndFloorLine = r.String("wallsAndFloorLine");
    // The lists keep the asset's order: entry 0 holds the colours of the line's first item.
    out.couches = r.ReadList<CouchLook>("couches");
    out.decor = r.ReadList<DecorLook>("decor");
    out.finishes = r.ReadList<FinishLook>("finishes");
}

namespace {

engine::Vec2 ReadPair(const engine::AssetReader& r, std::string_view key) {
    // The count is checked before the items are indexed. The return reads both items[0] and
    // items[1], so it relies on Fail leaving this function when the list is too short.
    std::vector<engine::AssetReader> items = r.Array(key);
    if (items.size() != 2) {
        r.Fail(key, "must hold two numbers");
    }
    return {items[0].AsFloat(), items[1].AsFloat()};
}

// Stands in the unnamed namespace because its one caller is the StoreLooks overload below, and
// must stay above that function to be found there.
void ReadAsset(const engine::AssetReader& r, StoreHudLook& out) {
    out.topBarHeight = r.Float("topBarHeight");
    out.nameFromTop = r.Float("nameFromTop");
    out.dotsFromTop = r.Float("dotsFromTop");
    out.backFromTop = r.Float("backFromTop");
    out.panelHeight = r.Float("panelHeight");
    out.buttonSpacing = r.Float("buttonSpacing");
    out.iconSize = r.Float("iconSize");
    out.dotSize = r.Float("dotSize");
    out.dotSpacing = r.Float("dotSpacing");
    out.buttonSize = ReadPair(r, "buttonSize");
    out.arrowSize = ReadPair(r, "arrowSize");
    out.closeSize = ReadPair(r, "closeSize");
    out.openerSize = ReadPair(r, "openerSize");
    out.topBarColor = ReadColor(r, "topBarColor");
    out.panelColor = ReadColor(r, "panelColor");
    out.buttonColor = ReadColor(r, "buttonColor");
    out.disabledColor = ReadColor(r, "disabledColor");
    out.textColor = ReadColor(r, "textColor");
    out.lightText = ReadColor(r, "lightText");
    out.priceColor = ReadColor(r, "priceColor");
    out.arrowColor = ReadColor(r, "arrowColor");
    out.closeColor = ReadColor(r, "closeColor");
    out.lockedColor = ReadColor(r, "lockedColor");
    out.openerColor = ReadColor(r, "openerColor");
}

}  // namespace

void ReadAsset(const engine::AssetReader& reader, StoreLooks& out) {
    out.roomSpacing = reader.Float("roomSpacing");
    engine::AssetReader camera = reader.Object("camera");
    out.cameraOffset = ReadVec3(camera, "offset");
    out.cameraRotation = ReadVec3(camera, "rotation");
    out.fieldOfView = camera.Float("fieldOfView");
    out.blendTime = camera.Float("blendTime");
    ReadAsset(reader.Object("bare"), out.bare);
    out.boxes = ReadColor(reader, "boxes");
    engine::AssetReader light = reader.Object("light");
    // These four values come from the asset; whatever else the environment holds keeps its
    // default.
    out.light.lightDirection = ReadVec3(light, "direction");
    out.light.lightColor = ReadColor(light, "lightColor");
    out.light.ambientColor = ReadColor(light, "ambientColor");
    out.light.rimStrength = light.Float("rimStrength");
    engine::AssetReader table = reader.Object("besideTheTable");
    out.tableCouchPosition = ReadVec3(table, "couch");
    out.tableDecorPosition = ReadVec3(table, "decor");
    out.tableWallsPosition = ReadVec3(table, "walls");
    // The finish is scaled per axis to fit the wall, while the single number in tableScale keeps a
    // model's proportions.
    out.tableWallsScale = ReadVec3(table, "wallsScale");
    out.tableScale = table.Float("scale");
    out.tableCouchYaw = table.Float("couchYaw");
    out.rooms = reader.ReadList<RoomLook>("rooms");
    ReadAsset(reader.Object("hud"), out.hud);
    // BuildStoreItemsBesideTheTable takes rooms.front() without a test, so an empty list has to be
    // caught here.
    if (out.rooms.empty()) {
        reader.Fail("rooms", "must hold at least one room");
    }
    engine::AssetReader scenes = reader.Object("scenes");
    out.coreScene = scenes.String("core");
    out.uiScene = scenes.String("ui");
    out.environmentScene = scenes.String("environment");
    out.levelScene = scenes.String("level");
}

}  // namespace content::store
