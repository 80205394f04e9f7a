#pragma once
// The authored placement of the cutting scene's parts, read from the "Cutting/..." assets:
// the knife's points and colliders, the slots and their pass triggers, the cameras, the
// scene's layers and physics, and the pool's copies.
#include <string>
#include <utility>
#include <vector>

#include "cutting/knife/knife_gfx_selector.h"
#include "foundation/events/camera_code.h"
#include "platform/math.h"
#include "platform/resources.h"
#include "platform/vcam/aspect_framing.h"

namespace content::cutting_scene {

struct KnifePoints {
    engine::Vec3 knifeStartPointShort;
    engine::Vec3 knifeStartPointLong;
    engine::Vec3 knifeEndPoint;
    bool moveAtAwake = true;
    Game::Morvane::Knife::KnifeType knifeTypeType = Game::Morvane::Knife::KnifeType::Razor;
};

struct KnifeColliders {
    engine::Vec3 knifeTriggerSize;        // the knife's own trigger: the edge that cuts
    engine::Vec3 horizontalColliderSize;  // the blade's full size
    engine::Vec3 verticalColliderScale;   // the clearing collider's full size
    engine::Vec3 centerOffset;
    engine::Vec3 knifeScale;  // half-extents of the overlap box
    bool usePhysicsOverlapBox = false;
    std::string knifeTag = "Knife";
};

struct BoxPlacement {
    engine::Vec3 center;
    engine::Vec3 size;
};

struct SlotPlacement {
    int controllerIndex = 0;
    engine::Vec3 position;
};

struct Slots {
    std::vector<SlotPlacement> soapSlots;
    engine::Vec3 thirdSlotInitialPosition;
    engine::Vec3 thirdSlotMiddlePosition;
    BoxPlacement passTriggerShort;  // local to the slot
    BoxPlacement passTriggerLong;
    // The box of a standing bar that casts its shadow: footprint and height from the table.
    engine::Vec3 barShadow{1, 0.45f, 0.7f};
};

struct CameraPlacement {
    Core::CameraCode cameraCode = Core::CameraCode::Main;
    engine::Vec3 position;
    engine::Quat rotation;
    float fieldOfView = 60;
    // The same framing for narrower screens (tall phones), each at its width over height;
    // screens between two shapes blend their framings. None: one framing for every screen.
    std::vector<engine::ShapeFraming> narrowerScreens;
};

struct Cameras {
    float defaultBlendTime = 1;
    // The narrowest screen (width over height) whose vertical view is kept; narrower ones
    // keep this one's horizontal view.
    float fitAspect = 0;
    // The screen the cameras' own position, rotation and field are for; wider ones keep them.
    float framingAspect = 0.75f;
    std::vector<CameraPlacement> cameras;
};

// Every framing of `placement` with its screen shape, its own first.
std::vector<engine::ShapeFraming> ShapeFramings(const Cameras& rig,
                                                const CameraPlacement& placement);

struct Layers {
    int knifeLayer = 0;
    int passTriggerLayer = 0;
    std::vector<std::pair<int, int>> ignoreCollisions;
};

// The scene's physics: cut pieces lie still the moment they land, so they may sleep soon.
struct Physics {
    float sleepDelay = 0.25f;  // seconds a body must lie still before it sleeps
};

struct PoolCopies {
    std::string gameObject;  // prefab name
    int count = 0;
};

struct Pool {
    std::vector<PoolCopies> poolItems;
};

void ReadAsset(const engine::AssetReader& reader, KnifePoints& out);
void ReadAsset(const engine::AssetReader& reader, KnifeColliders& out);
void ReadAsset(const engine::AssetReader& reader, BoxPlacement& out);
void ReadAsset(const engine::AssetReader& reader, SlotPlacement& out);
void ReadAsset(const engine::AssetReader& reader, Slots& out);
void ReadAsset(const engine::AssetReader& reader, CameraPlacement& out);
void ReadAsset(const engine::AssetReader& reader, Cameras& out);
void ReadAsset(const engine::AssetReader& reader, Layers& out);
void ReadAsset(const engine::AssetReader& reader, Physics& out);
void ReadAsset(const engine::AssetReader& reader, PoolCopies& out);
void ReadAsset(const engine::AssetReader& reader, Pool& out);

}  // namespace content::cutting_scene
