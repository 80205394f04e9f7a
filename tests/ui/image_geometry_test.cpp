/*
 * Checks the triangles built for filled, sliced and aspect-preserving images, and the pixels of
 * the generated rounded sprite. Most tests describe an image by an `ImageShape`, let
 * `BuildImageGeometry` write vertices and indices into a `UIGeometry`, and judge the result by its
 * total area, by points it must or must not cover, and by single vertices. Area and points
 * complement each other: the area gives the share that is drawn, the points tell on which side it
 * lies.
 */
#include "platform/ui/image_geometry.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/sprite_shapes.h"

namespace {

using engine::FillMethod;
using engine::ImageShape;
using engine::ImageType;
using engine::Rect;
using engine::UIGeometry;
using engine::Vec2;

// Tells whether any triangle contains the point, whichever way the triangles are wound. `side` is
// positive on one side of an edge and negative on the other, so a point is outside once both signs
// occur. For (0,0), (100,0), (0,100) and the point (20,20) it gives 2000, 6000 and 2000: inside. A
// point on an edge gives 0 there, which counts for neither sign, so borders are covered.
bool Covers(const UIGeometry& g, Vec2 p) {
    auto side = [](Vec2 a, Vec2 b, Vec2 c) {
        return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    };
    // Written as i + 2 < size because size - 2 would wrap around for an empty, unsigned size.
    for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3) {
        Vec2 a = g.vertices[g.indices[i]].position, b = g.vertices[g.indices[i + 1]].position,
             c = g.vertices[g.indices[i + 2]].position;
        float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive)) {
            return true;
        }
    }
    return false;
}

// The rect of 100 by 100 keeps expectations simple: the full area is 10000, and texture
// coordinates are positions divided by 100.
UIGeometry Fill(FillMethod method, int origin, bool clockwise, float amount) {
    ImageShape shape;
    shape.type = ImageType::Filled;
    shape.fillMethod = method;
    shape.fillOrigin = origin;
    shape.fillClockwise = clockwise;
    shape.fillAmount = amount;
    UIGeometry g;
    BuildImageGeometry(shape, Rect{0, 0, 100, 100}, g);
    return g;
}

struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;
    Vec2 inside, outside;
};

TEST(ImageGeometry, FilledImagesCoverTheirShareFromTheirOrigin) {
    // Each area is the fill amount times 10000. For the radial fills this works because their cuts
    // lie on symmetry lines of the square: an eighth is the triangle from the centre to the bottom
    // middle and the corner, 50 * 50 / 2 = 1250. A new case at 0.1 of a full turn would cover
    // about 908, not 1000.
    const FillCase cases[] = {
        {"horizontal from the left",
         FillMethod::Horizontal,
         0,
         true,
         0.3f,
         3000,
         {10, 50},
         {50, 50}},
        {"horizontal from the right",
         FillMethod::Horizontal,
         1,
         true,
         0.3f,
         3000,
         {90, 50},
         {50, 50}},
        {"vertical from the bottom", FillMethod::Vertical, 0, true, 0.5f, 5000, {50, 20}, {50, 80}},
        {"vertical from the top", FillMethod::Vertical, 1, true, 0.25f, 2500, {50, 90}, {50, 60}},
        {"quarter turn clockwise from the bottom",
         FillMethod::Radial360,
         0,
         true,
         0.25f,
         2500,
         {20, 20},
         {80, 20}},
        {"quarter turn anticlockwise from the bottom",
         FillMethod::Radial360,
         0,
         false,
         0.25f,
         2500,
         {80, 20},
         {20, 20}},
        {"half turn clockwise from the top",
         FillMethod::Radial360,
         2,
         true,
         0.5f,
         5000,
         {80, 50},
         {20, 50}},
        {"an eighth: a triangle to the corner",
         FillMethod::Radial360,
         0,
         true,
         0.125f,
         1250,
         {30, 5},
         {5, 30}},
        {"full turn", FillMethod::Radial360, 1, true, 1.0f, 10000, {99, 99}, {101, 50}},
        {"half of a half turn on the bottom side",
         FillMethod::Radial180,
         0,
         true,
         0.5f,
         5000,
         {20, 50},
         {80, 50}},
        {"half of a quarter turn on the bottom-left corner",
         FillMethod::Radial90,
         0,
         true,
         0.5f,
         5000,
         {20, 80},
         {80, 20}},
        {"quarter turn on the top-right corner, anticlockwise",
         FillMethod::Radial90,
         2,
         false,
         1.0f,
         10000,
         {5, 5},
         {-1, 50}},
    };
    for (const FillCase& c : cases) {
        UIGeometry g = Fill(c.method, c.origin, c.clockwise, c.amount);
        EXPECT_NEAR(g.Area(), c.area, 1.0f) << c.name;
        EXPECT_TRUE(Covers(g, c.inside)) << c.name;
        EXPECT_FALSE(Covers(g, c.outside)) << c.name;
    }
}

