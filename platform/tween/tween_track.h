#pragma once
// What a tween animates. A track reads its start value when the tween starts and writes the
// eased value on every update; tweens made through a getter and a setter use PropertyTrack,
// punches use PunchTrack. Add-on modules never need a track of their own.

#include <utility>

#include "platform/math.h"
#include "platform/tween/punch.h"
#include "platform/tween/tween_values.h"

namespace engine::tween_detail {

class TweenTrack {
  public:
    virtual ~TweenTrack() = default;
    // Reads the start value (and, when relative, makes the end the start plus the amount);
    // returns the distance the tween covers, from which a speed-based tween takes its duration.
    virtual float Capture(bool relative) = 0;
    // `eased` is the eased progress: 0 at the start value, 1 at the end value.
    virtual void Apply(float eased) = 0;
};

template <class T, class Getter, class Setter>
class PropertyTrack final : public TweenTrack {
  public:
    PropertyTrack(Getter getter, Setter setter, T end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _given(end), _end(end) {}

    float Capture(bool relative) override {
        _start = static_cast<T>(_getter());
        _end = relative ? tween_values::Offset(_start, _given) : _given;
        return tween_values::Distance(_start, _end);
    }
    void Apply(float eased) override { _setter(tween_values::Interpolate(_start, _end, eased)); }

  private:
    Getter _getter;
    Setter _setter;
    T _given;
    T _start{};
    T _end;
};

template <class Getter, class Setter>
class PunchTrack final : public TweenTrack {
  public:
    PunchTrack(Getter getter, Setter setter, Vec3 punch, int swings, float elasticity)
        : _getter(std::move(getter)),
          _setter(std::move(setter)),
          _punch(punch),
          _swings(swings),
          _elasticity(elasticity) {}

    float Capture(bool /*relative*/) override {
        _start = _getter();
        return _punch.Length();
    }
    void Apply(float eased) override {
        _setter(_start + PunchOffset(_punch, _swings, _elasticity, eased));
    }

  private:
    Getter _getter;
    Setter _setter;
    Vec3 _punch;
    int _swings;
    float _elasticity;
    Vec3 _start{};
};

}  // namespace engine::tween_detail
