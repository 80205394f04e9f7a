/*
 * Builds the soap bars, slices, scenery, knife looks and textures from shared shape data and
 * checks the results as plain data: triangle lists, vertices, normals, bounds and pixels.
 * Shapes(), Scenery() and Content() supply that data, so a change to a shape can fail a test here
 * just as a change to a generator can. Tests that need an unusual shape alter a copy and leave the
 * shared one as it was. Measured lengths are compared with small tolerances, while two runs of one
 * generator must match exactly.
 */
#include <gtest/gtest.h>
#include <cmath>

#include <algorithm>
#include <set>
#include <string>

#include "content/geometry/knife_meshes.h"
#include "content/geometry/soap_bar.h"
#include "content/geometry/soap_mark.h"
#include "content/geometry/soap_slice.h"
#include "content/geometry/table_meshes.h"
#include "content/geometry/textures.h"
#include "platform/resources.h"
#include "support/content_assets.h"
#include "support/mesh_checks.h"

namespace {

using namespace content::geometry;
using test_support::ClosedProblem;
using test_support::Content;
using test_support::OutwardProblem;
using test_support::Scenery;
using test_support::Shapes;

// Both checks return an empty string when they find nothing wrong, so a failure prints the problem
// itself next to the mesh's name. EXPECT rather than ASSERT lets one run report every bad mesh.
void ExpectSolid(const engine::Mesh& mesh) {
    EXPECT_EQ(ClosedProblem(mesh), "") << mesh.name();
    EXPECT_EQ(OutwardProblem(mesh), "") << mesh.name();
}

TEST(CuttingGeometry, EverySolidIsClosedAndFacesOut) {
    for (const SoapBarShape& shape : Shapes().levels) {
        ExpectSolid(*MakeSoapBar(shape));
        ExpectSolid(*MakeSoapBody(shape));
        // Each kind is built for each level, because the piece grid and the mark depend on the
        // shape and a hole may show up in one combination alone.
        for (SliceKind kind : {SliceKind::Top, SliceKind::Middle, SliceKind::Perfect}) {
            for (const SlicePiece& piece : MakeSlice(shape, kind)) {
                ExpectSolid(*piece.mesh);
            }
        }
    }
    const ScenerySet& scenery = Scenery();
    ExpectSolid(*MakeCounterTop(scenery.counter));
    ExpectSolid(*MakeSlotMark(scenery.slotMark));
    ExpectSolid(*MakePanel(scenery.backWall, 1));
    ExpectSolid(*MakeKnifeLook(scenery.knife, KnifeLook::Knife));
    ExpectSolid(*MakeKnifeLook(scenery.razor, KnifeLook::Razor));
    ExpectSolid(*MakeKnifeLook(scenery.cleaver, KnifeLook::Cleaver));
}

// Proves that the two checks behind ExpectSolid can fail at all. Without this, a check that
// returned an empty string for everything would let the solid test pass.
TEST(CuttingGeometry, ChecksCatchOpenAndInsideOutMeshes) {
    SoapBarShape shape = Shapes().ForLevel(1);
    auto open = MakeSoapBody(shape);
    auto tris = open->GetTriangles(1);  // the top
    // Three indices make one triangle. Dropping the last one leaves its neighbours with edges that
    // nothing else shares, which is a hole.
    tris.resize(tris.size() - 3);
    open->SetTriangles(tris, 1);
    EXPECT_NE(ClosedProblem(*open), "");

    auto inverted = MakeSoapBody(shape);
    for (int s = 0; s < inverted->subMeshCount(); ++s) {
        auto t = inverted->GetTriangles(s);
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            // Swapping two corners of a triangle reverses its winding and so the way it faces. The
            // corners and edges stay the same, so the mesh is still closed and only the outward
            // check may complain.
            std::swap(t[i + 1], t[i + 2]);
        }
        inverted->SetTriangles(t, s);
    }
    EXPECT_EQ(ClosedProblem(*inverted), "");
    EXPECT_NE(OutwardProblem(*inverted), "");
}

