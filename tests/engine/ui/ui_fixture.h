/*
 * Gives UI tests a ready canvas and pointer helpers that run whole frames. Press, Move and Release
 * each begin a new input frame, record their event and then tick the world, so the UI has handled
 * the event by the time the helper returns.
 */
#pragma once

#include "engine/scene/fault.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

#include <gtest/gtest.h>

namespace engine::ui::testing {

/// A 1080x1920 screen with one canvas at scale 1, so canvas units are pixels, and a pointer
/// driven through the input state as the platform would feed it.
class UiFixture : public ::testing::Test {
protected:
    UiFixture()
    {
        // The fault count is not part of the fixture, so it starts from zero here and a test
        // answers only for its own faults.
        ResetFaultCount();
        canvas = &world.CreateNode("Canvas");
        canvas->Add<Canvas>();
        canvas->Add<CanvasScaler>();
        RectOf(*canvas);
        Frame();
    }
    ~UiFixture() override { EXPECT_EQ(FaultCount(), 0); }

    Node& Box(Node& parent, const char* name, glm::vec2 center, glm::vec2 size)
    {
        Node& n = parent.AddChild(name);
        n.Add<Image>();
        // Anchored to the parent's lower-left corner with a central pivot, so `center` counts from
        // that corner.
        RectOf(n).Place({0, 0}, size, center, {0.5f, 0.5f});
        return n;
    }

    void Frame(float seconds = 1.0f / 60) { world.Tick(seconds); }
    void Press(glm::vec2 p)
    {
        world.Input().NewFrame();
        world.Input().MouseButton(0, true, p);
        Frame();
    }
    void Move(glm::vec2 p)
    {
        world.Input().NewFrame();
        world.Input().MouseMoved(p);
        Frame();
    }
    void Release(glm::vec2 p)
    {
        world.Input().NewFrame();
        world.Input().MouseMoved(p);
        world.Input().MouseButton(0, false, p);
        Frame();
    }
    void Tap(glm::vec2 p)
    {
        // The button goes down and up in two separate frames.
        Press(p);
        Release(p);
    }
    void Idle(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            world.Input().NewFrame();
            Frame();
        }
    }

    World world;
    Node* canvas = nullptr;
};

} // namespace engine::ui::testing
