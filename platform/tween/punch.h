#pragma once
// The path of a punch: the value swings out by the punch, back past its start (by the
// elasticity's share), out again with less, and so on, until it rests where it started.

#include "platform/math.h"

namespace engine {

// Swings over a punch of `duration` seconds with `vibrato` swings per second; at least two
// (out and back).
int PunchSwings(int vibrato, float duration);

// Offset from the start value at progress t in [0, 1]: swing k of n reaches (n - k + 1) / n
// of the punch, every second swing on the other side scaled by `elasticity` (0..1).
Vec3 PunchOffset(Vec3 punch, int swings, float elasticity, float t);

}  // namespace engine
