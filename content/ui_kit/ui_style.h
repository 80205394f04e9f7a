#pragma once
// The look of every screen, read from the data asset "UiStyle": a palette of named colours,
// spacings, and named looks for panels, labels and buttons that the kit's builders take by
// name. Colours inside the looks name a palette entry or are written out. A look the code asks
// for that the sheet does not hold is an error naming the file and the key.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/render/particle_modules.h"
#include "platform/resources.h"
#include "platform/ui/canvas.h"

namespace content::kit {

struct OutlineLook {
    engine::Color color;
    engine::Vec2 distance;
};

struct ShadowLook {
    engine::Color color;
    engine::Vec2 offset;
    float grow = 0;  // canvas units the shadow reaches past the panel on each side
};

struct PanelLook {
    engine::Color color;
    int radius = 0;
    // A darker lip under the face, so a card reads as lifted; none when the depth is 0.
    engine::Color edge;
    float edgeDepth = 0;
    std::optional<ShadowLook> shadow;
};

struct LabelLook {
    float fontSize = 0;
    engine::Color color;
    std::optional<OutlineLook> outline;
};

struct ButtonLook {
    engine::Color face, shade;
    std::string label, price;  // label looks
    int radius = 0;
};

struct ButtonCommon {
    int radius = 0;
    float shadeDepth = 0;
    int iconSize = 0;
    float gap = 0;
    engine::Color disabledColor;
    float pressedScale = 1, pressSeconds = 0, releaseSeconds = 0;
};

// A particle effect over the UI: one emitter per colour, all alike but for it. Speeds, sizes
// and the radius are in canvas units; gravity in canvas units per second squared.
struct EffectLook {
    int burst = 0;   // particles sent out at the start of each cycle, per colour
    float rate = 0;  // particles a second, per colour
    bool loop = false;
    float duration = 1;
    float speed = 0, lifetime = 1, size = 1, gravity = 0, radius = 0;
    std::vector<engine::Color> colors;
    // "sprite" in the sheet; a soft dot when not given.
    engine::ParticleSprite sprite = engine::ParticleSprite::SoftDot;
};

// The inks the code-drawn icons are painted in.
struct IconInks {
    int pixels = 0;
    engine::Color ink, light, gold, goldLight, goldShade, red, green, blue, grey, greyShade;
};

struct UiStyle {
    static constexpr const char* kResourceName = "UiStyle";

    std::string file;
    std::map<std::string, engine::Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> spacings;
    float safeMargin = 0;
    // How every canvas of the game scales to the screen: by the width on phones up to the
    // reference's shape, by the height on wider screens, so tablets show the phone's layout at
    // the phone's share of the height.
    engine::CanvasScaling canvas;
    std::map<std::string, PanelLook, std::less<>> panels;
    std::map<std::string, LabelLook, std::less<>> labels;
    std::map<std::string, ButtonLook, std::less<>> buttons;
    ButtonCommon button;
    IconInks icons;
    std::map<std::string, EffectLook, std::less<>> effects;

    // Each throws engine::ResourceError naming the file and the missing key.
    engine::Color Color(std::string_view name) const;
    float Spacing(std::string_view name) const;
    const PanelLook& Panel(std::string_view name) const;
    const LabelLook& Label(std::string_view name) const;
    const ButtonLook& Button(std::string_view name) const;
    const EffectLook& Effect(std::string_view name) const;
};

// Found by argument-dependent lookup from Resources::Load.
void ReadAsset(const engine::AssetReader& reader, UiStyle& out);

}  // namespace content::kit
