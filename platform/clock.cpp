/*
 * Moves game time and real time forward by one frame, and answers game code's static reads from
 * the current engine's clock.
 */
#include "platform/clock.h"

#include <algorithm>

#include "platform/engine.h"

namespace engine {

void Clock::Advance(float realSeconds) {
    realSeconds = std::max(realSeconds, 0.0f);
    unscaledDeltaTime = realSeconds;
    // The cap applies before the scale: with the default cap, a 2 s stall at timeScale 0.5 adds
    // about 0.167 s of game time.
    deltaTime = std::min(realSeconds, maximumDeltaTime) * std::max(timeScale, 0.0f);
    unscaledTime += unscaledDeltaTime;
    time += deltaTime;
    ++frameCount;
}

float Time::deltaTime() {
    return Engine::Current().clock().deltaTime;
}
float Time::unscaledDeltaTime() {
    return Engine::Current().clock().unscaledDeltaTime;
}
float Time::timeScale() {
    return Engine::Current().clock().timeScale;
}
void Time::set_timeScale(float scale) {
    Engine::Current().clock().timeScale = scale;
}
float Time::time() {
    return Engine::Current().clock().time;
}
float Time::unscaledTime() {
    return Engine::Current().clock().unscaledTime;
}
int Time::frameCount() {
    return Engine::Current().clock().frameCount;
}

}  // namespace engine
