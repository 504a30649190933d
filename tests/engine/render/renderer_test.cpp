/*
 * Renders worlds headlessly, writes screenshots to a temporary folder and loads them back as
 * textures to compare single pixels. The same round trip supplies picture files for the texture
 * tests, which cover placeholders, sidecar borders, late decoding, release and updates. Worlds
 * that paint are closed before the reading world opens in several tests, so the compared pixels
 * really come from the file. Faults are expected in some tests, so each test checks the count
 * itself. The last test stretches large textures over the screen and looks for misplaced texels.
 */
#include "engine/render/app_loop.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace engine::render {
namespace {

// On a 200x100 screen (y up): red over the lower-left quarter, additive green over its right
// half, and blue over the right half clipped to its upper half.
struct Painter : System {
    World* world;
    explicit Painter(World& w) : world(&w) {}
    // The corners run counter-clockwise from the lower left, in screen pixels with y up.
    static std::array<Vertex, 4> Box(float x0, float y0, float x1, float y1, Color32 c)
    {
        return {Vertex{{x0, y0}, c}, Vertex{{x1, y0}, c}, Vertex{{x1, y1}, c}, Vertex{{x0, y1}, c}};
    }
    // The quads are added in paint order. The green must come after the red, because it adds to
    // what is already there: (255, 0, 0) + (0, 255, 0) gives the yellow that the test looks for.
    void Render() override
    {
        DrawList& list = Frame::Of(*world).Add(Frame::overlayOrder);
        list.AddQuad(whiteTexture, Blend::Alpha, Box(0, 0, 100, 50, {255, 0, 0, 255}));
        list.AddQuad(whiteTexture, Blend::Additive, Box(50, 0, 100, 50, {0, 255, 0, 255}));
        // The rectangle is x, y, width and height, so it lets through x 100 to 200 and y 50 to
        // 100. The blue quad is drawn at full height, and losing its lower half shows that the
        // clip works.
        list.PushClip({100, 50, 100, 50});
        list.AddQuad(whiteTexture, Blend::Alpha, Box(100, 0, 200, 100, {0, 0, 255, 255}));
        list.PopClip();
    }
};

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFaultCount();
        // The test name and a random number keep runs that happen at the same time out of each
        // other's folder.
        dir = std::filesystem::temp_directory_path() /
              fmt::format("render_test_{}_{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                          std::random_device{}());
        std::filesystem::create_directories(dir);
    }
    // Unlike the other fixtures, this one does not check the fault count here, because some tests
    // cause faults on purpose.
    void TearDown() override { std::filesystem::remove_all(dir); }

    Color32 PixelAt(const Textures::Pixels& p, int x, int yUp) const
    {
        // Pixel rows are stored from the top down while the tests count y from the bottom. In a
        // picture 100 high, yUp = 10 is row 100 - 1 - 10 = 89.
        return p.data[static_cast<std::size_t>((p.height - 1 - yUp) * p.width + x)];
    }

    std::filesystem::path dir;
};

TEST_F(RendererTest, ScreenshotShowsQuadsYUpWithBlendingAndClipping)
{
    {
        World world;
        world.AddSystem<Painter>(world);
        HeadlessRunner runner(world, 200, 100);
        runner.Step();
        ASSERT_TRUE(runner.Screenshot(dir / "shot.png"));
        EXPECT_EQ(FaultCount(), 0);
    }
    World world;
    Textures::SetContentRoot(dir);
    // The name is relative to the content root and has no extension: "shot" finds shot.png in the
    // test's folder.
    const auto pixels = Textures::PixelsOf(Textures::Load("shot"));
    ASSERT_TRUE(pixels);
    ASSERT_EQ(pixels->width, 200);
    ASSERT_EQ(pixels->height, 100);
    const Color32 red{255, 0, 0, 255}, yellow{255, 255, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};
    EXPECT_EQ(PixelAt(*pixels, 10, 10), red);
    // The green starts at x = 50, so this point in the red quad stays red and the next one, at x =
    // 90, is yellow.
    EXPECT_EQ(PixelAt(*pixels, 40, 45), red);
    EXPECT_EQ(PixelAt(*pixels, 90, 45), yellow);
    EXPECT_EQ(PixelAt(*pixels, 10, 80), black);
    EXPECT_EQ(PixelAt(*pixels, 150, 80), blue);
    EXPECT_EQ(PixelAt(*pixels, 150, 20), black);
    EXPECT_EQ(FaultCount(), 0);
}

