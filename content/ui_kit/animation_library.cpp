/*
 * Turns the JSON of the "Animations" asset into animator controllers that callers share and cannot
 * change. ReadAsset hands each named entry to ReadController, which reads states down through
 * their tracks, keys and values before the transitions, because transitions are checked against
 * the states already stored. A malformed entry goes to the reader's Fail, and the code counts on
 * that call not returning: several functions have nothing to return after it. Later lookups go
 * through AnimatorControllerNamed to the library's map, where an unknown name throws.
 */
#include "content/ui_kit/animation_library.h"

#include <vector>

namespace content::kit {

namespace {

using engine::AssetReader;

// Ties a property's name in the asset to the engine's property and to the longest list a key may
// give for it.
struct PropertyName {
    std::string_view name;
    engine::AnimatedProperty property;
    std::size_t values;  // how many numbers a key holds
};

constexpr PropertyName kProperties[] = {
    {"position", engine::AnimatedProperty::Position, 3},
    {"scale", engine::AnimatedProperty::Scale, 3},
    {"rotation", engine::AnimatedProperty::Rotation, 1},
    {"alpha", engine::AnimatedProperty::Alpha, 1},
    {"color", engine::AnimatedProperty::Color, 4},
    {"fill", engine::AnimatedProperty::Fill, 1},
};

// Returns a row of the constant table itself, so the reference stays valid for as long as the
// caller needs it. ReadTrack passes it on to every key of the track.
const PropertyName& ReadProperty(const AssetReader& reader) {
    std::string name = reader.String("property");
    for (const PropertyName& p : kProperties) {
        if (p.name == name) {
            return p;
        }
    }
    reader.Fail("property", "must be one of position, scale, rotation, alpha, color, fill");
}

// Widens a key's value to four numbers, starting from {0, 0, 0, 1} so that whatever the asset
// leaves out has a default. A lone 2 becomes {2, 2, 2, 1} for scale but {2, 0, 0, 1} for the
// others. A list may be shorter than the property's count but not longer or empty: a color of [1,
// 0.5, 0] gets its fourth number, 1, from the default.
std::array<float, 4> ReadValue(const AssetReader& value, const PropertyName& property) {
    std::array<float, 4> out{0, 0, 0, 1};
    if (value.json().is_number()) {
        float v = value.AsFloat();
        out = property.property == engine::AnimatedProperty::Scale
                  ? std::array<float, 4>{v, v, v, 1}
                  : std::array<float, 4>{v, 0, 0, 1};
        return out;
    }
    std::vector<AssetReader> numbers = value.AsArray();
    if (numbers.empty() || numbers.size() > property.values) {
        value.Fail("", "holds too many or too few numbers for " + std::string(property.name));
    }
    // Must come before the copy, so that a third number in the list still wins: [2, 3] gives {2,
    // 3, 1, 1}, while [2, 3, 4] gives {2, 3, 4, 1}.
    if (property.property == engine::AnimatedProperty::Scale) {
        out[2] = 1;  // a flat scale keeps depth
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        out[i] = numbers[i].AsFloat();
    }
    return out;
}

// With only two parts the key keeps the ease a new TrackKey starts with.
engine::TrackKey ReadKey(const AssetReader& key, const PropertyName& property) {
    std::vector<AssetReader> parts = key.AsArray();
    if (parts.size() < 2 || parts.size() > 3) {
        key.Fail("", "a key is [seconds, value] or [seconds, value, \"Ease\"]");
    }
    engine::TrackKey frame;
    frame.time = parts[0].AsFloat();
    frame.value = ReadValue(parts[1], property);
    if (parts.size() == 3) {
        std::optional<engine::Ease> ease = engine::EaseFromName(parts[2].AsString());
        if (!ease) {
            parts[2].Fail("", "names no ease");
        }
        frame.ease = *ease;
    }
    return frame;
}

engine::PropertyTrack ReadTrack(const AssetReader& reader) {
    engine::PropertyTrack track;
    track.path = reader.StringOr("path", "");
    const PropertyName& property = ReadProperty(reader);
    track.property = property.property;
    // Starts below zero so that a first key at 0 passes. Only a step back in time fails: 0, 0.5,
    // 0.5 is accepted, which allows a jump at one instant, and 0, 0.5, 0.3 is not.
    float last = -1;
    for (const AssetReader& key : reader.Array("keys")) {
        track.keys.push_back(ReadKey(key, property));
        if (track.keys.back().time < last) {
            reader.Fail("keys", "must be in time order");
        }
        last = track.keys.back().time;
    }
    if (track.keys.empty()) {
        reader.Fail("keys", "needs at least one key");
    }
    return track;
}

engine::AnimatorState ReadState(const AssetReader& reader) {
    engine::AnimatorState state;
    state.name = reader.String("name");
    state.length = reader.Float("length");
    state.loop = reader.BoolOr("loop", false);
    state.speed = reader.FloatOr("speed", 1);
    // Tracks are optional: a state without them still has its length, loop and speed.
    if (reader.Has("tracks")) {
        for (const AssetReader& track : reader.Array("tracks")) {
            state.tracks.push_back(ReadTrack(track));
        }
    }
    return state;
}

engine::AnimatorParameterType ReadParameterType(const AssetReader& reader) {
    std::string type = reader.String("type");
    if (type == "Trigger")
        return engine::AnimatorParameterType::Trigger;
    if (type == "Float")
        return engine::AnimatorParameterType::Float;
    if (type == "Int")
        return engine::AnimatorParameterType::Int;
    if (type == "Bool")
        return engine::AnimatorParameterType::Bool;
    reader.Fail("type", "must be Trigger, Float, Int or Bool");
}

// A condition that gives no mode reads as "If". The map is built once, on the first call, and is
// never changed afterwards.
engine::AnimatorConditionMode ReadMode(const AssetReader& reader) {
    static const std::map<std::string, engine::AnimatorConditionMode, std::less<>> modes{
        {"If", engine::AnimatorConditionMode::If},
        {"IfNot", engine::AnimatorConditionMode::IfNot},
        {"Greater", engine::AnimatorConditionMode::Greater},
        {"Less", engine::AnimatorConditionMode::Less},
        {"Equals", engine::AnimatorConditionMode::Equals},
        {"NotEqual", engine::AnimatorConditionMode::NotEqual}};
    auto found = modes.find(reader.StringOr("mode", "If"));
    if (found == modes.end()) {
        reader.Fail("mode", "must be If, IfNot, Greater, Less, Equals or NotEqual");
    }
    return found->second;
}

// Needs the controller's states to be filled in already, since both ends are looked up among them
// by the hash of their name. A transition may leave out "from", which then stays empty and is not
// looked up; "to" has to be written.
engine::AnimatorTransition ReadTransition(const AssetReader& reader,
                                          const engine::AnimatorController& controller) {
    engine::AnimatorTransition t;
    t.from = reader.StringOr("from", "");
    t.to = reader.String("to");
    for (std::string_view key : {"from", "to"}) {
        std::string name = reader.StringOr(key, "");
        if (!name.empty() && !controller.FindState(engine::AnimatorHash(name))) {
            reader.Fail(key, "names no state of the controller");
        }
    }
    if (reader.Has("conditions")) {
        for (const AssetReader& c : reader.Array("conditions")) {
            // The threshold falls back to 0, so modes that compare with nothing can leave it out.
            t.conditions.push_back({c.String("parameter"), ReadMode(c), c.FloatOr("threshold", 0)});
        }
    }
    // The flag records that the key was written, so an exit time of 0 stays distinct from having
    // none.
    if (reader.Has("exitTime")) {
        t.hasExitTime = true;
        t.exitTime = reader.Float("exitTime");
    }
    return t;
}

// Fills a controller that can still be changed, then returns it as a pointer to const, so nobody
// alters it once it is shared.
std::shared_ptr<const engine::AnimatorController> ReadController(const std::string& name,
                                                                 const AssetReader& reader) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = name;
    controller->defaultState = reader.StringOr("defaultState", "");
    for (const AssetReader& state : reader.Array("states")) {
        controller->states.push_back(ReadState(state));
    }
    if (reader.Has("parameters")) {
        for (const AssetReader& p : reader.Array("parameters")) {
            controller->parameters.push_back(
                {p.String("name"), ReadParameterType(p), p.FloatOr("default", 0)});
        }
    }
    // Keep this after the loop over the states: ReadTransition searches them, and with the list
    // still empty every named end would be refused.
    if (reader.Has("transitions")) {
        for (const AssetReader& t : reader.Array("transitions")) {
            controller->transitions.push_back(ReadTransition(t, *controller));
        }
    }
    // Checked only when a default was written; leaving it out is allowed and keeps the name empty.
    if (!controller->defaultState.empty() &&
        !controller->FindState(engine::AnimatorHash(controller->defaultState))) {
        reader.Fail("defaultState", "names no state of the controller");
    }
    return controller;
}

}  // namespace

void ReadAsset(const AssetReader& reader, AnimationLibrary& out) {
    // Kept so that Controller can name the file when a lookup fails, long after the reader is
    // gone.
    out.file = reader.file();
    AssetReader controllers = reader.Object("controllers");
    for (const auto& [name, value] : controllers.json().items()) {
        out.controllers[name] = ReadController(name, controllers.Object(name));
    }
}

// The map's transparent comparison lets a string_view be looked up without building a string. The
// caller gets a share in the controller, which keeps it alive independently of the map.
std::shared_ptr<const engine::AnimatorController> AnimationLibrary::Controller(
    std::string_view name) const {
    auto found = controllers.find(name);
    if (found == controllers.end()) {
        throw engine::ResourceError(file, "controllers." + std::string(name), "missing");
    }
    return found->second;
}

std::shared_ptr<const engine::AnimatorController> AnimatorControllerNamed(engine::Engine& engine,
                                                                          std::string_view name) {
    return engine.resources()
        .Load<AnimationLibrary>(AnimationLibrary::kResourceName)
        .Controller(name);
}

}  // namespace content::kit
