/*
 * Turns the soaps of the UnlockSoaps asset into pictures for the unlock screens and solid bars for
 * the counter. ReadAsset checks the data on loading; after that both paths find a soap by name
 * through UnlockSoaps::Find and log a name it lacks. SoapPictures wraps the picture path as a
 * look-up for the controllers, while UnlockedSoapsOnCounter::Start asks which soaps the player's
 * wins have unlocked and builds them in a row.
 */
#include "content/unlocks/unlock_soaps.h"

#include <set>

#include "content/geometry/asset_values.h"
#include "content/geometry/material_styles.h"
#include "content/ui_kit/icon_painter.h"
#include "foundation/progression/progression_helper.h"
#include "levelflow/unlocks/unlocked_items.h"
#include "platform/debug.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/renderer.h"
#include "platform/transform.h"
#include "sdk/abtest/level_funnel_manager.h"

namespace content::unlocks {

namespace {

constexpr const char* kSilhouetteSuffix = "Silhouette";
constexpr int kRounding = 3;

// Scales the three colour channels and leaves alpha alone: 0.7 turns a channel of 0.5 into 0.35.
engine::Color Shade(engine::Color c, float by) {
    return {c.r * by, c.g * by, c.b * by, c.a};
}

// A bar of soap seen from the front and a little above: its top face, its front, a pressed
// oval mark and a gloss; one colour for the silhouette.
std::vector<IconShape> SoapShapes(const SoapLook& look, bool silhouette, engine::Color grey) {
    engine::Color skin = silhouette ? grey : look.skin;
    engine::Color inside = silhouette ? grey : look.inside;
    std::vector<IconShape> shapes;
    shapes.push_back(RoundBox(0.1f, 0.14f, 0.9f, 0.7f, 0.12f, Shade(skin, 0.7f)));
    // Added after the darker box and overlapping it from 0.3 to 0.7 in height, which leaves the
    // strip from 0.14 to 0.3 as the soap's front.
    shapes.push_back(RoundBox(0.1f, 0.3f, 0.9f, 0.82f, 0.14f, skin));
    if (!silhouette) {
        shapes.push_back(Grown(Disc({0.5f, 0.58f}, 0.16f, inside), {0.5f, 0.58f}, 1.0f, inside));
        // The smaller disc leaves a ring of the inside colour, 0.16 - 0.11 = 0.05 wide.
        shapes.push_back(Disc({0.5f, 0.58f}, 0.11f, Shade(skin, 0.9f)));
        shapes.push_back(RoundBox(0.18f, 0.7f, 0.5f, 0.76f, 0.03f, {1, 1, 1, 0.55f}));
    }
    return shapes;
}

void BuildSoap(engine::Engine& engine, engine::Transform& parent, const SoapLook& look,
               const SoapDisplay& display, engine::Vec3 position,
               geometry::MaterialFactory& materials) {
    engine::GameObject* soap = engine.CreateObject(look.name, &parent);
    soap->transform()->set_position(position);
    soap->AddComponent<engine::MeshFilter>()->set_sharedMesh(
        engine::MakeRoundedBox(display.size, display.radius, kRounding, look.name));
    // Only the skin colour reaches the solid bar; `inside` serves the drawn picture.
    geometry::MaterialStyle style;
    style.name = look.name;
    style.color = look.skin;
    soap->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(materials.Make(style));
}

}  // namespace

// Linear search, first match wins; the duplicate check on reading makes that match the only one.
// The result points into `soaps`, so it holds only while that list is unchanged.
const SoapLook* UnlockSoaps::Find(const std::string& name) const {
    for (const SoapLook& soap : soaps) {
        if (soap.name == name) {
            return &soap;
        }
    }
    return nullptr;
}

void ReadAsset(const engine::AssetReader& reader, SoapLook& out) {
    out.name = reader.String("name");
    out.title = reader.String("title");
    if (out.title.empty()) {
        reader.Fail("title", "a soap needs a title");
    }
    out.skin = geometry::ReadColor(reader, "skin");
    out.inside = geometry::ReadColor(reader, "inside");
}

void ReadAsset(const engine::AssetReader& reader, SoapDisplay& out) {
    out.first = geometry::ReadVec3(reader, "first");
    out.step = geometry::ReadVec3(reader, "step");
    out.size = geometry::ReadVec3(reader, "size");
    out.radius = reader.Float("radius");
}

void ReadAsset(const engine::AssetReader& reader, UnlockSoaps& out) {
    out.soaps = reader.ReadList<SoapLook>("soaps");
    std::set<std::string> names;
    for (const SoapLook& soap : out.soaps) {
        // insert gives false in `second` for a name already seen, e.g. another "Mint".
        if (!names.insert(soap.name).second) {
            reader.Fail("soaps", "two soaps are named " + soap.name);
        }
    }
    out.silhouette = geometry::ReadColor(reader, "silhouette");
    out.pictureSize = reader.Int("pictureSize");
    out.display = reader.Read<SoapDisplay>("display");
}

std::shared_ptr<const engine::Sprite> SoapPicture(const UnlockSoaps& soaps,
                                                  const std::string& name) {
    std::string soapName = name;
    bool silhouette = name.ends_with(kSilhouetteSuffix);
    if (silhouette) {
        // The suffix is 10 characters, so "MintSilhouette" (14) is cut to "Mint" for the search,
        // while the full name still goes to PaintIcon and the log.
        soapName.resize(name.size() - std::string_view(kSilhouetteSuffix).size());
    }
    const SoapLook* look = soaps.Find(soapName);
    if (!look) {
        Debug::LogError("UNLOCKS: [" + name + "] no soap of that name in UnlockSoaps");
        return nullptr;
    }
    return PaintIcon(name, SoapShapes(*look, silhouette, soaps.silhouette), soaps.pictureSize);
}

BaseProject::UnlockScreenSystem::UnlockPictures SoapPictures(engine::Engine& engine) {
    const UnlockSoaps& soaps = engine.resources().Load<UnlockSoaps>(kUnlockSoapsAsset);
    // Holds a reference to the loaded asset, not a copy, so the asset has to outlive the
    // controllers that keep this look-up.
    return [&soaps](const std::string& name) { return SoapPicture(soaps, name); };
}

void UnlockedSoapsOnCounter::Start() {
    // Without a funnel manager the counter stays empty and the wins are not asked for.
    if (BaseProject::ABTest::VN_ABTest_LevelFunnelManager::IsNull()) {
        return;
    }
    // The regular game's wins, a VIP level's scenes included: the soaps are the player's.
    int level = BaseProject::ProgressionSystem::VN_ProgressionSystem_ProgressionHelper::
        GameCoreProgression();
    std::vector<std::string> unlocked = BaseProject::UnlockScreenSystem::UnlockedItemsBefore(level);
    if (unlocked.empty()) {
        return;
    }
    const UnlockSoaps& soaps = engine().resources().Load<UnlockSoaps>(kUnlockSoapsAsset);
    const auto& textures =
        engine().resources().Load<geometry::TextureStyles>(geometry::kTexturesAsset);
    geometry::MaterialFactory materials(textures);
    engine::GameObject* row = engine().CreateObject("UnlockedSoaps", transform());
    engine::Vec3 at = soaps.display.first;
    for (const std::string& name : unlocked) {
        const SoapLook* look = soaps.Find(name);
        if (!look) {
            Debug::LogError("UNLOCKS: [" + name + "] no soap of that name in UnlockSoaps");
            // Skips without moving `at`, so an unknown name leaves no gap: with x starting at 0
            // and a step of 0.3, a bad second name of three puts the third soap at 0.3, not 0.6.
            continue;
        }
        BuildSoap(engine(), *row->transform(), *look, soaps.display, at, materials);
        shown.push_back(name);
        at = at + soaps.display.step;
    }
}

}  // namespace content::unlocks
