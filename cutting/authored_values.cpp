/*
 * Turns JSON values from the cutting assets into engine types. Components brings the two authored
 * shapes, array and object, into one ordered list of floats for vectors, rotations and array
 * colours. Malformed values go to the reader's Fail with their key, and the code after such a call
 * counts on it not returning.
 */
#include "cutting/authored_values.h"

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"

namespace cutting {

namespace {

// The order of `names` fixes the order of the result for an object; keys outside `names` are
// ignored. A value that is neither array nor object leaves the list empty and so fails the count
// check, which callers need because they index the result unchecked.
std::vector<float> Components(const engine::AssetReader& value, std::string_view key,
                              std::initializer_list<const char*> names) {
    std::vector<float> out;
    if (value.json().is_array()) {
        for (const engine::AssetReader& item : value.AsArray()) {
            out.push_back(item.AsFloat());
        }
    } else if (value.json().is_object()) {
        for (const char* name : names) {
            out.push_back(value.Float(name));
        }
    }
    if (out.size() != names.size()) {
        value.Fail(key, "expected " + std::to_string(names.size()) + " numbers");
    }
    return out;
}

}  // namespace

engine::Vec3 ReadVec3(const engine::AssetReader& reader, std::string_view key) {
    std::vector<float> v = Components(reader.At(key), key, {"x", "y", "z"});
    return {v[0], v[1], v[2]};
}

engine::Quat ReadQuat(const engine::AssetReader& reader, std::string_view key) {
    engine::AssetReader value = reader.At(key);
    // [0, 90, 0] has three entries and is read as Euler degrees; [0, 0, 0, 2] has four and is
    // normalised to [0, 0, 0, 1].
    bool quaternion = value.json().is_object() ? value.Has("w") : value.json().size() == 4;
    if (!quaternion) {
        return engine::Quat::Euler(ReadVec3(reader, key));
    }
    std::vector<float> q = Components(value, key, {"x", "y", "z", "w"});
    return engine::Quat{q[0], q[1], q[2], q[3]}.Normalized();
}

engine::Color ReadColor(const engine::AssetReader& reader, std::string_view key) {
    engine::AssetReader value = reader.At(key);
    // Only the object form may omit alpha, which then becomes 1; an array needs all four numbers.
    if (value.json().is_object()) {
        return {value.Float("r"), value.Float("g"), value.Float("b"), value.FloatOr("a", 1)};
    }
    std::vector<float> c = Components(value, key, {"r", "g", "b", "a"});
    return {c[0], c[1], c[2], c[3]};
}

engine::Ease ReadEase(const engine::AssetReader& reader, std::string_view key) {
    std::string name = reader.String(key);
    auto ease = engine::EaseFromName(name);
    if (!ease) {
        reader.Fail(key, "unknown ease '" + name + "'");
    }
    return *ease;
}

engine::LayerMask ReadLayerMask(const engine::AssetReader& reader, std::string_view key) {
    engine::AssetReader value = reader.At(key);
    std::vector<int> layers;
    if (value.json().is_array()) {
        for (const engine::AssetReader& item : value.AsArray()) {
            layers.push_back(item.AsInt());
        }
    } else {
        layers.push_back(value.AsInt());
    }
    // An empty list gives an empty mask, and a repeated layer changes nothing because the masks
    // are united.
    engine::LayerMask mask = engine::LayerMask::Nothing();
    for (int layer : layers) {
        if (layer < 0 || layer > 31) {
            reader.Fail(key, "a layer is a number from 0 to 31");
        }
        mask = mask | engine::LayerMask::Only(layer);
    }
    return mask;
}

engine::PrefabPtr PrefabReference::Get() const {
    if (direct) {
        return direct;
    }
    // The result is not stored, so a prefab registered after a failed call is found by the next
    // one.
    engine::PrefabPtr prefab = engine::Engine::Current().prefabs().Find(name);
    if (!prefab) {
        engine::log::Error("CUTTING: [" + name + "] is not a registered prefab");
    }
    return prefab;
}

}  // namespace cutting