TEST(CuttingGeometry, SlicesHoldTheirGridAndSkinOnlyOutside) {
    for (const SoapBarShape& shape : Shapes().levels) {
        auto middle = MakeSlice(shape, SliceKind::Middle);
        auto top = MakeSlice(shape, SliceKind::Top);
        ASSERT_EQ(static_cast<int>(middle.size()), shape.piecesPerSlice());
        ASSERT_EQ(top.size(), middle.size());
        int inner = 0;
        for (std::size_t i = 0; i < middle.size(); ++i) {
            // Pieces are stored row by row, with the across index running fastest. With 4 pieces
            // across, piece 6 is at across 2, deep 1.
            int across = static_cast<int>(i) % shape.piecesAcross;
            int deep = static_cast<int>(i) / shape.piecesAcross;
            bool onOutside = across == 0 || deep == 0 || across == shape.piecesAcross - 1 ||
                             deep == shape.piecesDeep - 1;
            // A middle slice has skin only where a piece touches the bar's side, and that skin is
            // a second submesh. A piece surrounded by others has cut faces alone and keeps one.
            EXPECT_EQ(middle[i].mesh->subMeshCount(), onOutside ? 2 : 1) << i;
            EXPECT_EQ(top[i].mesh->subMeshCount(), 2) << "a top piece's upper face is skin";
            inner += onOutside ? 0 : 1;
            // The mesh is centred on the piece and as large as the layout says.
            engine::Bounds b = middle[i].mesh->bounds();
            EXPECT_NEAR(b.size().x, middle[i].layout.size.x, 1e-5f);
            EXPECT_NEAR(b.size().y, middle[i].layout.size.y, 1e-5f);
            EXPECT_NEAR(b.center.z, 0, 1e-5f);
        }
        // Taking the border off the grid leaves two fewer pieces each way: 4 by 3 has 2 * 1 = 2
        // inner pieces. The clamp matters for a 1 by 1 grid, where -1 * -1 would otherwise count
        // one.
        EXPECT_EQ(inner, std::max(0, shape.piecesAcross - 2) * std::max(0, shape.piecesDeep - 2));
        std::set<const engine::Mesh*> shared;
        for (const SlicePiece& piece : middle) {
            // The set holds addresses, so two pieces count as one only if they point to the very
            // same mesh, not merely to equal ones.
            shared.insert(piece.mesh.get());
        }
        // Nine covers four corners, four sides and one inner piece. Small grids need fewer, hence
        // at most.
        EXPECT_LE(shared.size(), 9u) << "like pieces share one mesh";
    }
}

TEST(CuttingGeometry, PiecesTileTheBarWithoutOverlap) {
    for (const SoapBarShape& shape : Shapes().levels) {
        auto layout = SlicePieceLayout(shape);
        for (std::size_t i = 0; i < layout.size(); ++i) {
            // The layout gives a piece's centre and full size, so half the size each way gives its
            // two corners. The bar itself is centred on x = 0 and z = 0.
            Vec3 lo = layout[i].localPosition - layout[i].size * 0.5f;
            Vec3 hi = layout[i].localPosition + layout[i].size * 0.5f;
            EXPECT_GE(lo.x, -shape.width * 0.5f - 1e-5f);
            EXPECT_LE(hi.x, shape.width * 0.5f + 1e-5f);
            EXPECT_GE(lo.z, -shape.depth * 0.5f - 1e-5f);
            EXPECT_LE(hi.z, shape.depth * 0.5f + 1e-5f);
            for (std::size_t j = i + 1; j < layout.size(); ++j) {
                Vec3 d = layout[j].localPosition - layout[i].localPosition;
                // Two boxes of equal size are clear of each other once their centres are a full
                // size apart on one axis. Height is left out because the pieces lie side by side
                // in one slice. Only piece i's size is used, so this relies on the pieces being
                // alike.
                bool apart =
                    std::fabs(d.x) >= layout[i].size.x || std::fabs(d.z) >= layout[i].size.z;
                EXPECT_TRUE(apart) << "pieces " << i << " and " << j << " overlap";
            }
        }
    }
}

TEST(CuttingGeometry, TheMarkIsPressedIntoTheTopOnly) {
    for (const SoapBarShape& shape : Shapes().levels) {
        auto bar = MakeSoapBar(shape);
        float lowestTop = 0;
        for (Vec3 p : bar->vertices()) {
            // Looks at the middle 80 percent of the width and depth, which leaves out the rounded
            // rim, and no deeper than one slice, which leaves out the underside. What remains is
            // the top face, with y = 0 as its unmarked level.
            if (std::fabs(p.x) < shape.width * 0.4f && std::fabs(p.z) < shape.depth * 0.4f &&
                p.y > -shape.sliceThickness) {
                lowestTop = std::min(lowestTop, p.y);
            }
        }
        EXPECT_NEAR(lowestTop, -shape.markDepth, shape.markDepth * 0.1f) << shape.level;
        EXPECT_NEAR(bar->bounds().max().y, 0, 1e-5f);
        // Nothing at the rim: the rounding stays whole.
        EXPECT_EQ(SoapMarkDepth(shape, shape.width * 0.48f, shape.depth * 0.48f), 0);
        // The top slice carries the same mark, and the mark stays inside it.
        float deepest = 0;
        for (const SlicePiece& piece : MakeSlice(shape, SliceKind::Top)) {
            engine::Bounds b = piece.mesh->bounds();
            // A piece's mesh is centred on the piece, so its underside sits half its height below
            // zero. A mark that broke through would push this lower.
            EXPECT_NEAR(b.min().y, -piece.layout.size.y * 0.5f, 1e-5f);
            // Starts at the full height, twice as high as the top face, so the first vertex of the
            // upper half replaces it.
            float topLow = piece.layout.size.y;
            for (Vec3 p : piece.mesh->vertices()) {
                if (p.y > 0) {
                    topLow = std::min(topLow, p.y);
                }
            }
            // The top face lies at half the height, so the gap down to the lowest upper vertex is
            // the mark's depth. For a height of 0.2 and a lowest vertex at 0.08 that is 0.1 - 0.08
            // = 0.02. The deepest of all the pieces counts, since the mark does not reach each one
            // equally.
            deepest = std::max(deepest, piece.layout.size.y * 0.5f - topLow);
        }
        EXPECT_NEAR(deepest, shape.markDepth, shape.markDepth * 0.15f) << shape.level;
    }
}