TEST_F(RendererTest, WorldQuadThroughACameraLandsOnScreen)
{
    World world;
    HeadlessRunner runner(world, 100, 100);
    auto& cam = world.CreateNode("Camera").Add<Camera>();
    // The size is half the view's height, so 2 units fill 100 pixels. The quad spans 0 to 1 unit
    // on both axes, which is pixels 50 to 100, and (75, 75) is its middle.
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
    // The missing file counts as one fault and the sprite still gets a usable texture, so callers
    // can go on drawing.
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
        // Nothing in the test creates the art folder beforehand, so the screenshot has to. The
        // streams below rely on it, as an ofstream does not create folders.
        ASSERT_TRUE(runner.Screenshot(dir / "art" / "panel.png"));
    }
    std::ofstream(dir / "art" / "panel.json") << R"({"border":[1,2,3,4]})";
    std::ofstream(dir / "art" / "bad.json") << R"({"border":"wide"})";
    // The bad sidecar gets a valid picture beside it, so the one fault counted below can only come
    // from the border, which is a string where four numbers belong.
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
    // Two pixels fit 1x2 as well as 2x1, so an update may change the shape of a texture. The
    // version has to rise, since that is how a change of pixels under the same id can be noticed.
    Textures::Update(made, 1, 2, two);
    EXPECT_EQ(Textures::Size(made), glm::ivec2(1, 2));
    EXPECT_GT(Textures::PixelsOf(made)->version, before);
    // A 3x3 texture needs nine pixels and only two are given, which counts as a fault.
    Textures::Update(made, 3, 3, two);
    EXPECT_EQ(FaultCount(), 1);
    ResetFaultCount();
}

TEST_F(RendererTest, PicturesDecodeOnlyWhenTheirPixelsAreAskedFor)
{
    World world;
    {
        HeadlessRunner runner(world, 8, 4);
        runner.Step();
        ASSERT_TRUE(runner.Screenshot(dir / "art" / "whole.png"));
    }
    // A file that is no picture, and a picture cut short after its header.
    std::ofstream(dir / "art" / "text.png") << "plain words";
    const auto whole = std::filesystem::file_size(dir / "art" / "whole.png");
    std::filesystem::copy_file(dir / "art" / "whole.png", dir / "art" / "cut.png");
    // A PNG's signature and header chunk take 33 bytes, so 40 bytes keep the size readable and
    // break off in the chunk that follows. The minimum matters because resize_file would otherwise
    // lengthen a shorter file with zeros.
    std::filesystem::resize_file(dir / "art" / "cut.png", std::min<std::uintmax_t>(whole, 40));
    Textures::SetContentRoot(dir);

    // Other textures may already hold pixels, so the checks below compare against this starting
    // amount instead of zero.
    const std::size_t before = Textures::PixelBytes();
    const Sprite picture = Textures::Sprite("art/whole");
    EXPECT_EQ(picture.size, glm::vec2(8, 4));
    EXPECT_EQ(Textures::PixelBytes(), before) << "the size comes from the header";
    ASSERT_TRUE(Textures::PixelsOf(picture.texture));
    EXPECT_EQ(Textures::PixelBytes(), before + 8 * 4 * sizeof(Color32));
    EXPECT_EQ(FaultCount(), 0);
    // A released picture holds no pixels until it is asked for again, then the same ones anew.
    const auto first = *Textures::PixelsOf(picture.texture);
    // The pixels are copied out before the release, so the comparison does not depend on what the
    // released texture's data refers to afterwards.
    const std::vector<Color32> drawn(first.data.begin(), first.data.end());
    Textures::Release(picture.texture);
    EXPECT_EQ(Textures::PixelBytes(), before);
    // Taking the list also empties it: the id is handed out once, and the second call finds
    // nothing.
    EXPECT_EQ(Textures::TakeReleased(), std::vector<TextureId>{picture.texture});
    EXPECT_TRUE(Textures::TakeReleased().empty());
    const auto again = *Textures::PixelsOf(picture.texture);
    EXPECT_GT(again.version, first.version) << "the renderer uploads it again";
    EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), again.data.begin(), again.data.end()));
    const TextureId made = Textures::Create(1, 1, std::vector<Color32>{{1, 2, 3, 4}});
    Textures::Release(made);
    EXPECT_TRUE(Textures::TakeReleased().empty()) << "pixels made in code have no file to come back from";
    EXPECT_EQ(Textures::PixelsOf(made)->data.size(), 1u);

    // Plain text has no header to read a size from, so this fails on loading and yields the shared
    // placeholder.
    EXPECT_EQ(Textures::Load("art/text"), Textures::Placeholder());
    EXPECT_EQ(FaultCount(), 1);
    const TextureId cut = Textures::Load("art/cut");
    EXPECT_EQ(Textures::Size(cut), glm::ivec2(8, 4));
    EXPECT_EQ(FaultCount(), 1) << "the header is whole";
    // The cut picture keeps its own id and size, and the fault comes only now that its pixels are
    // decoded. It is filled with magenta at the size the header gave, 8 * 4 = 32 pixels.
    const auto pixels = Textures::PixelsOf(cut);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(FaultCount(), 2);
    ASSERT_EQ(pixels->data.size(), 32u);
    EXPECT_EQ(pixels->data[0], (Color32{255, 0, 255, 255}));
    ResetFaultCount();
}

} // namespace
} // namespace engine::render

