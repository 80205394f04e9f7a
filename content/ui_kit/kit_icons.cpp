/*
 * Describes each icon as filled outlines in a unit square, coloured from the inks it is given, and
 * turns such a list into a cached sprite. Later shapes cover earlier ones, so rims, lips and
 * shades are listed before the faces they lie under. IconShapes picks the builder for an icon, and
 * IconSprite hands its list to PaintIcon the first time an icon, size and set of inks is asked
 * for. The kIcons table is read by position too, so its rows must keep the order of the Icon enum.
 */
#include "content/ui_kit/kit_icons.h"

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <tuple>

namespace content::kit {

namespace {

using engine::Color;
using engine::Vec2;
using Shapes = std::vector<IconShape>;

constexpr float kPi = std::numbers::pi_v<float>;
const Vec2 kMiddle{0.5f, 0.5f};

Color Darker(Color c, float by) {
    return {c.r * (1 - by), c.g * (1 - by), c.b * (1 - by), c.a};
}

// A five-pointed star, point up.
IconShape StarOutline(Vec2 centre, float outer, float inner, Color color) {
    IconShape star{{}, color};
    for (int i = 0; i < 10; ++i) {
        float radius = i % 2 == 0 ? outer : inner;
        // Corners are 36 degrees apart, starting straight up: i = 0 is a tip at 90 degrees, i = 1
        // a notch at 126.
        float angle = kPi / 2 + kPi * static_cast<float>(i) / 5;
        star.outline.push_back(
            {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return star;
}

// The lip is the face's outline 0.04 lower, so it shows along the bottom edges. The top tip lands
// at 0.52 + 0.48 = 1.0, the edge of the square, so a larger radius would be cut off.
Shapes Star(Color face, Color light, Color lip) {
    IconShape star = StarOutline({0.5f, 0.52f}, 0.48f, 0.22f, face);
    return {Shifted(star, {0, -0.04f}, lip), star, StarOutline({0.5f, 0.55f}, 0.24f, 0.11f, light)};
}

// The half ring ends at x 0.25 to 0.35 and 0.65 to 0.75, and the two boxes carry those legs down
// to 0.50. The body, drawn later with its top at 0.58, hides where they stop.
Shapes Lock(const IconInks& k) {
    return {Arc({0.5f, 0.56f}, 0.15f, 0.25f, 0, kPi, k.greyShade),
            Box(0.25f, 0.50f, 0.35f, 0.58f, k.greyShade),
            Box(0.65f, 0.50f, 0.75f, 0.58f, k.greyShade),
            RoundBox(0.14f, 0.06f, 0.86f, 0.58f, 0.08f, Darker(k.gold, 0.15f)),
            RoundBox(0.14f, 0.12f, 0.86f, 0.58f, 0.08f, k.gold),
            Disc({0.5f, 0.37f}, 0.08f, k.ink),
            Box(0.465f, 0.20f, 0.535f, 0.36f, k.ink)};
}

// The outline pushed out by `by` from its centre: a rim drawn under the figure.
IconShape Outset(IconShape shape, float by, Color color) {
    Vec2 centre{0, 0};
    for (Vec2 p : shape.outline) {
        centre = centre + p;
    }
    centre = centre * (1.0f / static_cast<float>(shape.outline.size()));
    for (Vec2& p : shape.outline) {
        Vec2 d = p - centre;
        float length = std::sqrt(d.x * d.x + d.y * d.y);
        // Each corner moves `by` along its line from the centre: for 0.07, one 0.40 away ends 0.47
        // away, while the edges between corners may move less. A corner on the centre has no
        // direction and stays, which avoids dividing by zero.
        p = length > 0 ? p + d * (by / length) : p;
    }
    shape.color = color;
    return shape;
}

Shapes Play(const IconInks& k) {
    IconShape triangle{{{0.26f, 0.14f}, {0.86f, 0.5f}, {0.26f, 0.86f}}, k.light};
    // An ink rim, so the white figure reads on a light ground as on a button.
    return {Outset(triangle, 0.07f, k.ink), Shifted(triangle, {0, -0.03f}, Darker(k.light, 0.2f)),
            triangle};
}

Shapes Gear(const IconInks& k) {
    constexpr int kTeeth = 8;
    IconShape wheel{{}, k.grey};
    for (int i = 0; i < kTeeth * 4; ++i) {
        // Each tooth: two corners out, two in.
        float radius = (i % 4 < 2) ? 0.47f : 0.36f;
        // There are 32 corners 11.25 degrees apart; the half step back puts corners 0 and 1 at
        // about -5.6 and +5.6 degrees, so the first tooth points straight right.
        float angle = 2 * kPi * (static_cast<float>(i) - 0.5f) / (kTeeth * 4);
        wheel.outline.push_back({0.5f + radius * std::cos(angle), 0.5f + radius * std::sin(angle)});
    }
    // The clear disc has to come last to cut through both the wheel and its shade.
    return {Shifted(wheel, {0, -0.03f}, k.greyShade), wheel, Disc(kMiddle, 0.17f, Color::Clear())};
}

Shapes Speaker(const IconInks& k) {
    return {Box(0.08f, 0.36f, 0.28f, 0.64f, k.ink),
            {{{0.26f, 0.36f}, {0.50f, 0.14f}, {0.50f, 0.86f}, {0.26f, 0.64f}}, k.ink}};
}

Shapes SoundOn(const IconInks& k) {
    Shapes s = Speaker(k);
    s.push_back(Arc({0.50f, 0.5f}, 0.12f, 0.20f, -kPi / 3, kPi / 3, k.blue));
    s.push_back(Arc({0.50f, 0.5f}, 0.28f, 0.36f, -kPi / 3, kPi / 3, k.blue));
    return s;
}

Shapes Cross(Vec2 centre, float half, float width, Color color) {
    return {Stroke({centre.x - half, centre.y - half}, {centre.x + half, centre.y + half}, width,
                   color),
            Stroke({centre.x - half, centre.y + half}, {centre.x + half, centre.y - half}, width,
                   color)};
}

Shapes SoundOff(const IconInks& k) {
    Shapes s = Speaker(k);
    for (IconShape& stroke : Cross({0.75f, 0.5f}, 0.14f, 0.09f, k.red)) {
        s.push_back(stroke);
    }
    return s;
}

Shapes Phone(const IconInks& k) {
    return {RoundBox(0.30f, 0.10f, 0.70f, 0.90f, 0.08f, k.ink),
            RoundBox(0.35f, 0.20f, 0.65f, 0.82f, 0.03f, k.blue),
            Disc({0.5f, 0.15f}, 0.03f, k.light)};
}

Shapes VibrationOn(const IconInks& k) {
    Shapes s = Phone(k);
    for (float side : {-1.0f, 1.0f}) {
        // Mirrors the zigzag: side -1 runs between x 0.20 and 0.14, side 1 between 0.80 and 0.86,
        // both beside the phone's body.
        float x = 0.5f + side * 0.30f;
        s.push_back(Stroke({x, 0.30f}, {x + side * 0.06f, 0.42f}, 0.05f, k.ink));
        s.push_back(Stroke({x + side * 0.06f, 0.42f}, {x, 0.54f}, 0.05f, k.ink));
        s.push_back(Stroke({x, 0.54f}, {x + side * 0.06f, 0.66f}, 0.05f, k.ink));
    }
    return s;
}

Shapes VibrationOff(const IconInks& k) {
    Shapes s = Phone(k);
    // The wider light stroke goes under the red one and leaves a border of (0.10 - 0.06) / 2 =
    // 0.02 on each side.
    s.push_back(Stroke({0.14f, 0.14f}, {0.86f, 0.86f}, 0.10f, k.light));
    s.push_back(Stroke({0.16f, 0.16f}, {0.84f, 0.84f}, 0.06f, k.red));
    return s;
}

Shapes Close(const IconInks& k) {
    // Both discs reach y 0.96 at the top, but the first goes down to 0.04 and the second to 0.10,
    // so the shade shows as a crescent at the bottom.
    Shapes s{Disc(kMiddle, 0.46f, Darker(k.red, 0.2f)), Disc({0.5f, 0.53f}, 0.43f, k.red)};
    for (IconShape& stroke : Cross({0.5f, 0.53f}, 0.18f, 0.12f, k.light)) {
        s.push_back(stroke);
    }
    return s;
}

// Pointing right; the other arrows are this one turned.
Shapes Arrow(const IconInks& k, float turns) {
    IconShape arrow{{{0.08f, 0.38f},
                     {0.52f, 0.38f},
                     {0.52f, 0.14f},
                     {0.94f, 0.5f},
                     {0.52f, 0.86f},
                     {0.52f, 0.62f},
                     {0.08f, 0.62f}},
                    k.light};
    // Quarter turns counter-clockwise: for 1 the tip's offset (0.44, 0) becomes (0, 0.44),
    // pointing up.
    float c = std::cos(turns * kPi / 2), s = std::sin(turns * kPi / 2);
    for (Vec2& p : arrow.outline) {
        Vec2 d = p - kMiddle;
        p = kMiddle + Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
    }
    // Rim and shade are made after the turn, so the shade falls downwards whichever way the arrow
    // points.
    return {Outset(arrow, 0.06f, k.ink), Shifted(arrow, {0, -0.03f}, Darker(k.light, 0.2f)), arrow};
}

Shapes Hand(const IconInks& k) {
    const Color skin{1.0f, 0.86f, 0.72f, 1};
    auto finger = [&](float x0, float x1, float top) {
        return RoundBox(x0, 0.30f, x1, top, (x1 - x0) / 2, skin);
    };
    Shapes figure{finger(0.30f, 0.46f, 0.94f),
                  finger(0.46f, 0.60f, 0.66f),
                  finger(0.60f, 0.74f, 0.62f),
                  finger(0.74f, 0.86f, 0.56f),
                  RoundBox(0.26f, 0.04f, 0.86f, 0.46f, 0.14f, skin),
                  {{{0.30f, 0.40f}, {0.08f, 0.56f}, {0.04f, 0.48f}, {0.26f, 0.22f}}, skin}};
    // A dark rim under every part, so the hand reads on any ground.
    Shapes shapes;
    // Rims go in a first pass for the whole hand; adding each next to its part would draw ink over
    // the fingers already laid down.
    for (const IconShape& part : figure) {
        shapes.push_back(Outset(part, 0.035f, k.ink));
    }
    shapes.insert(shapes.end(), figure.begin(), figure.end());
    shapes.push_back(RoundBox(0.34f, 0.80f, 0.42f, 0.90f, 0.04f, Color{1, 0.95f, 0.92f, 1}));
    return shapes;
}

Shapes CoinIcon(const IconInks& k) {
    return {Disc({0.5f, 0.46f}, 0.46f, k.goldShade), Disc({0.5f, 0.52f}, 0.46f, k.gold),
            Disc({0.5f, 0.52f}, 0.34f, k.goldLight), Box(0.44f, 0.30f, 0.56f, 0.74f, k.goldShade)};
}

// The ribbon bands follow the box and lid so that they cross both, and the final disc hides the
// point where the two bow triangles meet.
Shapes Gift(const IconInks& k) {
    return {RoundBox(0.12f, 0.06f, 0.88f, 0.56f, 0.05f, Darker(k.red, 0.2f)),
            RoundBox(0.12f, 0.10f, 0.88f, 0.56f, 0.05f, k.red),
            RoundBox(0.06f, 0.50f, 0.94f, 0.70f, 0.05f, k.red),
            Box(0.42f, 0.06f, 0.58f, 0.70f, k.gold),
            Box(0.06f, 0.56f, 0.94f, 0.62f, k.gold),
            {{{0.5f, 0.70f}, {0.22f, 0.92f}, {0.16f, 0.74f}}, k.gold},
            {{{0.5f, 0.70f}, {0.84f, 0.74f}, {0.78f, 0.92f}}, k.gold},
            Disc({0.5f, 0.71f}, 0.07f, k.goldShade)};
}

Shapes Tv(const IconInks& k) {
    return {Stroke({0.5f, 0.74f}, {0.30f, 0.96f}, 0.05f, k.ink),
            Stroke({0.5f, 0.74f}, {0.70f, 0.96f}, 0.05f, k.ink),
            RoundBox(0.04f, 0.08f, 0.96f, 0.78f, 0.10f, k.ink),
            RoundBox(0.12f, 0.16f, 0.88f, 0.70f, 0.06f, k.blue),
            {{{0.40f, 0.28f}, {0.66f, 0.43f}, {0.40f, 0.58f}}, k.light}};
}

Shapes Check(const IconInks& k) {
    IconShape tick{{{0.06f, 0.52f},
                    {0.20f, 0.66f},
                    {0.40f, 0.46f},
                    {0.80f, 0.88f},
                    {0.94f, 0.74f},
                    {0.40f, 0.18f}},
                   k.green};
    return {Shifted(tick, {0, -0.05f}, Darker(k.green, 0.3f)), tick};
}

struct IconInfo {
    Icon icon;
    std::string_view name;
};

// NameOf indexes this by the enum's value, so a new icon goes in at the same position in both.
constexpr IconInfo kIcons[] = {
    {Icon::StarFilled, "StarFilled"},
    {Icon::StarEmpty, "StarEmpty"},
    {Icon::Lock, "Lock"},
    {Icon::Play, "Play"},
    {Icon::Gear, "Gear"},
    {Icon::SoundOn, "SoundOn"},
    {Icon::SoundOff, "SoundOff"},
    {Icon::VibrationOn, "VibrationOn"},
    {Icon::VibrationOff, "VibrationOff"},
    {Icon::Close, "Close"},
    {Icon::ArrowLeft, "ArrowLeft"},
    {Icon::ArrowRight, "ArrowRight"},
    {Icon::ArrowUp, "ArrowUp"},
    {Icon::ArrowDown, "ArrowDown"},
    {Icon::Hand, "Hand"},
    {Icon::Coin, "Coin"},
    {Icon::Gift, "Gift"},
    {Icon::Tv, "Tv"},
    {Icon::Check, "Check"},
};

// Writes ten inks of four channels with six decimals each, so inks differing only beyond that
// share a key. An ink newly used by the drawings must be added here, or sprites differing in it
// would be taken for one another.
std::string InkKey(const IconInks& k) {
    std::string key;
    for (Color c : {k.ink, k.light, k.gold, k.goldLight, k.goldShade, k.red, k.green, k.blue,
                    k.grey, k.greyShade}) {
        for (float v : {c.r, c.g, c.b, c.a}) {
            key += std::to_string(v) + ",";
        }
    }
    return key;
}

}  // namespace

const std::vector<Icon>& AllIcons() {
    static const std::vector<Icon> all = [] {
        std::vector<Icon> icons;
        for (const IconInfo& info : kIcons) {
            icons.push_back(info.icon);
        }
        return icons;
    }();
    return all;
}

// There is no range check: `icon` must be a declared value. The view points at a literal, so it
// stays valid.
std::string_view NameOf(Icon icon) {
    return kIcons[static_cast<int>(icon)].name;
}

std::vector<IconShape> IconShapes(Icon icon, const IconInks& k) {
    switch (icon) {
        case Icon::StarFilled:
            return Star(k.gold, k.goldLight, k.goldShade);
        case Icon::StarEmpty:
            // The small middle star is 12% darker than the face here, not a highlight, so the star
            // looks hollow.
            return Star(k.grey, Darker(k.grey, 0.12f), k.greyShade);
        case Icon::Lock:
            return Lock(k);
        case Icon::Play:
            return Play(k);
        case Icon::Gear:
            return Gear(k);
        case Icon::SoundOn:
            return SoundOn(k);
        case Icon::SoundOff:
            return SoundOff(k);
        case Icon::VibrationOn:
            return VibrationOn(k);
        case Icon::VibrationOff:
            return VibrationOff(k);
        case Icon::Close:
            return Close(k);
        case Icon::ArrowLeft:
            return Arrow(k, 2);
        case Icon::ArrowRight:
            return Arrow(k, 0);
        case Icon::ArrowUp:
            return Arrow(k, 1);
        case Icon::ArrowDown:
            return Arrow(k, 3);
        case Icon::Hand:
            return Hand(k);
        case Icon::Coin:
            return CoinIcon(k);
        case Icon::Gift:
            return Gift(k);
        case Icon::Tv:
            return Tv(k);
        case Icon::Check:
            return Check(k);
    }
    return {};
}

std::shared_ptr<const engine::Sprite> IconSprite(Icon icon, const IconInks& inks, int pixels) {
    // Settled before the lookup, so 0 and the sheet's own size given outright share one entry.
    pixels = pixels > 0 ? pixels : inks.pixels;
    // Painting is many point tests; a screen built again reuses what it painted.
    static std::map<std::tuple<int, int, std::string>, std::shared_ptr<const engine::Sprite>>
        painted;
    // A first request adds an empty pointer. Map entries do not move, so the reference holds while
    // the sprite is made; if that throws, the entry stays empty and the next call tries again.
    auto& sprite = painted[{static_cast<int>(icon), pixels, InkKey(inks)}];
    if (!sprite) {
        sprite = PaintIcon("icon_" + std::string(NameOf(icon)), IconShapes(icon, inks), pixels);
    }
    return sprite;
}

}  // namespace content::kit
