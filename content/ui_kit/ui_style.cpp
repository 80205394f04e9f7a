/*
 * Fills a UiStyle from its data asset and answers the named lookups the kit makes afterwards.
 * ReadAsset walks the sheet section by section into one UiStyle, and the small readers above it
 * receive that same half-filled object to resolve names. So the order of its calls matters: the
 * palette comes before whatever names a colour, and the labels and shared button values before the
 * buttons. Bad values are reported through the reader while loading; a name missing later is
 * thrown by Lookup.
 */
#include "content/ui_kit/ui_style.h"

#include <utility>
#include <vector>

#include "content/geometry/asset_values.h"
#include "platform/render/particle_sprites.h"

namespace content::kit {

namespace {

using engine::AssetReader;

// Reads a two-number array as x, then y. The items are indexed right after the size check, so this
// relies on Fail not returning.
engine::Vec2 ReadPair(const AssetReader& reader, std::string_view key) {
    std::vector<AssetReader> items = reader.Array(key);
    if (items.size() != 2) {
        reader.Fail(key, "must hold two numbers");
    }
    return {items[0].AsFloat(), items[1].AsFloat()};
}

// A palette name ("gold") or a colour written out.
engine::Color ReadInk(const AssetReader& reader, std::string_view key, const UiStyle& style) {
    // The JSON type decides the case: a string is taken as a palette name, and anything else goes
    // to geometry::ReadColor. A colour written as a string would therefore be searched for in the
    // palette and refused.
    const nlohmann::json& value = reader.At(key).json();
    if (!value.is_string()) {
        return geometry::ReadColor(reader, key);
    }
    auto found = style.colors.find(value.get<std::string>());
    if (found == style.colors.end()) {
        reader.Fail(key, "names no colour of \"colors\"");
    }
    return found->second;
}

// Every member of the object at `key`, in file order, with its name.
template <class F>
void ForMembers(const AssetReader& reader, std::string_view key, F&& read) {
    // Each member is opened with Object, so this suits sections whose entries are objects, not the
    // plain values of "colors" or "spacing".
    AssetReader map = reader.Object(key);
    for (const auto& [name, value] : map.json().items()) {
        read(name, map.Object(name));
    }
}

PanelLook ReadPanel(const AssetReader& reader, const UiStyle& style) {
    PanelLook look;
    look.color = ReadInk(reader, "color", style);
    look.radius = reader.Int("radius");
    look.edgeDepth = reader.Float("edgeDepth");
    // The "edge" key is read only when the depth is above 0. With a depth of 0 the edge takes the
    // face colour, so the field still holds a sensible value.
    look.edge = look.edgeDepth > 0 ? ReadInk(reader, "edge", style) : look.color;
    if (reader.Has("shadow")) {
        AssetReader shadow = reader.Object("shadow");
        // The braces fill ShadowLook by position: color, offset, grow. Reordering its fields means
        // reordering these values too.
        look.shadow = ShadowLook{ReadInk(shadow, "color", style), ReadPair(shadow, "offset"),
                                 shadow.Float("grow")};
    }
    return look;
}

LabelLook ReadLabel(const AssetReader& reader, const UiStyle& style) {
    LabelLook look;
    look.fontSize = reader.Float("fontSize");
    look.color = ReadInk(reader, "color", style);
    // With no "outline" key the optional stays empty, which is how a label says it has none.
    if (reader.Has("outline")) {
        AssetReader outline = reader.Object("outline");
        look.outline = OutlineLook{ReadInk(outline, "color", style), ReadPair(outline, "distance")};
    }
    return look;
}

ButtonLook ReadButton(const AssetReader& reader, const UiStyle& style) {
    ButtonLook look;
    look.face = ReadInk(reader, "face", style);
    look.shade = ReadInk(reader, "shade", style);
    look.label = reader.String("label");
    look.price = reader.String("price");
    // Checks that both names point at label looks already read, so a misspelt one fails at load
    // and not when a button is first built.
    for (std::string_view key : {"label", "price"}) {
        if (!style.labels.contains(reader.String(key))) {
            reader.Fail(key, "names no look of \"labels\"");
        }
    }
    // A button without its own radius takes the shared one: with a shared radius of 40 it gets 40.
    // Before ReadButtonCommon has run, the fallback would be 0.
    look.radius = reader.IntOr("radius", style.button.radius);
    return look;
}

void ReadButtonCommon(const AssetReader& reader, UiStyle& style) {
    ButtonCommon& out = style.button;
    out.radius = reader.Int("radius");
    out.shadeDepth = reader.Float("shadeDepth");
    out.iconSize = reader.Int("iconSize");
    out.gap = reader.Float("gap");
    out.disabledColor = ReadInk(reader, "disabledColor", style);
    AssetReader press = reader.Object("press");
    out.pressedScale = press.Float("scale");
    out.pressSeconds = press.Float("seconds");
    out.releaseSeconds = press.Float("releaseSeconds");
}

void ReadIconInks(const AssetReader& reader, UiStyle& style) {
    IconInks& out = style.icons;
    out.pixels = reader.Int("pixels");
    out.ink = ReadInk(reader, "ink", style);
    out.light = ReadInk(reader, "light", style);
    out.gold = ReadInk(reader, "gold", style);
    out.goldLight = ReadInk(reader, "goldLight", style);
    out.goldShade = ReadInk(reader, "goldShade", style);
    out.red = ReadInk(reader, "red", style);
    out.green = ReadInk(reader, "green", style);
    out.blue = ReadInk(reader, "blue", style);
    out.grey = ReadInk(reader, "grey", style);
    out.greyShade = ReadInk(reader, "greyShade", style);
}

EffectLook ReadEffect(const AssetReader& reader, const UiStyle& style) {
    EffectLook look;
    // A burst of 0 means no burst, since the kit's Tune adds one only when the count is above 0.
    look.burst = reader.Int("burst");
    look.rate = reader.Float("rate");
    look.loop = reader.Bool("loop");
    look.duration = reader.Float("duration");
    look.speed = reader.Float("speed");
    look.lifetime = reader.Float("lifetime");
    look.size = reader.Float("size");
    // Stays in canvas units here; Tune divides it by 9.81, so 981 in the sheet becomes a gravity
    // modifier of 100.
    look.gravity = reader.Float("gravity");
    look.radius = reader.Float("radius");
    // The default goes through the same name lookup as a written name, so "dot" has to remain a
    // known sprite name.
    std::string sprite = reader.StringOr("sprite", "dot");
    if (auto named = engine::ParticleSpriteFromName(sprite)) {
        look.sprite = *named;
    } else {
        reader.Fail("sprite", "'" + sprite + "' is none of dot, heart, star, sparkle, confetti");
    }
    std::vector<AssetReader> colors = reader.Array("colors");
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // Unlike ReadInk, this takes palette names only; a colour written out is not accepted in
        // an effect.
        auto found = style.colors.find(colors[i].AsString());
        if (found == style.colors.end()) {
            colors[i].Fail("", "names no colour of \"colors\"");
        }
        look.colors.push_back(found->second);
    }
    // UiKit::Effect makes one emitter per colour and returns the first by reference, so an empty
    // list would leave it with nothing to return.
    if (look.colors.empty()) {
        reader.Fail("colors", "needs at least one colour");
    }
    return look;
}

// The maps compare with std::less<>, so find takes the string_view without building a string. The
// result refers into the map and lasts as long as that entry does. A miss reports section and name
// joined, such as "labels.title".
template <class Map>
const typename Map::mapped_type& Lookup(const Map& map, std::string_view name,
                                        const std::string& file, std::string_view section) {
    auto found = map.find(name);
    if (found == map.end()) {
        throw engine::ResourceError(file, std::string(section) + "." + std::string(name),
                                    "missing");
    }
    return found->second;
}

// The reference must be a real size and the matches lie in 0..1.
engine::CanvasScaling ReadCanvasScaling(const AssetReader& reader) {
    engine::CanvasScaling out;
    out.referenceResolution = ReadPair(reader, "reference");
    // Written as a negated "above 0" so that a NaN, which fails every such comparison, is refused
    // as well.
    if (!(out.referenceResolution.x > 0) || !(out.referenceResolution.y > 0)) {
        reader.Fail("reference", "must be a width and a height above 0");
    }
    // Each key is paired with the address of its field in `out`, so both go through one range
    // check. The ends 0 and 1 are allowed.
    for (auto [key, match] :
         {std::pair{"narrowMatch", &out.narrowMatch}, std::pair{"wideMatch", &out.wideMatch}}) {
        *match = reader.Float(key);
        if (!(*match >= 0 && *match <= 1)) {
            reader.Fail(key, "must lie between 0 (by width) and 1 (by height)");
        }
    }
    return out;
}

}  // namespace

