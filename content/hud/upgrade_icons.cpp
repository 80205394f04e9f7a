/*
 * Describes each upgrade's icon as a list of filled shapes in a unit square with y pointing up,
 * and paints the list into a sprite on demand. ShapesOf picks the drawing for both public
 * functions, so the raw shapes and the painted sprite always agree. Painted sprites stay in a
 * static map for the life of the program, under a key made of every argument that affects the
 * picture.
 */
#include "content/hud/upgrade_icons.h"

#include <map>
#include <string>
#include <vector>

namespace content {

namespace {

using engine::Color;
using SpriteShape = IconShape;
using engine::Vec2;

std::vector<SpriteShape> Bolt(Color ink, Color accent) {
    SpriteShape bolt{{{0.45f, 0.96f},
                      {0.75f, 0.96f},
                      {0.55f, 0.60f},
                      {0.78f, 0.60f},
                      {0.30f, 0.04f},
                      {0.45f, 0.45f},
                      {0.22f, 0.45f}},
                     ink};
    // A glint along the upper stroke.
    SpriteShape glint{{{0.50f, 0.90f}, {0.60f, 0.90f}, {0.46f, 0.62f}, {0.40f, 0.62f}}, accent};
    return {bolt, glint};
}

std::vector<SpriteShape> Coin(Color ink, Color accent) {
    // Order matters: the accent disc covers the middle of the ink disc and leaves a rim 0.46 -
    // 0.34 = 0.12 wide, then the ink bar goes on top.
    return {Disc({0.5f, 0.5f}, 0.46f, ink), Disc({0.5f, 0.5f}, 0.34f, accent),
            Box(0.44f, 0.24f, 0.56f, 0.76f, ink)};
}

std::vector<SpriteShape> BarAndPlus(Color ink, Color accent) {
    // The second box lightens the bar's top edge. The last two cross at (0.78, 0.75), each 0.36
    // long and 0.10 thick, which makes an even plus.
    return {Box(0.06f, 0.12f, 0.70f, 0.52f, ink), Box(0.06f, 0.44f, 0.70f, 0.52f, accent),
            Box(0.60f, 0.70f, 0.96f, 0.80f, accent), Box(0.73f, 0.57f, 0.83f, 0.93f, accent)};
}

std::vector<SpriteShape> FourIntoOne(Color ink, Color accent) {
    std::vector<SpriteShape> shapes;
    for (Vec2 corner :
         {Vec2{0.04f, 0.04f}, Vec2{0.74f, 0.04f}, Vec2{0.04f, 0.74f}, Vec2{0.74f, 0.74f}}) {
        // Squares of 0.22 starting at 0.04 and 0.74 end at 0.26 and 0.96, so the margin is 0.04 on
        // every side.
        shapes.push_back(Box(corner.x, corner.y, corner.x + 0.22f, corner.y + 0.22f, ink));
    }
    // The merged bar, turned a quarter so it stands out from the four.
    shapes.push_back({{{0.5f, 0.24f}, {0.76f, 0.5f}, {0.5f, 0.76f}, {0.24f, 0.5f}}, accent});
    return shapes;
}

std::vector<SpriteShape> ShapesOf(Morvane::UpgradeType type, Color ink, Color accent) {
    switch (type) {
        case Morvane::UpgradeType::Speed:
            return Bolt(ink, accent);
        case Morvane::UpgradeType::Income:
            return Coin(ink, accent);
        case Morvane::UpgradeType::Quantity:
            return BarAndPlus(ink, accent);
        case Morvane::UpgradeType::Merge:
            return FourIntoOne(ink, accent);
    }
    return {};
}

// A new argument that changes the picture must join this key, or two different icons would share a
// sprite. Colours are written with six decimals, 0.5 as "0.500000", so smaller differences count
// as equal.
std::string CacheKey(Morvane::UpgradeType type, Color ink, Color accent, int pixels) {
    std::string key = Morvane::NameOf(type) + "/" + std::to_string(pixels);
    for (float v : {ink.r, ink.g, ink.b, ink.a, accent.r, accent.g, accent.b, accent.a}) {
        key += "/" + std::to_string(v);
    }
    return key;
}

}  // namespace

std::vector<IconShape> UpgradeIconShapes(Morvane::UpgradeType type, engine::Color ink,
                                         engine::Color accent) {
    return ShapesOf(type, ink, accent);
}

std::shared_ptr<const engine::Sprite> UpgradeIcon(Morvane::UpgradeType type, engine::Color ink,
                                                  engine::Color accent, int pixels) {
    // Painting is a few million point tests; a scene built again reuses what it painted.
    static std::map<std::string, std::shared_ptr<const engine::Sprite>> painted;
    // The reference points into the map, so assigning to it fills the cache. If painting throws,
    // the entry stays null and the next call paints again.
    std::shared_ptr<const engine::Sprite>& sprite = painted[CacheKey(type, ink, accent, pixels)];
    if (!sprite) {
        sprite = PaintIcon("upgrade_" + Morvane::NameOf(type), ShapesOf(type, ink, accent), pixels);
    }
    return sprite;
}

}  // namespace content
