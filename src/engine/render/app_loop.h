#pragma once

#include "engine/render/window.h"
#include "engine/scene/world.h"

#include <filesystem>
#include <memory>

namespace engine::render {

class Renderer;

struct RunOptions {
    WindowOptions window;
};

/// Runs the world in a window until it requests quit (or the window is closed): each frame pumps
/// SDL events into World::Input() (positions in drawable pixels, y up; Escape and the phone's back
/// key are Key::Escape; text input is on for text fields), keeps World::Screen() at the drawable
/// size and density (safe area: the whole window), passes focus, minimise and quit on to the
/// world, then World::Tick(real seconds) and presents. Adds a Renderer as the last system, so add
/// every other system before calling it. On the way out World::NotifyQuit() runs once. Returns 0, or 1 when no window
/// could be opened.
int RunWindowed(World& world, const RunOptions& options = {});

/// Steps a world without a window, a fixed 1/60 s per frame as fast as it can: for the test
/// driver and tools. Feed input through World::Input() (MouseButton, MouseMoved, KeyChanged,
/// TextInput, FingerChanged; positions in screen pixels, y up) before a Step; the frame's edges are
/// cleared after it. Drawing is off screen (software), so Screenshot() works under
/// SDL_VIDEODRIVER=dummy; with `draw` false frames are gathered but not drawn.
class HeadlessRunner {
public:
    static constexpr float step = 1.0f / 60.0f;

    /// Sets the screen to `width` x `height` pixels and adds the Renderer as the last system (add
    /// every other system first).
    HeadlessRunner(World& world, int width = 1080, int height = 1920, bool draw = true);
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    /// Sets the screen size and density; the safe area becomes the whole screen.
    void SetScreenSize(int width, int height, float density = 1);

    /// Runs `frames` frames of 1/60 s each.
    void Step(int frames = 1);
    /// Runs frames until at least `seconds` of game time have passed.
    void StepSeconds(float seconds);
    /// The frames that make up at least `seconds` of game time, and at least one.
    static int FramesIn(float seconds);
    /// Steps until `done()` holds or `maxFrames` pass; returns whether it held.
    template <class F> bool StepUntil(F&& done, int maxFrames = 600)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (done())
                return true;
            Step();
        }
        return done();
    }

    InputState& Input() { return world->Input(); }
    /// Writes the last frame as a PNG; false (with a fault) without drawing or on failure.
    bool Screenshot(const std::filesystem::path& path);
    std::int64_t Frames() const { return frames; }
    /// Draws every frame into the off-screen target, as a window would, instead of only for
    /// screenshots: for measuring the whole path. Needs a run with drawing.
    void SetDrawEveryFrame(bool value);
    /// The renderer of a run with drawing; null without.
    render::Renderer* Drawer() const { return renderer; }

private:
    World* world;
    Renderer* renderer = nullptr;
    std::int64_t frames = 0;
    bool drawEveryFrame = false;
};

} // namespace engine::render
