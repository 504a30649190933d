/*
 * Drives a world frame by frame, either in a window at real time or headless at a fixed step. Both
 * ways keep one order: input arrives first, the world ticks, then Input().NewFrame() ends the
 * frame. RunWindowed measures the time between frames and sleeps when a target rate asks for it.
 * HeadlessRunner leaves timing out, counts its frames and draws only on request.
 */
#include "engine/render/app_loop.h"

#include "engine/input/sdl_input.h"
#include "engine/render/frame.h"
#include "engine/render/render_queue.h"
#include "engine/render/renderer.h"
#include "engine/scene/fault.h"
#include "engine/time/frame_rate.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

namespace engine::render {
namespace {

// Gives the input both the window's own size and the drawable size, as the two differ on
// high-density displays. Needed once before the first tick and again after each change of size or
// display.
void FitScreen(World& world, const Window& window, SdlInput& input)
{
    const glm::ivec2 drawable = window.DrawableSize();
    Screen& s = world.Screen();
    s.width = drawable.x;
    s.height = drawable.y;
    s.density = window.Density();
    s.safeArea = {0, 0, static_cast<float>(drawable.x), static_cast<float>(drawable.y)};
    input.SetWindowSizes(glm::vec2(window.Size()), glm::vec2(drawable));
}

// Without vsync (a software renderer) the loop would spin; keep to the clock's target rate.
void WaitForFrameEnd(World& world, Uint64 frameStart, double frequency)
{
    const int target = engine::TargetFrameRate(world);
    if (target <= 0)
        return;
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
    // At a target of 60 with 5 ms spent, 11.67 ms are left and the delay is 11 ms: the fraction is
    // cut off so as not to ask for too long a sleep. A remainder of 1 ms or less is not slept at
    // all.
    const double left = 1.0 / target - elapsed;
    if (left > 0.001)
        SDL_Delay(static_cast<Uint32>(left * 1000));
}

} // namespace

int RunWindowed(World& world, const RunOptions& options)
{
    Renderer* renderer = world.GetSystem<Renderer>();
    // A renderer that already has a window is reused; one without a window does not count.
    if (!renderer || !renderer->Window()) {
        try {
            renderer = &world.AddSystem<Renderer>(world, options.window);
        } catch (const std::exception& e) {
            spdlog::error("{}", e.what());
            return 1;
        }
    }
    Window* window = renderer->Window();
    SdlInput input;
    FitScreen(world, *window, input);
    SDL_StartTextInput();
    // Read after the window is up, so the first frame's dt leaves out the time spent opening it.
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!world.QuitRequested()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_WINDOWEVENT &&
                (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED ||
                 e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED))
                FitScreen(world, *window, input);
            // Fed after FitScreen, so an event that follows a resize is handled with the new
            // sizes.
            input.Feed(e, world);
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const float dt = static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;
        world.Tick(dt);
        world.Input().NewFrame();
        WaitForFrameEnd(world, now, frequency);
    }
    SDL_StopTextInput();
    // Whoever asked, by closing the window or from the game, components hear of it once.
    world.NotifyQuit();
    return 0;
}

HeadlessRunner::HeadlessRunner(World& w, int width, int height, bool draw) : world(&w)
{
    SetScreenSize(width, height);
    if (draw) {
        renderer = &world->AddSystem<Renderer>(*world);
    } else {
        Frame::Of(*world);
        RenderQueue::Of(*world);
    }
}

// The world is borrowed and must outlive the runner; a renderer added here is left in it.
HeadlessRunner::~HeadlessRunner() = default;

void HeadlessRunner::SetScreenSize(int width, int height, float density)
{
    Screen& s = world->Screen();
    s.width = width;
    s.height = height;
    s.density = density;
    s.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

void HeadlessRunner::Step(int count)
{
    for (int i = 0; i < count; ++i) {
        world->Tick(step);
        // After every system has gathered its part of the frame.
        if (drawEveryFrame && world->Drawing())
            renderer->DrawNow();
        world->Input().NewFrame();
        ++frames;
    }
}

// The small bias absorbs float error: 0.1 s is about 6 steps, and a quotient a hair above 6 would
// otherwise round up to 7. Zero or negative time still gives one frame.
int HeadlessRunner::FramesIn(float seconds)
{
    return std::max(static_cast<int>(std::ceil(seconds / step - 1e-4f)), 1);
}

void HeadlessRunner::StepSeconds(float seconds)
{
    Step(FramesIn(seconds));
}

// Stays false without a renderer, which lets Step call DrawNow without a null check.
void HeadlessRunner::SetDrawEveryFrame(bool value)
{
    drawEveryFrame = value && renderer;
}

bool HeadlessRunner::Screenshot(const std::filesystem::path& path)
{
    if (!renderer) {
        ReportFault("headless runner", "screenshot asked of a run without drawing");
        return false;
    }
    return renderer->Screenshot(path);
}

} // namespace engine::render
