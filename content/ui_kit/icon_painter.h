#pragma once
// Paints vector drawings into sprites: filled outlines in a unit square, later shapes over
// earlier ones, edges softened by supersampling. The icons of the HUD and of the kit are drawn
// with it, so they share one hand.

#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/ui/sprite.h"

namespace content {

// One filled outline of an icon, in the icon's unit square ((0, 0) lower left); the points go
// round the outline once. A clear colour cuts a hole in what lies under it.
struct IconShape {
    std::vector<engine::Vec2> outline;
    engine::Color color;
};

// The drawing painted into a square sprite of `pixels` a side. The painter owns its copy of the
// shapes, so it may run whenever the texture's pixels are first wanted.
std::shared_ptr<const engine::Sprite> PaintIcon(std::string name, std::vector<IconShape> shapes,
                                                int pixels);

// The pixel (x, y) of a square picture `pixels` a side whose unit square is coloured by
// `colourAt`: four samples a side averaged, premultiplied so that a clear background does not
// darken the soft edges.
template <class ColourAt>
engine::Color SupersampledPixel(int x, int y, int pixels, const ColourAt& colourAt) {
    constexpr int kSamples = 4;
    float r = 0, g = 0, b = 0, a = 0;
    for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
            engine::Vec2 p{
                (static_cast<float>(x) + (sx + 0.5f) / kSamples) / static_cast<float>(pixels),
                (static_cast<float>(y) + (sy + 0.5f) / kSamples) / static_cast<float>(pixels)};
            engine::Color c = colourAt(p);
            r += c.r * c.a;
            g += c.g * c.a;
            b += c.b * c.a;
            a += c.a;
        }
    }
    if (a <= 0) {
        return engine::Color::Clear();
    }
    return {r / a, g / a, b / a, a / (kSamples * kSamples)};
}

// Building blocks for drawings.
IconShape Box(float x0, float y0, float x1, float y1, engine::Color color);
IconShape Disc(engine::Vec2 centre, float radius, engine::Color color, int corners = 32);
// A thick straight line with square ends.
IconShape Stroke(engine::Vec2 from, engine::Vec2 to, float width, engine::Color color);
// A band between two radii from angle `from` to `to` (radians, counter-clockwise).
IconShape Arc(engine::Vec2 centre, float inner, float outer, float from, float to,
              engine::Color color);
// A box with round corners of `radius`.
IconShape RoundBox(float x0, float y0, float x1, float y1, float radius, engine::Color color);
// The same outline shifted, for drop shadows and lips.
IconShape Shifted(IconShape shape, engine::Vec2 by, engine::Color color);
// The same outline grown from `centre` by `factor`.
IconShape Grown(IconShape shape, engine::Vec2 centre, float factor, engine::Color color);

}  // namespace content
