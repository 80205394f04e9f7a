/*
 * Generates the store's furniture in code. Models are sets of rounded blocks made through Parts; a
 * tier number decides the shape and the StoreLooks asset gives the colours. RegisterStoreFurniture
 * registers the sparkles and then a prefab for each couch, decor set and finish of each room, with
 * a second, table-size prefab for couches. A model is built when its prefab's lambda runs, from a
 * copy of the look taken at registration. BuildBareRoom and BuildBoxes use no prefab and build
 * straight under the given parent.
 */
#include "content/store/store_furniture.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/geometry/material_styles.h"
#include "feedback/feedback_system/feedback_particle.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"

namespace content::store {

namespace {

using engine::Color;
using engine::Vec3;

constexpr int kRounding = 3;

// Scales the colour channels, caps them at 1 and keeps alpha. With k = 1.1, 0.5 becomes 0.55 and
// 0.95 stops at 1. There is no lower cap, so k must not be negative.
Color Shade(Color c, float k) {
    return {std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f), c.a};
}
constexpr const char* kWoodTexture = "CounterWood";
// The room's inside: walls at x = +-2.6 and z = 3, floor at y = 0, ceiling at 4.2.
constexpr float kHalfWidth = 2.6f, kBack = 3.0f, kFront = -3.0f, kHeight = 4.2f;

// Makes the parts of one model: rounded blocks in flat or wood-grained colours.
class Parts {
  public:
    // Holds references to the engine and the root, so a Parts must not outlive them; those made
    // here last for one build.
    Parts(engine::Engine& engine, engine::Transform& root)
        : _engine(engine),
          _root(root),
          _factory(engine.resources().Load<geometry::TextureStyles>(geometry::kTexturesAsset)) {}

    // The centre is local to the root, so a scale or yaw set on the root carries the whole model
    // with it.
    engine::GameObject* Block(const char* name, Vec3 size, Vec3 centre, Color color,
                              float radius = 0.02f, bool wood = false) {
        engine::GameObject* part = _engine.CreateObject(name, &_root);
        part->transform()->set_localPosition(centre);
        // A corner cannot be rounder than half the thinnest side. The throw pillow asks for 0.1
        // but is 0.12 deep, so it gets 0.06.
        float round = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
        part->AddComponent<engine::MeshFilter>()->set_sharedMesh(
            engine::MakeRoundedBox(size, round, kRounding, name));
        geometry::MaterialStyle style;
        style.name = name;
        style.color = color;
        style.texture = wood ? kWoodTexture : "";
        part->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(_factory.Make(style));
        return part;
    }
    // A block standing on y = `base`.
    engine::GameObject* Standing(const char* name, Vec3 size, Vec3 foot, Color color,
                                 float radius = 0.02f, bool wood = false) {
        // Raises the centre by half the height: the futon's mattress, 0.2 high with its foot at
        // 0.16, is centred at 0.26.
        return Block(name, size, {foot.x, foot.y + size.y / 2, foot.z}, color, radius, wood);
    }