TEST(CuttingGeometry, MarksDifferByLevel) {
    const SoapBarShape& one = Shapes().ForLevel(1);
    // Copies level 1 and changes the level alone, so a difference in depth cannot come from a
    // different bar size.
    SoapBarShape four = one;
    four.level = 4;
    // The row of level dots sits under the M; level 4 has dots where level 1 has none.
    float y = -one.depth * 0.5f * 0.4f;
    int differing = 0;
    // Samples a line across the middle 60 percent of the width and counts the points where the two
    // levels differ. Asking for more than five keeps a single stray sample from passing as a dot.
    for (float x = -one.width * 0.3f; x <= one.width * 0.3f; x += 0.005f) {
        differing += SoapMarkDepth(one, x, y) != SoapMarkDepth(four, x, y) ? 1 : 0;
    }
    EXPECT_GT(differing, 5);
}

TEST(CuttingGeometry, BarsGrowALittleWithTheLevel) {
    const SoapShapes& shapes = Shapes();
    // Starts at 2 because each level is compared with the one before it.
    for (int level = 2; level <= 4; ++level) {
        const SoapBarShape& prev = shapes.ForLevel(level - 1);
        const SoapBarShape& next = shapes.ForLevel(level);
        EXPECT_GT(next.width, prev.width);
        EXPECT_GT(next.depth, prev.depth);
        EXPECT_LT(next.width, prev.width * 1.15f) << "a little, not a lot";
        // The piece count may stay the same from one level to the next but may not drop, while
        // width and depth must strictly grow.
        EXPECT_GE(next.piecesPerSlice(), prev.piecesPerSlice());
    }
}

TEST(CuttingGeometry, GeneratorsAreDeterministic) {
    const SoapBarShape& shape = Shapes().ForLevel(3);
    // Each side is a separate build, compared without a tolerance: the same shape must give the
    // same floats in the same order.
    EXPECT_EQ(MakeSoapBar(shape)->vertices(), MakeSoapBar(shape)->vertices());
    auto a = MakeSlice(shape, SliceKind::Top), b = MakeSlice(shape, SliceKind::Top);
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].mesh->vertices(), b[i].mesh->vertices());
    }
    const TextureStyles& styles = Content().Load<TextureStyles>(kTexturesAsset);
    for (const TextureStyle& style : styles.textures) {
        auto first = MakeTexture(style), second = MakeTexture(style);
        EXPECT_EQ(first->pixels(), second->pixels()) << style.name;
        TextureStyle reseeded = style;
        // The other half of the promise: a new seed must change the pixels. A generator that
        // ignored its seed would pass the equality above.
        reseeded.seed += 1;
        EXPECT_NE(MakeTexture(reseeded)->pixels(), first->pixels()) << style.name;
    }
}

