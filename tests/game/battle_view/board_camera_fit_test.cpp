#include "engine/render/camera.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"
#include "game/battle_view/board_camera_fit.h"

#include <gtest/gtest.h>

namespace {

using engine::render::Camera;

struct Case {
    int width, height;
    float bottomInset;
};

// The board's corners, as the battle lays out its 8 by 8 board, land inside the board camera's view
// and above the part of the screen the safe area leaves out at the bottom.
TEST(BoardCameraFitTest, KeepsTheBoardInsideTheViewAndAboveAHomeBar)
{
    constexpr glm::vec2 extent{8.5f, 9.1f};
    constexpr glm::vec3 boardCentre{0, 0, 0};
    for (const Case& c :
         {Case{540, 960, 0}, Case{540, 960, 40}, Case{1080, 2400, 40}, Case{768, 1024, 40}, Case{768, 1024, 120}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " inset " << c.bottomInset);
        engine::ResetFaultCount();
        engine::World world;
        auto& s = world.Screen();
        s.width = c.width;
        s.height = c.height;
        s.safeArea = {0, c.bottomInset, static_cast<float>(c.width), static_cast<float>(c.height) - c.bottomInset};
        engine::Node& node = world.CreateNode("BoardCamera");
        node.SetLocalPosition(boardCentre + glm::vec3(0, 0, -10));
        Camera& camera = node.Add<Camera>();
        camera.viewport = {0, 0, 1, 0.47f};
        node.Add<BoardCameraFit>().extent = extent;
        world.Tick(1.0f / 60);

        const float viewTop = camera.viewport.height * static_cast<float>(c.height);
        for (const float x : {-extent.x / 2, extent.x / 2})
            for (const float y : {-extent.y / 2, extent.y / 2}) {
                const glm::vec3 p = camera.WorldToScreenPoint(boardCentre + glm::vec3(x, y, 0));
                EXPECT_GE(p.x, -0.5f);
                EXPECT_LE(p.x, static_cast<float>(c.width) + 0.5f);
                EXPECT_GE(p.y, c.bottomInset - 0.5f);
                EXPECT_LE(p.y, viewTop + 0.5f);
            }
        // Nothing is given away without need: the board fills the kept height or the width.
        const glm::vec3 low = camera.WorldToScreenPoint(boardCentre + glm::vec3(-extent.x / 2, -extent.y / 2, 0));
        const glm::vec3 high = camera.WorldToScreenPoint(boardCentre + glm::vec3(extent.x / 2, extent.y / 2, 0));
        const bool fillsHeight = std::abs((high.y - low.y) - (viewTop - c.bottomInset)) < 1;
        const bool fillsWidth = std::abs((high.x - low.x) - static_cast<float>(c.width)) < 1;
        EXPECT_TRUE(fillsHeight || fillsWidth);
        EXPECT_EQ(engine::FaultCount(), 0);
    }
}

} // namespace
