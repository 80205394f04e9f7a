#pragma once
// The engine's two clocks: game time (scaled by timeScale) and real time.

namespace engine {

struct Clock {
    float deltaTime = 0;          // seconds of game time in this frame
    float unscaledDeltaTime = 0;  // seconds of real time in this frame
    float timeScale = 1;
    float time = 0;          // game seconds since start
    float unscaledTime = 0;  // real seconds since start
    float fixedDeltaTime = 1.0f / 50.0f;
    // A long stall (debugger, backgrounded tab) never turns into one huge game step.
    float maximumDeltaTime = 1.0f / 3.0f;
    int frameCount = 0;
    // Frames per second the window loop aims for; -1 leaves it to the display.
    int targetFrameRate = -1;

    void Advance(float realSeconds);
};

// Read access to the running engine's clock for game code.
class Time {
  public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void set_timeScale(float scale);
    static float time();
    static float unscaledTime();
    static int frameCount();
};

}  // namespace engine