TEST(ImageGeometry, NothingIsDrawnAtFillZero) {
    for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial90,
                              FillMethod::Radial180, FillMethod::Radial360}) {
        // Looks at the indices, since they decide what is drawn; vertices left behind would not
        // matter.
        EXPECT_TRUE(Fill(method, 0, true, 0).indices.empty());
    }
}

TEST(ImageGeometry, FillCutsTheTextureWithTheRect) {
    UIGeometry g = Fill(FillMethod::Horizontal, 0, true, 0.5f);
    float maxU = 0;
    for (const auto& v : g.vertices) {
        maxU = std::max(maxU, v.uv.x);
        // Position and texture coordinate stay tied at each vertex, so a half-filled image shows
        // half of the texture instead of the whole one squeezed.
        EXPECT_FLOAT_EQ(v.uv.x, v.position.x / 100);
        EXPECT_FLOAT_EQ(v.uv.y, v.position.y / 100);
    }
    EXPECT_FLOAT_EQ(maxU, 0.5f);
}

TEST(ImageGeometry, SlicedImagesKeepTheirCornersAtNativeSizeAndShrinkThemWhenTooSmall) {
    auto sprite = engine::MakeRoundedRectSprite("Panel", 10);  // 22x22, borders of 10
    ImageShape shape;
    shape.type = ImageType::Sliced;
    shape.sprite = sprite.get();

    UIGeometry wide;
    BuildImageGeometry(shape, Rect{0, 0, 200, 100}, wide);
    // A grid of three by three patches, each with four vertices of its own. Vertex 2 is the first
    // patch's corner towards the middle of the image.
    ASSERT_EQ(wide.vertices.size(), 9u * 4u);
    EXPECT_EQ(wide.vertices[2].position, (Vec2{10, 10}));  // the lower-left corner patch
    EXPECT_NEAR(wide.vertices[2].uv.x, 10.0f / 22.0f, 1e-6f);
    EXPECT_NEAR(wide.Area(), 200 * 100, 1e-2f);

    UIGeometry small;
    // Two borders of 10 need 20 units but the width is 10, so they shrink by half. The height of
    // 40 has room enough, yet the corner becomes 5 by 5, because both directions shrink alike.
    BuildImageGeometry(shape, Rect{0, 0, 10, 40}, small);
    EXPECT_EQ(small.vertices[2].position, (Vec2{5, 5}));  // corners meet in the middle
    EXPECT_NEAR(small.Area(), 10 * 40, 1e-2f);
}

TEST(ImageGeometry, PreservedAspectCentresTheSpriteInTheRect) {
    auto sprite = engine::Sprite::Make("Wide", {200, 100});
    ImageShape shape;
    shape.preserveAspect = true;
    shape.sprite = sprite.get();
    UIGeometry g;
    // The sprite is twice as wide as high and fits as 100 by 50, centred between y 25 and y 75.
    // The two points below lie on either side of the lower edge.
    BuildImageGeometry(shape, Rect{0, 0, 100, 100}, g);
    EXPECT_NEAR(g.Area(), 100 * 50, 1e-2f);
    EXPECT_TRUE(Covers(g, {50, 30}));
    EXPECT_FALSE(Covers(g, {50, 20}));
}

TEST(ImageGeometry, RoundedRectSpriteIsOpaqueInsideAndClearPastItsCorners) {
    auto sprite = engine::MakeRoundedRectSprite("Panel", 8);
    const engine::Texture& t = *sprite->texture;
    // Twice the radius of 8 plus 2 pixels, which leaves a straight stretch between the corners.
    EXPECT_EQ(t.width(), 18);
    EXPECT_FLOAT_EQ(t.GetPixel(9, 9).a, 1);
    EXPECT_FLOAT_EQ(t.GetPixel(9, 0).a, 1);  // the middle of an edge is straight
    EXPECT_FLOAT_EQ(t.GetPixel(0, 0).a, 0);  // the corner is cut away
    // This pixel lies on the rounded edge, which has to be softened instead of stepping from clear
    // to opaque.
    float ramp = t.GetPixel(2, 2).a;
    EXPECT_GT(ramp, 0);
    EXPECT_LT(ramp, 1);
}

}  // namespace
