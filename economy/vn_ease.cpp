/*
 * Evaluates an authored curve record and reads one from an asset, where a member left out keeps
 * the value `out` came in with.
 */
#include "economy/vn_ease.h"

#include "platform/debug.h"

float VN_Ease::ApplyValue(float x) const {
    if (UseCustom) {
        return customEase.Evaluate(x);
    }
    Debug::LogError("Apply value for Tween eases is not functional. Use custom instead.");
    return -1;
}

void ReadAsset(const engine::AssetReader& reader, VN_Ease& out) {
    out.UseCustom = reader.BoolOr("UseCustom", out.UseCustom);
    if (reader.Has("baseEase")) {
        std::string name = reader.String("baseEase");
        auto ease = engine::EaseFromName(name);
        // The dereference below relies on Fail not returning.
        if (!ease) {
            reader.Fail("baseEase", "unknown ease '" + name + "'");
        }
        out.baseEase = *ease;
    }
    // The curve is read whether or not UseCustom is set, so a record can carry both it and a
    // standard ease.
    if (reader.Has("customEase")) {
        out.customEase = reader.Read<engine::KeyframedCurve>("customEase");
    }
}