void ReadAsset(const AssetReader& reader, UiStyle& out) {
    // Kept so that a failed lookup long after loading can still name the asset's file.
    out.file = reader.file();
    AssetReader colors = reader.Object("colors");
    for (const auto& [name, value] : colors.json().items()) {
        // Read with ReadColor and not ReadInk: a palette entry holds a colour itself and cannot
        // name another entry.
        out.colors[name] = geometry::ReadColor(colors, name);
    }
    AssetReader spacing = reader.Object("spacing");
    for (const auto& [name, value] : spacing.json().items()) {
        out.spacings[name] = spacing.Float(name);
    }
    out.safeMargin = reader.Float("safeMargin");
    out.canvas = ReadCanvasScaling(reader.Object("canvas"));
    ForMembers(reader, "labels", [&](const std::string& name, const AssetReader& item) {
        out.labels[name] = ReadLabel(item, out);
    });
    // Has to stay above the "buttons" section, which falls back on the radius set here.
    ReadButtonCommon(reader.Object("button"), out);
    ForMembers(reader, "panels", [&](const std::string& name, const AssetReader& item) {
        out.panels[name] = ReadPanel(item, out);
    });
    ForMembers(reader, "buttons", [&](const std::string& name, const AssetReader& item) {
        out.buttons[name] = ReadButton(item, out);
    });
    ReadIconInks(reader.Object("icons"), out);
    ForMembers(reader, "effects", [&](const std::string& name, const AssetReader& item) {
        out.effects[name] = ReadEffect(item, out);
    });
}

engine::Color UiStyle::Color(std::string_view name) const {
    return Lookup(colors, name, file, "colors");
}
float UiStyle::Spacing(std::string_view name) const {
    return Lookup(spacings, name, file, "spacing");
}
const PanelLook& UiStyle::Panel(std::string_view name) const {
    return Lookup(panels, name, file, "panels");
}
const LabelLook& UiStyle::Label(std::string_view name) const {
    return Lookup(labels, name, file, "labels");
}
const ButtonLook& UiStyle::Button(std::string_view name) const {
    return Lookup(buttons, name, file, "buttons");
}
const EffectLook& UiStyle::Effect(std::string_view name) const {
    return Lookup(effects, name, file, "effects");
}

}  // namespace content::kit
