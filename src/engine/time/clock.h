#pragma once

#include <cstdint>

namespace engine {

/// Game time as the frame loop sees it. Scaled time stops when the time scale is 0; unscaled time
/// always runs (pause menus and message boxes animate on it).
class Clock {
public:
    /// Scaled seconds of the last frame.
    float DeltaTime() const { return deltaTime; }
    /// Real seconds of the last frame.
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    /// A smoothed DeltaTime, for displays that should not jitter.
    float SmoothDeltaTime() const { return smoothDeltaTime; }
    /// Scaled seconds since the world started.
    double Time() const { return time; }
    /// Real seconds since the world started.
    double UnscaledTime() const { return unscaledTime; }
    std::int64_t FrameCount() const { return frameCount; }

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale < 0 ? 0 : scale; }

    int TargetFrameRate() const { return targetFrameRate; }

    /// Longest frame the game simulates; a longer stall is cut so timers do not leap.
    static constexpr float maxDeltaTime = 1.0f / 3.0f;

    /// Moves time on by one frame of `realSeconds`.
    void Advance(float realSeconds)
    {
        if (realSeconds < 0)
            realSeconds = 0;
        if (realSeconds > maxDeltaTime)
            realSeconds = maxDeltaTime;
        unscaledDeltaTime = realSeconds;
        deltaTime = realSeconds * timeScale;
        unscaledTime += realSeconds;
        time += deltaTime;
        smoothDeltaTime = frameCount == 0 ? deltaTime : smoothDeltaTime + (deltaTime - smoothDeltaTime) * 0.2f;
        ++frameCount;
    }

private:
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float smoothDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    std::int64_t frameCount = 0;
    float timeScale = 1;
    int targetFrameRate = 60;
};

} // namespace engine
