/*
 * Checks that the authored cutting data agrees with itself: bars against the knife's height and
 * path, prices against piece counts, slots against the counter, cameras against the bars they
 * frame. Tests open raw assets through Content() and compare them with the typed shapes from
 * Shapes() and Scenery(). Many limits are relations between assets, so moving a bar, slot or
 * camera in one can fail a test that seems to be about another. One test has a second use: with an
 * environment variable set, it writes the piece position files in place of checking them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "content/geometry/asset_values.h"
#include "content/geometry/material_styles.h"
#include "content/geometry/piece_positions.h"
#include "content/geometry/scenery_shapes.h"
#include "content/geometry/soap_shape.h"
#include "content/geometry/soap_slice.h"
#include "content/geometry/textures.h"
#include "content/scenes/sets/scene_looks.h"
#include "platform/ease.h"
#include "platform/resources.h"
#include "support/content_assets.h"

namespace {

using namespace content::geometry;
using engine::AssetReader;
using test_support::Content;
using test_support::Scenery;
using test_support::Shapes;

std::string ControllerAsset(int level) {
    return "Cutting/SoapControllers/Level" + std::to_string(level);
}
float KnifeHeight() {
    return ReadVec3(Content().Open("Cutting/KnifePoints"), "knifeEndPoint").y;
}
// Keeps the order of the asset, which the tests below rely on: slots 0 and 1 give the two columns,
// 0 and 2 the front and back row.
std::vector<Vec3> SlotPositions() {
    std::vector<Vec3> out;
    for (const AssetReader& slot : Content().Open("Cutting/Slots").Array("soapSlots")) {
        out.push_back(ReadVec3(slot, "position"));
    }
    return out;
}

TEST(CuttingAssets, EveryFileParses) {
    std::filesystem::path root = std::filesystem::path(MORVANE_RESOURCE_DIR);
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Cutting")) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        // Assets are named by their path below the resource folder without the extension:
        // Cutting/KnifePoints.json is opened as Cutting/KnifePoints.
        std::string name = std::filesystem::relative(entry.path(), root).replace_extension("");
        EXPECT_NO_THROW(Content().Open(name)) << name;
        ++files;
    }
    // An emptied folder would otherwise pass, since the loop would have nothing to check.
    EXPECT_GE(files, 20);
    EXPECT_NO_THROW(Shapes());
    EXPECT_NO_THROW(Scenery());
    EXPECT_NO_THROW(Content().Load<TextureStyles>(kTexturesAsset));
}

TEST(CuttingAssets, ReadersNameTheBadKey) {
    // This is a copy of the first level, so spoiling it leaves the loaded asset as it was for the
    // other tests.
    nlohmann::json shape = Content().Open(kSoapShapesAsset).json()["levels"][0];
    shape["markDepth"] = 1.0;  // deeper than the slice
    auto file = std::make_shared<const std::string>("SoapShapes");
    SoapBarShape out;
    try {
        ReadAsset(AssetReader(shape, file, "levels[0]"), out);
        FAIL() << "a mark deeper than its slice was accepted";
    } catch (const engine::ResourceError& error) {
        EXPECT_NE(error.key().find("markDepth"), std::string::npos) << error.key();
    }
    nlohmann::json color = {{"c", {{"r", 1.5}, {"g", 0}, {"b", 0}}}};
    EXPECT_THROW(ReadColor(AssetReader(color, file, ""), "c"), engine::ResourceError);
}

TEST(CuttingAssets, OneSoapControllerPerLevelStandingAtTheKnife) {
    std::set<std::string> templates;
    for (int level = 1; level <= 4; ++level) {
        AssetReader data = Content().Open(ControllerAsset(level)).Object("soapControllerData");
        EXPECT_EQ(data.Int("level"), level);
        templates.insert(data.String("soapTemplate"));
        EXPECT_GT(data.Float("riseUpTime"), 0);
        EXPECT_GT(data.Float("mergeTime"), 0);
        // The top slice's middle is at the knife's height, so the knife cuts exactly one slice;
        // each rise of one slice brings the next one there.
        const SoapBarShape& shape = Shapes().ForLevel(level);
        Vec3 spawn = ReadVec3(data, "firstSoapSpawnPosition");
        EXPECT_NEAR(spawn.y + shape.SliceCentre(0).y, KnifeHeight(), 1e-4f) << level;
        // After every own slice has risen and during a virtual rise the bar still reaches
        // below the counter top.
        float bottomAtMost = spawn.y - shape.barHeight() +
                             static_cast<float>(shape.sliceCount + 1) * shape.sliceThickness;
        // A bar of ten slices is counted as lifted by eleven thicknesses, ten for its own slices
        // and one for the virtual rise. Even then its bottom must lie more than 0.02 below zero
        // height.
        EXPECT_LT(bottomAtMost, -0.02f) << "level " << level << " lifts off the counter";
    }
    EXPECT_EQ(templates.size(), 4u);
}

TEST(CuttingAssets, AddManagerTableCoversEveryLevelOnce) {
    std::set<int> levels;
    for (const AssetReader& entry :
         Content().Open("Cutting/AddManagerData").Array("addManagerDatas")) {
        int level = entry.Int("level");
        EXPECT_TRUE(levels.insert(level).second) << "level " << level << " twice";
        std::string asset = entry.String("soapControllerData");
        ASSERT_TRUE(Content().Exists(asset)) << asset;
        // The file a row points to carries its own level, and a row copied without changing the
        // path would disagree with it here.
        EXPECT_EQ(Content().Open(asset).Object("soapControllerData").Int("level"), level);
    }
    EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4}));
}

TEST(CuttingAssets, PiecePricesRiseSoThatAMergePaysOff) {
    std::vector<float> prices;
    for (const AssetReader& price : Content().Open("Cutting/PiecesPrice").Array("_piecesPrice")) {
        prices.push_back(price.AsFloat());
    }
    ASSERT_EQ(prices.size(), 4u);
    EXPECT_FLOAT_EQ(prices[0], 0.25f) << "the economy's pacing assumes a quarter coin";
    for (int level = 2; level <= 4; ++level) {
        // The last two pieces of a slice are never paid.
        auto paid = [&](int l) {
            return static_cast<float>(Shapes().ForLevel(l).piecesPerSlice() - 2) * prices[l - 1];
        };
        EXPECT_GT(paid(level), 4 * paid(level - 1))
            << "one level-" << level << " bar must out-earn the four it replaces";
    }
}

TEST(CuttingAssets, MaterialPairsPerLevelNameGeneratedTextures) {
    const TextureStyles& textures = Content().Load<TextureStyles>(kTexturesAsset);
    std::set<int> levels;
    std::set<std::string> used;
    AssetReader asset = Content().Open("Cutting/MaterialChangerData");
    for (const AssetReader& entry : asset.Array("materialChangerDataList")) {
        levels.insert(entry.Int("level"));
        EXPECT_NO_THROW(entry.Bool("reverseMaterialsAtGoodSlices"));
        AssetReader pair = entry.Object("soapMaterials");
        for (const char* which : {"skinMaterial", "insideMaterial"}) {
            MaterialStyle style;
            ReadAsset(pair.Object(which), style);
            ASSERT_FALSE(style.texture.empty()) << which;
            EXPECT_NO_THROW(textures.Named(style.texture)) << style.texture;
            // The set spans all levels and both sides of the soap, so no texture may serve twice,
            // not even as skin and inside of one level.
            EXPECT_TRUE(used.insert(style.texture).second) << style.texture << " is shared";
        }
    }
    EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4}));
    MaterialFactory factory(textures);
    MaterialStyle style;
    ReadAsset(
        asset.Array("materialChangerDataList")[0].Object("soapMaterials").Object("skinMaterial"),
        style);
    // Equal styles give separate material objects, while the texture behind them is one shared
    // object.
    auto a = factory.Make(style), b = factory.Make(style);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->mainTexture(), b->mainTexture()) << "a texture is made once";
}

TEST(CuttingAssets, RecordedPiecePositionsMatchTheSlices) {
    // The variable counts as set whatever its value, even 0. The run then rewrites the files from
    // the shapes and skips the comparison, so a second run without it is needed to check them.
    bool write = std::getenv("MORVANE_WRITE_PIECE_POSITIONS") != nullptr;
    for (const SoapBarShape& shape : Shapes().levels) {
        nlohmann::json expected = PiecePositionsJson(shape);
        std::string name = PiecePositionsAsset(shape.level);
        if (write) {
            std::ofstream(std::string(MORVANE_RESOURCE_DIR) + "/" + name + ".json")
                << expected.dump(2) << "\n";
            continue;
        }
        ASSERT_TRUE(Content().Exists(name))
            << name << " is missing; run the tests once with MORVANE_WRITE_PIECE_POSITIONS=1";
        std::vector<AssetReader> positions = Content().Open(name).Array("positions");
        std::vector<PieceLayout> layout = SlicePieceLayout(shape);
        ASSERT_EQ(positions.size(), layout.size()) << name;
        ASSERT_EQ(static_cast<int>(positions.size()), shape.piecesPerSlice());
        for (std::size_t i = 0; i < positions.size(); ++i) {
            Vec3 p = ReadVec3(positions[i], "localPosition");
            EXPECT_NEAR(Distance(p, layout[i].localPosition), 0, 2e-6f) << name << " " << i;
            // A piece is placed by its centre, so its half size is added before comparing with
            // half the slice. Taking the absolute value checks both opposite faces at once. The
            // 1e-5 leaves room for rounding where a piece lies flush with the edge.
            Vec3 half = layout[i].size * 0.5f;
            EXPECT_LE(std::fabs(p.x) + half.x, shape.width * 0.5f + 1e-5f);
            EXPECT_LE(std::fabs(p.z) + half.z, shape.depth * 0.5f + 1e-5f);
            EXPECT_LE(std::fabs(p.y) + half.y, shape.sliceThickness * 0.5f + 1e-5f);
            AssetReader rotation = positions[i].Object("localRotation");
            // For a unit quaternion w = 1 means no rotation, which the size checks above depend
            // on, since they take the piece's sides as parallel to the slice's.
            EXPECT_FLOAT_EQ(rotation.Float("w"), 1);
        }
    }
}

TEST(CuttingAssets, PieceCountsKeepFourBarsCheap) {
    int previous = 0;
    for (int level = 1; level <= 4; ++level) {
        const SoapBarShape& shape = Shapes().ForLevel(level);
        EXPECT_GE(shape.piecesPerSlice(), 20);
        EXPECT_LE(shape.piecesPerSlice(), 40);
        EXPECT_GE(shape.sliceCount, 8);
        EXPECT_LE(shape.sliceCount, 12);
        // The limits above do not settle this one: 40 pieces in each of 12 resting slices would
        // make 4 * 12 * 40 = 1920, over the 1500 allowed. A level with many pieces has to have
        // fewer slices, or the reverse.
        int resting = 4 * shape.slicesWithPerfect() * shape.piecesPerSlice();
        EXPECT_GE(resting, previous);
        EXPECT_LE(resting, 1500) << "four level-" << level << " bars";
        previous = resting;
    }
}

TEST(CuttingAssets, KnifeSettingsAndContact) {
    AssetReader knife = Content().Open("Cutting/KnifeControllerData").Object("knifeControllerData");
    EXPECT_TRUE(engine::EaseFromName(knife.String("knifeTweenEaseType")).has_value());
    float speed = knife.Float("knifeTweenSpeed");
    EXPECT_GT(knife.Float("knifeTweenDuration"), 0);
    ASSERT_GT(speed, 0);
    // One short loop (cut, then a return 10% faster) takes about the 1.5 s the economy's pacing
    // assumes for one bar.
    AssetReader points = Content().Open("Cutting/KnifePoints");
    float shortPath =
        Distance(ReadVec3(points, "knifeStartPointShort"), ReadVec3(points, "knifeEndPoint"));
    if (knife.Bool("speedBased")) {
        // A path of 3 at speed 4 takes 0.75 s out and 3 / 4.4 = 0.68 s back, 1.43 s in all, which
        // lies within the 0.2 s allowed around 1.5.
        float loop = shortPath / speed + shortPath / (speed * 1.1f);
        EXPECT_NEAR(loop, 1.5f, 0.2f);
    }
    AssetReader contact = Content().Open("Cutting/KnifeData").Object("knifeData");
    AssetReader game = Content().Open("MorvaneData").Object("morvaneData").Object("layerMaskData");
    // The knife's data and the game's data each store this layer, and a change to one alone would
    // leave the two disagreeing on where the pieces are.
    EXPECT_EQ(contact.Int("cutSoapLayer"), game.Int("pieceLayer"));
    EXPECT_GT(contact.Float("knifeRotationTime"), 0);
    EXPECT_NO_THROW(ReadVec3(contact, "cutAngle"));
    EXPECT_NO_THROW(ReadVec3(contact, "clearAngle"));
    AssetReader layers = Content().Open("Cutting/LayerMasks");
    std::set<int> distinct{game.Int("pieceLayer"), game.Int("defaultLayer"),
                           layers.Int("knifeLayer"), layers.Int("passTriggerLayer")};
    EXPECT_EQ(distinct.size(), 4u);
    for (const AssetReader& pair : layers.Array("ignoreCollisions")) {
        std::vector<AssetReader> two = pair.AsArray();
        ASSERT_EQ(two.size(), 2u);
        for (const AssetReader& layer : two) {
            EXPECT_GE(layer.AsInt(), 0);
            EXPECT_LT(layer.AsInt(), 32);
        }
    }
    AssetReader colliders = Content().Open("Cutting/KnifeColliders");
    Vec3 blade = ReadVec3(colliders, "horizontalColliderSize");
    // The knife meets a slice at its middle, half a thickness from either face. A collider lower
    // than that stays inside the slice even if its whole height lay on one side.
    EXPECT_LT(blade.y, Shapes().ForLevel(1).sliceThickness * 0.5f)
        << "the cutting collider reaches into one slice only";
    EXPECT_NO_THROW(ReadVec3(colliders, "verticalColliderScale"));
    EXPECT_EQ(colliders.String("knifeTag"), "Knife");
}

// The knife's path runs clear of every bar at its turning points, and its blades cover the
// bars they serve.
TEST(CuttingAssets, KnifePathAndLooksFitTheSlots) {
    std::vector<Vec3> slots = SlotPositions();
    ASSERT_EQ(slots.size(), 4u);
    AssetReader slotAsset = Content().Open("Cutting/Slots");
    std::vector<AssetReader> entries = slotAsset.Array("soapSlots");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(entries[i].Int("controllerIndex"), i);
    }
    EXPECT_EQ(ReadVec3(slotAsset, "thirdSlotInitialPosition"), slots[2]);
    Vec3 middle = (slots[2] + slots[3]) * 0.5f;
    EXPECT_NEAR(Distance(ReadVec3(slotAsset, "thirdSlotMiddlePosition"), middle), 0, 1e-5f);

    const SoapBarShape& big = Shapes().ForLevel(4);
    const ScenerySet& scenery = Scenery();
    float halfBlade = scenery.cleaver.bladeDepth * 0.5f;  // the deepest look
    AssetReader points = Content().Open("Cutting/KnifePoints");
    float end = ReadVec3(points, "knifeEndPoint").z;
    float shortStart = ReadVec3(points, "knifeStartPointShort").z;
    float longStart = ReadVec3(points, "knifeStartPointLong").z;
    float frontRow = slots[0].z, backRow = slots[2].z;
    // Larger z is further back. The blade ends in front of the front row, turns for the short path
    // in the gap between the rows, and turns for the long path behind the back row. Half the
    // blade's depth and half the bar's are counted each time, so the bodies and not just their
    // centres stay apart.
    EXPECT_LT(end + halfBlade, frontRow - big.depth * 0.5f);
    EXPECT_GT(shortStart - halfBlade, frontRow + big.depth * 0.5f);
    EXPECT_LT(shortStart + halfBlade, backRow - big.depth * 0.5f);
    EXPECT_GT(longStart - halfBlade, backRow + big.depth * 0.5f);
    EXPECT_EQ(ReadVec3(points, "knifeStartPointShort").y, KnifeHeight());
    EXPECT_EQ(ReadVec3(points, "knifeStartPointLong").y, KnifeHeight());

    auto covers = [&](const KnifeLookShape& look, float x0, float x1) {
        float lo = look.offset.x - look.bladeLength * 0.5f,
              hi = look.offset.x + look.bladeLength * 0.5f;
        return lo <= x0 && hi >= x1;
    };
    float left = slots[0].x - big.width * 0.5f, right = slots[1].x + big.width * 0.5f;
    EXPECT_TRUE(covers(scenery.knife, left, right)) << "the wide knife spans both columns";
    EXPECT_TRUE(covers(scenery.cleaver, left, right));
    EXPECT_TRUE(covers(scenery.razor, left, slots[0].x + big.width * 0.5f))
        << "the narrow look spans the first bar";
    EXPECT_EQ(Content().Open("Cutting/KnifePoints").String("knifeTypeType"), "Razor");

    // Bars fit their slot marks, the marks stay apart and on the counter.
    const SlotMarkShape& mark = scenery.slotMark;
    EXPECT_GT(mark.innerWidth, big.width);
    EXPECT_GT(mark.innerDepth, big.depth);
    float outerX = mark.innerWidth * 0.5f + mark.border,
          outerZ = mark.innerDepth * 0.5f + mark.border;
    // Each mark reaches outerX to either side of its slot, so two neighbours stay apart when their
    // centres are more than twice that away from each other.
    EXPECT_GT(std::fabs(slots[1].x - slots[0].x), 2 * outerX);
    EXPECT_GT(std::fabs(slots[2].z - slots[0].z), 2 * outerZ);
    const CounterShape& counter = scenery.counter;
    for (Vec3 slot : slots) {
        EXPECT_LT(std::fabs(slot.x - counter.position.x) + outerX, counter.size.x * 0.5f);
        EXPECT_LT(std::fabs(slot.z - counter.position.z) + outerZ, counter.size.z * 0.5f);
        EXPECT_NEAR(slot.y, counter.position.y, 1e-6f) << "slots stand on the counter top";
    }
    for (const char* set : {"passTriggerShort", "passTriggerLong"}) {
        AssetReader trigger = slotAsset.Object(set);
        Vec3 centre = ReadVec3(trigger, "center");
        // Behind the bar, so the bar rises once the blade has passed it, and short of the
        // short start, so the short return reaches it.
        EXPECT_GT(centre.z, big.depth * 0.5f) << set;
        // The trigger's centre is relative to its slot, so the slot's z is added before comparing
        // it with the knife's path.
        EXPECT_LT(slots[0].z + centre.z, shortStart) << set;
        EXPECT_NEAR(centre.y, KnifeHeight(), 0.2f) << set;
    }
}

// Each camera sees every bar it frames whole, on a portrait phone screen.
TEST(CuttingAssets, CamerasFrameTheirBars) {
    std::vector<Vec3> slots = SlotPositions();
    const SoapBarShape& big = Shapes().ForLevel(4);
    // One slice is added above the knife's height, so the framing holds the top slice, whose
    // middle is at that height, with half a slice to spare.
    float top = KnifeHeight() + big.sliceThickness;
    struct Framing {
        const char* code;
        std::vector<int> slots;
    };
    std::vector<Framing> framings = {{"Main", {0}}, {"Dual", {0, 1}}, {"Quad", {0, 1, 2, 3}}};
    AssetReader asset = Content().Open("Cutting/Cameras");
    EXPECT_GT(asset.Float("defaultBlendTime"), 0);
    std::vector<AssetReader> cameras = asset.Array("cameras");
    for (const Framing& framing : framings) {
        const AssetReader* camera = nullptr;
        for (const AssetReader& c : cameras) {
            if (c.String("cameraCode") == framing.code) {
                camera = &c;
            }
        }
        ASSERT_NE(camera, nullptr) << framing.code;
        Vec3 position = ReadVec3(*camera, "position");
        engine::Quat toWorld = engine::Quat::Euler(ReadVec3(*camera, "rotation"));
        float tanHalf = std::tan(camera->Float("fieldOfView") * 0.5f * engine::kDegToRad);
        float aspect = 9.0f / 16.0f;
        for (int slot : framing.slots) {
            for (float dx : {-0.5f, 0.5f}) {
                for (float dz : {-0.5f, 0.5f}) {
                    for (float y : {0.0f, top}) {
                        Vec3 corner = slots[slot] + Vec3{dx * big.width, y, dz * big.depth};
                        // Undoing the camera's rotation gives the corner in the camera's own axes,
                        // with z as the distance ahead of it. A corner behind it has to stop the
                        // test, because the divisions below would turn it into a point that may
                        // look well framed.
                        Vec3 local = toWorld.Inverse() * (corner - position);
                        ASSERT_GT(local.z, 0) << framing.code;
                        // With a field of view of 60 degrees tanHalf is 0.577: at a distance of 10
                        // a corner may lie 5.77 above or below the middle, and 5.77 * 9 / 16 =
                        // 3.25 to the side. The field of view is therefore taken as the vertical
                        // one.
                        EXPECT_LE(std::fabs(local.y / local.z), tanHalf)
                            << framing.code << " slot " << slot;
                        EXPECT_LE(std::fabs(local.x / local.z), tanHalf * aspect)
                            << framing.code << " slot " << slot;
                    }
                }
            }
        }
    }
}

TEST(CuttingAssets, PoolHoldsEachLevelsReusableSlice) {
    std::set<std::string> names;
    for (const AssetReader& item : Content().Open("Cutting/ObjectPool").Array("poolItems")) {
        EXPECT_TRUE(names.insert(item.String("gameObject")).second);
        EXPECT_GT(item.Int("count"), 0);
    }
    EXPECT_EQ(names.size(), 4u);
}

}  // namespace

namespace {

// The knife at the back turn of each framing's path: its highest point, tilted to the clearing
// angle, seen from that framing's camera, must lie over the counter top well short of its back
// edge (the knife's rounded box on screen reaches further), or the knife seems to float against
// the wall; and nothing standing on the counter is in the way of its sweep.
TEST(CuttingAssets, TheKnifeTurnsOverTheCounterAndClearOfTheDecor) {
    const ScenerySet& room = Scenery();
    AssetReader points = Content().Open("Cutting/KnifePoints");
    float tilt = std::fabs(
        ReadVec3(Content().Open("Cutting/KnifeData").Object("knifeData"), "clearAngle").x);
    float halfDepth = std::max(room.knife.bladeDepth, room.cleaver.bladeDepth) * 0.5f;
    float tableTop = room.counter.position.y;
    float backEdge = room.counter.position.z + room.counter.size.z * 0.5f;
    struct Framing {
        const char* code;
        const char* backTurn;
    };
    std::vector<AssetReader> cameras = Content().Open("Cutting/Cameras").Array("cameras");
    for (Framing framing :
         {Framing{"Main", "knifeStartPointShort"}, Framing{"Dual", "knifeStartPointShort"},
          Framing{"Quad", "knifeStartPointLong"}}) {
        Vec3 turn = ReadVec3(points, framing.backTurn);
        // The blade's back edge, half a depth from its middle, swings up by the sine and stays
        // back by the cosine of the tilt. With half a depth of 0.4 and 30 degrees that is 0.2 up
        // and 0.35 back; 0.05 is added to the height.
        Vec3 top{0, turn.y + std::sin(tilt * engine::kDegToRad) * halfDepth + 0.05f,
                 turn.z + std::cos(tilt * engine::kDegToRad) * halfDepth};
        for (const AssetReader& camera : cameras) {
            if (camera.String("cameraCode") != framing.code) {
                continue;
            }
            Vec3 eye = ReadVec3(camera, "position");
            // Follows the line from the eye through the knife's top down to the height of the
            // counter. With the eye 5 above the counter and the top 1 above it, the line runs 5 /
            // 4 = 1.25 times as far: a top 4 further back than the eye is seen at 5. The eye must
            // be higher than the top.
            float along = (eye.y - tableTop) / (eye.y - top.y);
            float seenAt = eye.z + (top.z - eye.z) * along;
            EXPECT_LT(seenAt, backEdge - 0.1f) << framing.code << " seen against the wall";
        }
    }

    float reachX = room.knife.offset.x - room.knife.bladeLength * 0.5f;
    // The handle continues the blade on the side of larger x, so the knife's span is uneven about
    // its offset.
    float handleEnd = room.knife.offset.x + room.knife.bladeLength * 0.5f + room.knife.handleLength;
    Vec3 longTurn = ReadVec3(points, "knifeStartPointLong");
    auto looks = Content().Load<content::sets::SceneLooks>(content::sets::kSceneLooksAsset);
    for (const content::sets::LevelLook& level : looks.levels) {
        for (const content::sets::DecorItem& item : level.decor) {
            // One of the three is enough for an item to be clear: it lies outside the knife's
            // span, wholly behind the furthest turn, or more than 0.05 below the knife's height.
            // Sizes are full sizes around a centre, hence the halves.
            bool besideX = item.position.x + item.size.x * 0.5f < reachX ||
                           item.position.x - item.size.x * 0.5f > handleEnd;
            bool behind = item.position.z - item.size.z * 0.5f > longTurn.z + halfDepth;
            bool below = item.position.y + item.size.y * 0.5f < longTurn.y - 0.05f;
            EXPECT_TRUE(besideX || behind || below) << level.scene << " " << item.name;
        }
    }
}

}  // namespace