  private:
    engine::Engine& _engine;
    engine::Transform& _root;
    geometry::MaterialFactory _factory;
};

// Couches get wider, deeper and finer with each tier.
void BuildCouch(Parts& p, const CouchLook& look, int tier) {
    // Tiers 0 to 3 give widths of 1.7, 2.05, 2.4 and 2.75. The couch is centred on its origin with
    // its back towards +z, the side of the room's back wall.
    const float width = 1.7f + 0.35f * static_cast<float>(tier);
    const float depth = 0.85f + 0.06f * static_cast<float>(tier);
    if (tier == 0) {  // a futon: a low frame, a mattress and a bolster against the wall
        p.Standing("Frame", {width, 0.16f, depth}, {0, 0, 0}, look.wood, 0.02f, true);
        p.Standing("Mattress", {width - 0.06f, 0.2f, depth - 0.06f}, {0, 0.16f, 0}, look.fabric,
                   0.08f);
        // Starts at 0.34, just under the mattress's top at 0.36, so no gap shows between them.
        p.Standing("Bolster", {width - 0.2f, 0.42f, 0.22f}, {0, 0.34f, depth / 2 - 0.16f},
                   look.cushion, 0.1f);
        return;
    }
    // The height at which the base starts. The parts above add it too, so the couch rises as a
    // whole, and the Leg blocks are exactly this high.
    const float legs = tier >= 2 ? 0.16f : 0.06f;
    const float armWidth = tier == 3 ? 0.26f : 0.2f;
    // The space between the arms, shared out among the seats: 2.05 - 0.4 = 1.65 at tier 1.
    const float inner = width - 2 * armWidth;
    const float backDepth = 0.22f;
    // The base's height, 0.28, is repeated in the back, arms and seats, and 0.42 further down is
    // that plus the seat's 0.14. Change them together.
    p.Standing("Base", {width, 0.28f, depth}, {0, legs, 0}, look.fabric, 0.05f);
    p.Standing("Back", {width, 0.62f + 0.06f * static_cast<float>(tier), backDepth},
               {0, legs + 0.28f, depth / 2 - backDepth / 2}, look.fabric, 0.07f);
    for (int side : {-1, 1}) {
        // Puts each arm's outer face flush with the couch's edge: at tier 1 the centre is at 0.925
        // and the face at 1.025, half of 2.05.
        float x = static_cast<float>(side) * (width - armWidth) / 2;
        p.Standing(side < 0 ? "ArmLeft" : "ArmRight", {armWidth, 0.36f, depth},
                   {x, legs + 0.28f, 0}, look.fabric, tier == 3 ? 0.12f : 0.06f);
    }
    // Two seats at tier 1, three from tier 2 on.
    const int seats = std::min(tier + 1, 3);
    const float seatWidth = inner / static_cast<float>(seats);
    for (int i = 0; i < seats; ++i) {
        // The middle of slot i: at tier 1 the slots are 0.825 wide and their centres lie at
        // -0.4125 and 0.4125.
        float x = -inner / 2 + seatWidth * (static_cast<float>(i) + 0.5f);
        // The shorter depth and the shift forward leave 0.02 free both at the couch's front edge
        // and before the back.
        p.Standing("Seat", {seatWidth - 0.03f, 0.14f, depth - backDepth - 0.04f},
                   {x, legs + 0.28f, -backDepth / 2}, look.cushion, 0.06f);
        if (tier >= 2) {
            // Stands on the seat's top and sinks 0.01 into the back, so the two meet without a
            // gap.
            p.Standing("BackCushion", {seatWidth - 0.05f, 0.42f, 0.16f},
                       {x, legs + 0.42f, depth / 2 - backDepth - 0.07f}, look.cushion, 0.07f);
        }
    }
    if (tier >= 2) {
        Color legColor = look.wood;
        for (int sx : {-1, 1}) {
            for (int sz : {-1, 1}) {
                // Tier 2 legs show wood grain; tier 3 uses the same colour plain.
                p.Standing("Leg", {0.08f, legs, 0.08f},
                           {static_cast<float>(sx) * (width / 2 - 0.1f), 0,
                            static_cast<float>(sz) * (depth / 2 - 0.1f)},
                           legColor, 0.02f, tier == 2);
            }
        }
    }
    if (tier == 3) {  // throw pillows and buttoned tufts on the back
        for (int side : {-1, 1}) {
            p.Standing("Pillow", {0.36f, 0.34f, 0.12f},
                       {static_cast<float>(side) * (inner / 2 - 0.28f), legs + 0.42f,
                        depth / 2 - backDepth - 0.2f},
                       look.wood, 0.1f);
        }
        for (int i = 0; i < 5; ++i) {
            float x = -inner / 2 + inner * (static_cast<float>(i) + 0.5f) / 5;
            p.Block("Tuft", {0.05f, 0.05f, 0.03f}, {x, legs + 0.8f, depth / 2 - backDepth - 0.01f},
                    look.fabric, 0.02f);
        }
    }
}

// Sizes and leaf offsets grow with the scale but the foot does not, so a larger plant stays on its
// spot. At 1.5 the pot is 0.69 high.
void BuildPlant(Parts& p, const DecorLook& look, Vec3 foot, float scale) {
    p.Standing("Pot", Vec3{0.42f, 0.46f, 0.42f} * scale, foot, look.pot, 0.12f * scale);
    // Centres of the leaf clumps above the foot at scale 1. The lowest reaches down to 0.45, just
    // inside the pot's top at 0.46.
    const Vec3 leaves[] = {
        {0, 0.78f, 0}, {-0.16f, 0.66f, 0.06f}, {0.15f, 0.7f, -0.05f}, {0.02f, 0.98f, 0.04f}};
    for (const Vec3& leaf : leaves) {
        float side = 0.42f * scale;
        // A radius of half the side turns the cube into a ball.
        p.Block("Leaves", {side, side, side}, foot + leaf * scale, look.leaf, side / 2);
    }
}

void BuildLamp(Parts& p, const DecorLook& look, Vec3 foot) {
    p.Standing("LampFoot", {0.34f, 0.05f, 0.34f}, foot, look.frame, 0.02f);
    p.Standing("LampPole", {0.05f, 1.45f, 0.05f}, foot, look.frame, 0.02f);
    // Starts 0.03 below the top of the pole, so shade and pole overlap.
    p.Standing("LampShade", {0.48f, 0.38f, 0.48f}, foot + Vec3{0, 1.42f, 0}, look.shade, 0.1f);
}

void BuildPicture(Parts& p, const DecorLook& look, Vec3 centre, Vec3 size) {
    // The size is that of the frame; the picture is 0.12 smaller each way, which leaves a border
    // of 0.06. It stands 0.015 out of the frame towards the room. Width and height must therefore
    // exceed 0.12.
    p.Block("Frame", size, centre, look.frame, 0.01f);
    p.Block("Picture", {size.x - 0.12f, size.y - 0.12f, 0.02f}, centre + Vec3{0, 0, -0.03f},
            look.picture, 0.005f);
}

// Each decor set adds to the last: a plant; a lamp; two pictures; a rug, a tall plant and a
// shelf of books.
void BuildDecor(Parts& p, const DecorLook& look, int tier) {
    // The tall plant of tier 3 is the same plant enlarged in place, not a second one.
    const float plantScale = tier == 3 ? 1.5f : 1.0f;
    BuildPlant(p, look, {-2.0f, 0, 2.35f}, plantScale);
    if (tier >= 1) {
        BuildLamp(p, look, {1.95f, 0, 2.4f});
    }
    if (tier >= 2) {
        // With a depth of 0.05 the frame's rear lies at z = 2.985, inside the painted wall's slab,
        // so it does not float.
        BuildPicture(p, look, {-0.55f, 2.2f, kBack - 0.04f}, {0.8f, 0.62f, 0.05f});
        BuildPicture(p, look, {0.5f, 2.35f, kBack - 0.04f}, {0.6f, 0.8f, 0.05f});
    }
    if (tier >= 3) {
        p.Standing("Rug", {3.2f, 0.02f, 1.9f}, {0, 0.01f, 0.7f}, look.frame, 0.01f);
        // Lies 0.01 higher than the rug below it, so it shows on top, with a border of 0.125 all
        // round.
        p.Standing("RugInside", {2.95f, 0.02f, 1.65f}, {0, 0.02f, 0.7f}, look.rug, 0.01f);
        p.Block("Shelf", {0.9f, 0.05f, 0.26f}, {-1.7f, 1.75f, kBack - 0.14f}, look.frame, 0.01f,
                true);
        const Color books[] = {look.picture, look.rug, look.shade, look.leaf};
        for (int i = 0; i < 4; ++i) {
            // The foot at 1.775 is the shelf's top, 1.75 plus half of 0.05. Heights alternate
            // between 0.28 and 0.25.
            p.Standing("Book", {0.09f, 0.28f - 0.03f * static_cast<float>(i % 2), 0.2f},
                       {-2.0f + 0.12f * static_cast<float>(i), 1.775f, kBack - 0.14f}, books[i],
                       0.01f);
        }
    }
}

// Paint and parquet; then wainscot with a rail; then mouldings and panels.
void BuildFinish(Parts& p, const FinishLook& look, int tier) {
    const float width = 2 * kHalfWidth, depth = kBack - kFront;
    p.Block("Floor", {width, 0.03f, depth}, {0, 0.01f, (kBack + kFront) / 2}, look.floor, 0.005f,
            true);
    // The finish lies just inside the bare room's surfaces: this wall's face is at z = 2.965, in
    // front of the bare one at 3.
    p.Block("BackWall", {width, kHeight, 0.03f}, {0, kHeight / 2, kBack - 0.02f}, look.wall,
            0.005f);
    for (int side : {-1, 1}) {
        p.Block(side < 0 ? "LeftWall" : "RightWall", {0.03f, kHeight, depth},
                {static_cast<float>(side) * (kHalfWidth - 0.02f), kHeight / 2, 0}, look.wall,
                0.005f);
    }
    // Its face stands 0.005 in front of the wainscot's, so the skirting still shows once tier 1
    // adds that.
    p.Standing("Skirting", {width, 0.14f, 0.05f}, {0, 0, kBack - 0.05f}, look.trim, 0.01f);
    if (tier >= 1) {
        p.Standing("Wainscot", {width, 1.1f, 0.04f}, {0, 0, kBack - 0.05f}, look.trim, 0.01f);
        // Rests on the wainscot, so its foot must equal the wainscot's height of 1.1.
        p.Standing("Rail", {width, 0.07f, 0.08f}, {0, 1.1f, kBack - 0.06f}, look.floor, 0.02f,
                   true);
    }
    if (tier >= 2) {
        // The foot is lowered by the moulding's own height, so its top meets the ceiling at 4.2.
        p.Standing("Crown", {width, 0.16f, 0.12f}, {0, kHeight - 0.16f, kBack - 0.07f}, look.trim,
                   0.03f);
        for (int i = 0; i < 6; ++i) {
            // Six equal slots of about 0.87 across the wall, with a 0.62 wide panel in the middle
            // of each. In height the panels run from 0.22 to 0.92, between skirting and rail.
            float x = -kHalfWidth + width * (static_cast<float>(i) + 0.5f) / 6;
            p.Standing("Panel", {0.62f, 0.7f, 0.03f}, {x, 0.22f, kBack - 0.08f}, look.wall, 0.01f);
        }
    }
}

void RegisterSparkles(engine::Engine& engine) {
    engine.prefabs().Register(engine::MakePrefab(kSparklesPrefab, [](engine::GameObject& root) {
        auto* system = root.AddComponent<engine::ParticleSystem>();
        system->main.loop = false;
        system->main.duration = 0.5f;
        system->main.startLifetime = 0.9f;
        system->main.startSpeed = 1.6f;
        system->main.startSize = 0.07f;
        system->main.startColor = {1, 0.9f, 0.45f, 1};
        system->main.gravityModifier = 0.35f;
        system->main.simulationSpace = engine::ParticleSimulationSpace::World;
        // No steady stream, which leaves the burst as the one source of particles.
        system->emission.rateOverTime = 0;
        system->emission.bursts.push_back({0, 12});
        system->shape.radius = 0.25f;
        // Emits from the mesh it is placed on, so the whole new model sparkles.
        root.AddComponent<Core::FeedbackSystem::VN_FeedbackSystem_FeedbackParticleWithMeshShape>();
    }));
}

// The lambda copies build, scale and yaw because it runs after this function has returned. Both
// are set on the root, so a build function works in full-size units for either form of a couch.
template <class Build>
void Register(engine::Engine& engine, const std::string& name, Build build, float scale = 1,
              float yaw = 0) {
    engine.prefabs().Register(
        engine::MakePrefab(name, [build, scale, yaw](engine::GameObject& root) {
            root.transform()->set_localScale({scale, scale, scale});
            root.transform()->set_localEulerAngles({0, yaw, 0});
            Parts parts(root.engine(), *root.transform());
            build(parts);
        }));
}

}  // namespace

