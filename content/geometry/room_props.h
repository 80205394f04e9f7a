#pragma once
// The room behind the table ("Cutting/Room"): a window, a shelf with jars and potted plants
// (the light is each environment's own), all sizes in world units. One mesh holds every prop, by
// material: wood (submesh 0), ceramic (1), leaves (2) and the sky through the window (3), so the
// whole room costs four draw calls however many props an environment authors.

#include <memory>
#include <vector>

#include "platform/math.h"
#include "platform/render/mesh.h"
#include "platform/resources.h"

namespace content::geometry {

struct WindowShape {
    engine::Vec3 center;  // on the wall's face
    float width = 1.6f, height = 1.1f, frame = 0.08f;
};

struct ShelfShape {
    engine::Vec3 center;  // of the board's top face, against the wall
    float width = 1.8f, depth = 0.3f, thickness = 0.06f;
};

// A jar on the shelf or a pot on the table; plants grow `leaves` leaves out of their pot.
struct PotShape {
    engine::Vec3 base;  // middle of its foot
    float radius = 0.12f, height = 0.25f;
    int leaves = 0;
    float leafLength = 0.45f;
};

struct RoomProps {
    WindowShape window;
    ShelfShape shelf;
    std::vector<PotShape> pots;
};

std::shared_ptr<engine::Mesh> MakeRoomProps(const RoomProps& props);

void ReadAsset(const engine::AssetReader& reader, PotShape& out);
void ReadAsset(const engine::AssetReader& reader, RoomProps& out);

inline constexpr const char* kRoomAsset = "Cutting/Room";

}  // namespace content::geometry