TEST(CuttingGeometry, TexturesTileAndKeepTheirColour) {
    for (int period : {1, 3, 8}) {
        for (float v : {0.0f, 0.37f, 0.9f}) {
            // Coordinates 0 and 1 are the same place once a texture repeats, so the noise has to
            // agree there on both axes or a seam would show.
            EXPECT_NEAR(TileNoise(0, v, period, 5), TileNoise(1, v, period, 5), 1e-6f);
            EXPECT_NEAR(TileNoise(v, 0, period, 5), TileNoise(v, 1, period, 5), 1e-6f);
        }
    }
    const TextureStyles& styles = Content().Load<TextureStyles>(kTexturesAsset);
    for (const TextureStyle& style : styles.textures) {
        auto texture = MakeTexture(style);
        ASSERT_EQ(texture->width(), style.size);
        // The average stays near the base colour: the detail is a speckle, not a new colour.
        double r = 0, g = 0, b = 0;
        int n = 0;
        // Every third pixel each way, about a ninth of them, is enough for an average and keeps
        // the test quick.
        for (int y = 0; y < style.size; y += 3) {
            for (int x = 0; x < style.size; x += 3) {
                engine::Color c = texture->GetPixel(x, y);
                r += c.r, g += c.g, b += c.b, ++n;
            }
        }
        // Wood may stray further from its base colour than the other kinds: 0.2 against 0.08 on
        // each channel.
        float tolerance = style.kind == TextureKind::Wood ? 0.2f : 0.08f;
        EXPECT_NEAR(r / n, style.baseColor.r, tolerance) << style.name;
        EXPECT_NEAR(g / n, style.baseColor.g, tolerance) << style.name;
        EXPECT_NEAR(b / n, style.baseColor.b, tolerance) << style.name;
        // Edges meet: the colour at one edge is the colour at the other.
        for (float t : {0.0f, 0.21f, 0.5f, 0.77f}) {
            // This r is the colour at the right edge and hides the running sum r above, which has
            // already been checked by now.
            engine::Color l = ShadeAt(style, 0, t), r = ShadeAt(style, 1, t);
            engine::Color d = ShadeAt(style, t, 0), u = ShadeAt(style, t, 1);
            EXPECT_NEAR(l.r, r.r, 1e-4f) << style.name;
            EXPECT_NEAR(l.g, r.g, 1e-4f) << style.name;
            EXPECT_NEAR(d.b, u.b, 1e-4f) << style.name;
            EXPECT_NEAR(d.r, u.r, 1e-4f) << style.name;
        }
    }
}

TEST(CuttingGeometry, KnifeLooksHoldMetalAndHandle) {
    const ScenerySet& scenery = Scenery();
    struct Case {
        // Holds a reference, so the shape must outlive the case. The scenery declared above does.
        const KnifeLookShape& shape;
        KnifeLook look;
    };
    for (Case c : {Case{scenery.knife, KnifeLook::Knife}, Case{scenery.razor, KnifeLook::Razor},
                   Case{scenery.cleaver, KnifeLook::Cleaver}}) {
        auto mesh = MakeKnifeLook(c.shape, c.look);
        EXPECT_EQ(mesh->subMeshCount(), 2);
        engine::Bounds b = mesh->bounds();
        // The blade is centred on the origin with its tip at negative x, and the handle continues
        // from its other end. A blade 2 long with a handle of 1 spans x from -1 to 2.
        EXPECT_NEAR(b.min().x, -c.shape.bladeLength * 0.5f, 1e-4f) << "the tip";
        EXPECT_NEAR(b.max().x, c.shape.bladeLength * 0.5f + c.shape.handleLength, 1e-4f);
        EXPECT_NEAR(b.min().z, -c.shape.bladeDepth * 0.5f, 1e-4f) << "the edge leads the cut";
    }
}

// A bevelled blade shows two tops: a flat facing straight up along the spine, and a grind
// leaning towards the cutting edge, with a crease between them rather than a smooth blend.
TEST(CuttingGeometry, ABevelledBladeHasAFlatAndAGroundFace) {
    KnifeLookShape shape = Scenery().knife;
    // Without a taper the crease lies at one z along the whole blade, so a single number can
    // divide the flat from the grind.
    shape.tipTaper = 0;
    shape.bevel = 0.4f;
    auto mesh = MakeKnifeLook(shape, KnifeLook::Knife);
    // The spine is at plus half the depth and the edge at minus half, and the bevel is the share
    // of the depth that is ground. For a depth of 1 and a bevel of 0.4 the crease is at 0.5 - 0.6
    // = -0.1, which is 0.4 in from the edge.
    float grindZ = shape.bladeDepth * 0.5f - shape.bladeDepth * (1 - shape.bevel);
    int flat = 0, ground = 0, blended = 0;
    for (std::size_t i = 0; i < mesh->vertices().size(); ++i) {
        Vec3 p = mesh->vertices()[i], n = mesh->normals()[i];
        if (n.y < 0.5f || p.x > shape.bladeLength * 0.5f) {
            continue;  // sides, underside and handle
        }
        if (std::abs(n.z) < 1e-3f) {
            ++flat;
            EXPECT_GE(p.z, grindZ - 1e-4f) << "the flat stays on the spine's side";
        } else if (n.z < -0.05f) {
            ++ground;
            EXPECT_LE(p.z, grindZ + 1e-4f) << "the grind stays on the edge's side";
        } else {
            // Normals that lean towards the spine, or too slightly towards the edge to belong to
            // the grind, end up here. Vertices shared across the crease could give such in-between
            // normals.
            ++blended;
        }
    }
    // Both faces must have been met, or the position checks in the loop would pass without having
    // tested anything.
    EXPECT_GT(flat, 0);
    EXPECT_GT(ground, 0);
    EXPECT_EQ(blended, 0);
}

}  // namespace
