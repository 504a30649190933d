#include "engine/render/app_loop.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace engine::render {
namespace {

// Paints the lower-left quarter of a 200x100 screen red, in screen pixels (y up).
struct RedCorner : System {
    World* world;
    explicit RedCorner(World& w) : world(&w) {}
    void Render() override
    {
        const Color32 red{255, 0, 0, 255};
        Frame::Of(*world)
            .Add(Frame::overlayOrder)
            .AddQuad(whiteTexture, Blend::Alpha,
                     {Vertex{{0, 0}, red}, Vertex{{100, 0}, red}, Vertex{{100, 50}, red}, Vertex{{0, 50}, red}});
    }
};

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFaultCount();
        dir = std::filesystem::temp_directory_path() /
              fmt::format("render_test_{}", ::testing::UnitTest::GetInstance()->random_seed());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    Color32 PixelAt(const Textures::Pixels& p, int x, int yUp) const
    {
        return p.data[static_cast<std::size_t>((p.height - 1 - yUp) * p.width + x)];
    }

    std::filesystem::path dir;
};

TEST_F(RendererTest, ScreenshotOfARedQuadHasRedPixelsWhereTheQuadIsYUp)
{
    {
        World world;
        world.AddSystem<RedCorner>(world);
        HeadlessRunner runner(world, 200, 100);
        runner.Step();
        ASSERT_TRUE(runner.Screenshot(dir / "shot.png"));
        EXPECT_EQ(FaultCount(), 0);
    }
    World world;
    Textures::SetContentRoot(dir);
    const auto pixels = Textures::PixelsOf(Textures::Load("shot"));
    ASSERT_TRUE(pixels);
    ASSERT_EQ(pixels->width, 200);
    ASSERT_EQ(pixels->height, 100);
    EXPECT_EQ(PixelAt(*pixels, 10, 10), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(*pixels, 90, 45), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(*pixels, 150, 10), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(PixelAt(*pixels, 10, 80), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(FaultCount(), 0);
}

TEST_F(RendererTest, WorldQuadThroughACameraLandsOnScreen)
{
    World world;
    HeadlessRunner runner(world, 100, 100);
    auto& cam = world.CreateNode("Camera").Add<Camera>();
    cam.orthographicSize = 1;
    Node& quad = world.CreateNode("Quad");
    quad.SetPosition({0.5f, 0.5f, 5});
    auto& q = quad.Add<QuadRenderer>();
    q.color = Color{0, 1, 0, 1};
    runner.Step();
    ASSERT_TRUE(runner.Screenshot(dir / "world.png"));
    Textures::SetContentRoot(dir);
    const auto pixels = Textures::PixelsOf(Textures::Load("world"));
    ASSERT_TRUE(pixels);
    // The unit quad centred at (0.5, 0.5) covers the upper-right quarter of a 2-unit-high view.
    EXPECT_EQ(PixelAt(*pixels, 75, 75), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(*pixels, 25, 25), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(FaultCount(), 0);
}

TEST_F(RendererTest, MissingPictureIsAFaultAndAMagentaPlaceholder)
{
    World world;
    Textures::SetContentRoot(dir);
    const Sprite s = Textures::Sprite("art/ui/nothing_here");
    EXPECT_EQ(FaultCount(), 1);
    EXPECT_EQ(s.texture, Textures::Placeholder());
    const auto pixels = Textures::PixelsOf(s.texture);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->data[0], (Color32{255, 0, 255, 255}));
    // Asking again does not fault again, and Exists never faults.
    Textures::Load("art/ui/nothing_here");
    EXPECT_FALSE(Textures::Exists("art/ui/other"));
    EXPECT_EQ(FaultCount(), 1);
    ResetFaultCount();
}

TEST_F(RendererTest, PicturesLoadWithSidecarBordersAndMadeTexturesUpdate)
{
    World world;
    {
        HeadlessRunner runner(world, 8, 4);
        runner.Step();
        ASSERT_TRUE(runner.Screenshot(dir / "art" / "panel.png"));
    }
    std::ofstream(dir / "art" / "panel.json") << R"({"border":[1,2,3,4]})";
    std::ofstream(dir / "art" / "bad.json") << R"({"border":"wide"})";
    std::filesystem::copy_file(dir / "art" / "panel.png", dir / "art" / "bad.png");
    Textures::SetContentRoot(dir);
    const Sprite panel = Textures::Sprite("art/panel");
    EXPECT_EQ(panel.size, glm::vec2(8, 4));
    EXPECT_EQ(panel.border, glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(FaultCount(), 0);
    Textures::Sprite("art/bad");
    EXPECT_EQ(FaultCount(), 1);
    ResetFaultCount();

    const std::vector<Color32> two(2, Color32{1, 2, 3, 4});
    const TextureId made = Textures::Create(2, 1, two);
    const auto before = Textures::PixelsOf(made)->version;
    Textures::Update(made, 1, 2, two);
    EXPECT_EQ(Textures::Size(made), glm::ivec2(1, 2));
    EXPECT_GT(Textures::PixelsOf(made)->version, before);
    Textures::Update(made, 3, 3, two);
    EXPECT_EQ(FaultCount(), 1);
    ResetFaultCount();
}

} // namespace
} // namespace engine::render