void RegisterStoreFurniture(engine::Engine& engine) {
    // The sparkles prefab doubles as the mark that registration has been done, so a second call
    // changes nothing. Registering that name elsewhere first would leave the furniture out.
    if (engine.prefabs().Find(kSparklesPrefab)) {
        return;
    }
    RegisterSparkles(engine);
    const StoreLooks& looks = engine.resources().Load<StoreLooks>(kStoreLooksAsset);
    for (std::size_t r = 0; r < looks.rooms.size(); ++r) {
        const RoomLook& room = looks.rooms[r];
        // Names count from 1: the first room's second couch is Room1_Couch2, and its table form
        // Room1_TableCouch2.
        const std::string prefix = "Room" + std::to_string(r + 1) + "_";
        for (std::size_t i = 0; i < room.couches.size(); ++i) {
            const CouchLook look = room.couches[i];
            // The shape stops at the last tier: a fifth couch is built like the fourth, in its own
            // colours.
            const int tier = static_cast<int>(std::min<std::size_t>(i, 3));
            const std::string n = std::to_string(i + 1);
            Register(engine, prefix + "Couch" + n,
                     [look, tier](Parts& p) { BuildCouch(p, look, tier); });
            Register(
                engine, prefix + "TableCouch" + n,
                [look, tier](Parts& p) { BuildCouch(p, look, tier); }, looks.tableScale,
                looks.tableCouchYaw);
        }
        for (std::size_t i = 0; i < room.decor.size(); ++i) {
            const DecorLook look = room.decor[i];
            const int tier = static_cast<int>(std::min<std::size_t>(i, 3));
            Register(engine, prefix + "Decor" + std::to_string(i + 1),
                     [look, tier](Parts& p) { BuildDecor(p, look, tier); });
        }
        for (std::size_t i = 0; i < room.finishes.size(); ++i) {
            const FinishLook look = room.finishes[i];
            // Capped at 2, the last step BuildFinish knows, where couches and decor go up to 3.
            const int tier = static_cast<int>(std::min<std::size_t>(i, 2));
            Register(engine, prefix + "WallsAndFloor" + std::to_string(i + 1),
                     [look, tier](Parts& p) { BuildFinish(p, look, tier); });
        }
    }
}

