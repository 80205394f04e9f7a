#pragma once
// An authored curve record: either a standard ease of the tweening library or a keyframed
// curve. Cost and bonus curves of the upgrades are keyframed curves read by value.
#include "platform/curve.h"
#include "platform/ease.h"
#include "platform/resources.h"
#include "platform/tween/tween.h"

class VN_Ease {
  public:
    bool UseCustom = true;
    engine::Ease baseEase = engine::Ease::Linear;
    engine::KeyframedCurve customEase = engine::KeyframedCurve::Flat(0, 0, 10);

    // The curve's value at `x`; with a standard ease there is no value to give: logs an error
    // and yields -1.
    float ApplyValue(float x) const;
    // Gives `tween` this record's curve or standard ease; returns the same tween.
    template <class TTween>
    TTween ApplyEase(TTween tween) const {
        if (UseCustom) {
            tween.SetEase(customEase);
        } else {
            tween.SetEase(baseEase);
        }
        return tween;
    }
};

// Reads {"UseCustom": bool, "baseEase": "InOutSine", "customEase": {"keys": [...]}}; each
// member may be left out and keeps its default.
void ReadAsset(const engine::AssetReader& reader, VN_Ease& out);
