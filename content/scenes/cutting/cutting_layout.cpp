/*
 * Turns the "Cutting/..." assets into the plain structs of the layout header, one ReadAsset
 * overload per struct. Larger structs are read through the overloads of their parts, either as
 * lists or as nested objects. Values that would break the scene later, such as unknown names,
 * layers out of range or impossible aspects, are refused while reading, with the key named in the
 * error. ShapeFramings then joins a camera's own pose with those for narrower screens, for the
 * camera rig to use.
 */
#include "content/scenes/cutting/cutting_layout.h"

#include "content/geometry/asset_values.h"

namespace content::cutting_scene {

namespace {

using geometry::ReadVec3;

// Names must match exactly, capitals included. The function ends in Fail with no value after it,
// so it depends on Fail never returning; a new look needs its own branch above that.
Game::Morvane::Knife::KnifeType ReadKnifeType(const engine::AssetReader& reader,
                                              std::string_view key) {
    using Game::Morvane::Knife::KnifeType;
    std::string name = reader.String(key);
    if (name == "Knife") {
        return KnifeType::Knife;
    }
    if (name == "Razor") {
        return KnifeType::Razor;
    }
    if (name == "Cleaver") {
        return KnifeType::Cleaver;
    }
    reader.Fail(key, "a knife look is Knife, Razor or Cleaver, not '" + name + "'");
}

// Works like ReadKnifeType: an exact match or a failure, with no default camera to fall back on.
Core::CameraCode ReadCameraCode(const engine::AssetReader& reader, std::string_view key) {
    std::string name = reader.String(key);
    if (name == "Main") {
        return Core::CameraCode::Main;
    }
    if (name == "Dual") {
        return Core::CameraCode::Dual;
    }
    if (name == "Quad") {
        return Core::CameraCode::Quad;
    }
    reader.Fail(key, "the table's cameras are Main, Dual and Quad, not '" + name + "'");
}

// Both ends of the range are allowed: 0 and 31 pass, -1 and 32 fail.
int ReadLayer(const engine::AssetReader& reader, std::string_view key) {
    int layer = reader.Int(key);
    if (layer < 0 || layer > 31) {
        reader.Fail(key, "a layer is a number from 0 to 31");
    }
    return layer;
}

// Reads one entry of "narrowerScreens". Only the aspect's sign is checked here; its upper bound
// depends on the whole rig and is checked when Cameras is read.
void ReadShapeFraming(const engine::AssetReader& reader, engine::ShapeFraming& out) {
    out.aspect = reader.Float("aspect");
    if (out.aspect <= 0) {
        reader.Fail("aspect", "a screen's width over its height is above 0");
    }
    out.position = ReadVec3(reader, "position");
    // The asset holds three Euler angles, and the struct keeps the quaternion made from them.
    out.rotation = engine::Quat::Euler(ReadVec3(reader, "rotation"));
    out.fieldOfView = reader.Float("fieldOfView");
}

}  // namespace

void ReadAsset(const engine::AssetReader& reader, KnifePoints& out) {
    out.knifeStartPointShort = ReadVec3(reader, "knifeStartPointShort");
    out.knifeStartPointLong = ReadVec3(reader, "knifeStartPointLong");
    out.knifeEndPoint = ReadVec3(reader, "knifeEndPoint");
    out.moveAtAwake = reader.Bool("moveAtAwake");
    out.knifeTypeType = ReadKnifeType(reader, "knifeTypeType");
}

void ReadAsset(const engine::AssetReader& reader, KnifeColliders& out) {
    out.knifeTriggerSize = ReadVec3(reader, "knifeTriggerSize");
    out.horizontalColliderSize = ReadVec3(reader, "horizontalColliderSize");
    out.verticalColliderScale = ReadVec3(reader, "verticalColliderScale");
    out.centerOffset = ReadVec3(reader, "centerOffset");
    out.knifeScale = ReadVec3(reader, "knifeScale");
    out.usePhysicsOverlapBox = reader.Bool("usePhysicsOverlapBox");
    out.knifeTag = reader.String("knifeTag");
}

void ReadAsset(const engine::AssetReader& reader, BoxPlacement& out) {
    out.center = ReadVec3(reader, "center");
    out.size = ReadVec3(reader, "size");
}

void ReadAsset(const engine::AssetReader& reader, SlotPlacement& out) {
    out.controllerIndex = reader.Int("controllerIndex");
    out.position = ReadVec3(reader, "position");
}

void ReadAsset(const engine::AssetReader& reader, Slots& out) {
    out.soapSlots = reader.ReadList<SlotPlacement>("soapSlots");
    out.thirdSlotInitialPosition = ReadVec3(reader, "thirdSlotInitialPosition");
    out.thirdSlotMiddlePosition = ReadVec3(reader, "thirdSlotMiddlePosition");
    // The two trigger boxes are nested objects, so they go straight to the BoxPlacement overload.
    ReadAsset(reader.Object("passTriggerShort"), out.passTriggerShort);
    ReadAsset(reader.Object("passTriggerLong"), out.passTriggerLong);
    out.barShadow = ReadVec3(reader, "barShadow");
}

void ReadAsset(const engine::AssetReader& reader, CameraPlacement& out) {
    out.cameraCode = ReadCameraCode(reader, "cameraCode");
    out.position = ReadVec3(reader, "position");
    out.rotation = engine::Quat::Euler(ReadVec3(reader, "rotation"));
    out.fieldOfView = reader.Float("fieldOfView");
    // Emptied first, so reading into a struct already in use replaces its framings instead of
    // adding to them. The key is optional, and without it the list stays empty.
    out.narrowerScreens.clear();
    if (reader.Has("narrowerScreens")) {
        for (const engine::AssetReader& item : reader.Array("narrowerScreens")) {
            ReadShapeFraming(item, out.narrowerScreens.emplace_back());
        }
    }
}

void ReadAsset(const engine::AssetReader& reader, Cameras& out) {
    out.defaultBlendTime = reader.Float("defaultBlendTime");
    out.fitAspect = reader.Float("fitAspect");
    out.framingAspect = reader.Float("framingAspect");
    out.cameras = reader.ReadList<CameraPlacement>("cameras");
    // This has to wait until both framingAspect and the cameras are read. The bound is strict:
    // with framingAspect 0.75, a narrower screen of 0.56 passes and one of 0.75 fails, as it would
    // give the same shape two framings.
    for (const CameraPlacement& camera : out.cameras) {
        for (const engine::ShapeFraming& shape : camera.narrowerScreens) {
            if (shape.aspect >= out.framingAspect) {
                reader.Fail("cameras", "a narrower screen's aspect is below framingAspect");
            }
        }
    }
}

// With framingAspect 0.75 and narrower screens of 0.56 and 0.46, the result holds three framings
// with those aspects. It is never empty, since the camera's own framing is always there. The
// narrower ones keep the asset's order; nothing is sorted here.
std::vector<engine::ShapeFraming> ShapeFramings(const Cameras& rig,
                                                const CameraPlacement& placement) {
    std::vector<engine::ShapeFraming> framings = {
        {rig.framingAspect, placement.position, placement.rotation, placement.fieldOfView}};
    framings.insert(framings.end(), placement.narrowerScreens.begin(),
                    placement.narrowerScreens.end());
    return framings;
}

void ReadAsset(const engine::AssetReader& reader, Layers& out) {
    out.knifeLayer = ReadLayer(reader, "knifeLayer");
    out.passTriggerLayer = ReadLayer(reader, "passTriggerLayer");
    // Cleared for the same reason as the camera framings: a second read must not pile up pairs.
    out.ignoreCollisions.clear();
    for (const engine::AssetReader& pair : reader.Array("ignoreCollisions")) {
        std::vector<engine::AssetReader> layers = pair.AsArray();
        // Each entry is itself a list, such as [8, 9], and its length is checked before both items
        // are read.
        if (layers.size() != 2) {
            reader.Fail("ignoreCollisions", "each entry is a pair of layers");
        }
        out.ignoreCollisions.emplace_back(layers[0].AsInt(), layers[1].AsInt());
    }
}

void ReadAsset(const engine::AssetReader& reader, Physics& out) {
    out.sleepDelay = reader.Float("sleepDelay");
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused along with negative delays.
    if (!(out.sleepDelay >= 0)) {
        reader.Fail("sleepDelay", "must be 0 or more");
    }
}

void ReadAsset(const engine::AssetReader& reader, PoolCopies& out) {
    // Only the name is read here; whether a prefab goes by it is checked when the pool is built.
    out.gameObject = reader.String("gameObject");
    out.count = reader.Int("count");
}

void ReadAsset(const engine::AssetReader& reader, Pool& out) {
    out.poolItems = reader.ReadList<PoolCopies>("poolItems");
}

}  // namespace content::cutting_scene