namespace engine::render {
namespace {

// A picture, or a part of one, stretched over a square of the screen from its lower-left corner.
struct StretchedPicture : System {
    World* world;
    TextureId texture;
    glm::vec2 size, uvMin, uvMax;
    StretchedPicture(World& w, TextureId t, glm::vec2 size, glm::vec2 uvMin, glm::vec2 uvMax)
        : world(&w), texture(t), size(size), uvMin(uvMin), uvMax(uvMax)
    {
    }
    void Render() override
    {
        const Color32 white{255, 255, 255, 255};
        // Texture rows run downwards while the screen's y runs up, so the lower corners take
        // uvMax.y and the upper ones uvMin.y. Swapping them would show the picture upside down.
        Frame::Of(*world)
            .Add(Frame::overlayOrder)
            .AddQuad(texture, Blend::Alpha,
                     {Vertex{{0, 0}, white, {uvMin.x, uvMax.y}}, Vertex{{size.x, 0}, white, {uvMax.x, uvMax.y}},
                      Vertex{{size.x, size.y}, white, {uvMax.x, uvMin.y}},
                      Vertex{{0, size.y}, white, {uvMin.x, uvMin.y}}});
    }
};

// The software renderer overflows on triangles whose area times their texel coordinates is large: both
// triangles of each quad must still show the picture's left half red and its right half blue.
TEST_F(RendererTest, LargePicturesKeepTheirPlaceInBothTrianglesOfAQuad)
{
    struct Case {
        const char* what;
        glm::ivec2 texture;
        // The red-and-blue part of the texture, in texels; the rest is green.
        glm::ivec2 partMin, partMax;
        glm::ivec2 screen;
        glm::vec2 quad;
    };
    // The first two cases stretch a whole texture over the screen. The third enlarges the last
    // 100x100 texels of an atlas to 700 pixels, so its texture coordinates stay between 1948 /
    // 2048 = 0.951 and 1.
    const Case cases[] = {
        {"a picture over a tall phone", {540, 960}, {0, 0}, {540, 960}, {1080, 2400}, {1080, 2400}},
        {"a large picture over a phone", {2048, 2048}, {0, 0}, {2048, 2048}, {1080, 1920}, {1080, 1920}},
        {"a small part of a large atlas", {2048, 2048}, {1948, 1948}, {2048, 2048}, {800, 800}, {700, 700}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sum gives each case a file of its own: 540, 2048 and 2048 + 1948 = 3996.
        const auto shotPath = dir / fmt::format("shot_{}.png", c.texture.x + c.partMin.x);
        {
            World world;
            // Green marks what lies outside the wanted part, so sampling the wrong place in the
            // atlas gives a colour that neither half has.
            std::vector<Color32> pixels(static_cast<std::size_t>(c.texture.x * c.texture.y), Color32{0, 255, 0, 255});
            // For the atlas part this is (1948 + 2048) / 2 = 1998, leaving 50 texels for each
            // colour. The split is by x only, so a vertical flip would not show in this test.
            const int middle = (c.partMin.x + c.partMax.x) / 2;
            for (int y = c.partMin.y; y < c.partMax.y; ++y)
                for (int x = c.partMin.x; x < c.partMax.x; ++x)
                    pixels[static_cast<std::size_t>(y * c.texture.x + x)] =
                        x < middle ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255};
            const glm::vec2 texels(c.texture);
            world.AddSystem<StretchedPicture>(world, Textures::Create(c.texture.x, c.texture.y, pixels), c.quad,
                                              glm::vec2(c.partMin) / texels, glm::vec2(c.partMax) / texels);
            HeadlessRunner runner(world, c.screen.x, c.screen.y);
            runner.Step();
            ASSERT_TRUE(runner.Screenshot(shotPath));
        }
        World world;
        Textures::SetContentRoot(dir);
        // The stem drops the folder and the extension, which leaves the name that Load expects.
        const auto shot = Textures::PixelsOf(Textures::Load(shotPath.stem().string()));
        ASSERT_TRUE(shot);
        // Samples keep clear of the edges and of the middle, where linear filtering mixes the halves.
        const int margin = 16;
        const int half = static_cast<int>(c.quad.x) / 2;
        // The strides of 37 and 23 thin out the samples but still spread them over the quad, on
        // both sides of either diagonal.
        for (int y = margin; y < static_cast<int>(c.quad.y) - margin; y += 37)
            for (int x = margin; x < static_cast<int>(c.quad.x) - margin; x += 23) {
                if (std::abs(x - half) < margin)
                    continue;
                const Color32 expected = x < half ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255};
                // The assertion ends the test at the first wrong pixel, where an expectation could
                // report thousands of them.
                ASSERT_EQ(PixelAt(*shot, x, y), expected) << x << ", " << y;
            }
        EXPECT_EQ(FaultCount(), 0);
    }
}

} // namespace
} // namespace engine::render
