#pragma once
// The authored sizes of the table, its slot marks, the room around it and the three knife
// looks ("Cutting/Scenery"), in world units.

#include <string>

#include "content/geometry/types.h"
#include "platform/math.h"
#include "platform/resources.h"

namespace content::geometry {

// A kitchen-counter top; its top face is at y = 0 of its own space.
struct CounterShape {
    engine::Vec3 size{5, 0.3f, 3.6f};
    engine::Vec3 position;  // world position of the centre of the top face
    float edgeRadius = 0.03f;
    float uvPerUnit = 0.5f;
};

// The frame marking a slot on the counter, around a bar's footprint.
struct SlotMarkShape {
    float innerWidth = 1.3f;  // x
    float innerDepth = 0.9f;  // z
    float border = 0.05f;
    float height = 0.006f;
};

// A flat box standing in for the back wall or the floor.
struct PanelShape {
    engine::Vec3 size;
    engine::Vec3 position;  // centre
};

// One look of the knife: a blade in the x-z plane, cutting edge towards -z, handle towards +x.
struct KnifeLookShape {
    float bladeLength = 3.4f;  // x
    float bladeDepth = 0.34f;  // z
    float bladeThickness = 0.025f;
    float tipTaper = 0.2f;      // part of the length over which the blade narrows to its tip
    float edgeThinning = 0.7f;  // how much thinner the cutting edge is than the spine
    float bevel = 0;            // part of the depth ground down to the edge; 0: the whole depth
    float spineHeight = 0;      // a holder along the back of the blade (razor); 0 for none
    float handleLength = 0.9f;
    float handleDepth = 0.14f;
    float handleThickness = 0.1f;
    engine::Vec3 offset;  // where the look sits under the knife
};

struct ScenerySet {
    CounterShape counter;
    SlotMarkShape slotMark;
    PanelShape backWall;
    PanelShape floor;
    KnifeLookShape knife, razor, cleaver;
};

void ReadAsset(const engine::AssetReader& reader, CounterShape& out);
void ReadAsset(const engine::AssetReader& reader, SlotMarkShape& out);
void ReadAsset(const engine::AssetReader& reader, PanelShape& out);
void ReadAsset(const engine::AssetReader& reader, KnifeLookShape& out);
void ReadAsset(const engine::AssetReader& reader, ScenerySet& out);

inline constexpr const char* kSceneryAsset = "Cutting/Scenery";

}  // namespace content::geometry