void BuildBareRoom(engine::Engine& engine, engine::Transform& parent, const StoreLooks& looks) {
    Parts p(engine, parent);
    // The extra 0.2 covers the thickness of both side walls. The slabs lie outside the room's
    // measures, so their inner faces are at y = 0, z = 3 and x = +-2.6; the front stays open.
    const float width = 2 * kHalfWidth + 0.2f, depth = kBack - kFront;
    p.Block("BareFloor", {width, 0.1f, depth}, {0, -0.05f, 0}, looks.bare.floor, 0.01f);
    p.Block("BareBackWall", {width, kHeight, 0.1f}, {0, kHeight / 2, kBack + 0.05f},
            looks.bare.wall, 0.01f);
    for (int side : {-1, 1}) {
        p.Block("BareSideWall", {0.1f, kHeight, depth},
                {static_cast<float>(side) * (kHalfWidth + 0.05f), kHeight / 2, 0}, looks.bare.trim,
                0.01f);
    }
    p.Block("Ceiling", {width, 0.1f, depth}, {0, kHeight + 0.05f, 0}, Shade(looks.bare.wall, 1.1f),
            0.01f);
}

engine::GameObject* BuildBoxes(engine::Engine& engine, engine::Transform& parent,
                               const StoreLooks& looks) {
    // The pile hangs under one object, which is returned so that the caller can handle it as a
    // whole.
    engine::GameObject* boxes = engine.CreateObject("Boxes", &parent);
    Parts p(engine, *boxes->transform());
    p.Standing("Box", {0.6f, 0.5f, 0.5f}, {-0.4f, 0, 0}, looks.boxes, 0.02f);
    p.Standing("Box", {0.5f, 0.4f, 0.45f}, {0.3f, 0, 0.05f}, Shade(looks.boxes, 0.9f), 0.02f);
    // Stands on the first box, whose height of 0.5 is this one's foot.
    p.Standing("Box", {0.45f, 0.35f, 0.4f}, {-0.35f, 0.5f, 0.02f}, Shade(looks.boxes, 1.05f),
               0.02f);
    return boxes;
}

}  // namespace content::store
