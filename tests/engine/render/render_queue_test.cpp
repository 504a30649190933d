/*
 * Checks what cameras put into the frame's draw lists: which renderers are drawn, in what order,
 * with what colours and at what size. The tests set up nodes, step the runner once and then read
 * batches and vertices directly, without looking at pixels. Paint order is recovered from the
 * texture of each batch, using a map that AddSprite fills. A step has to come between a change and
 * the reading of its effect.
 */
#include "engine/render/app_loop.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

// Each sprite gets a texture of its own, so the draw list's batches show the paint order.
class RenderQueueTest : public ::testing::Test {
protected:
    void SetUp() override { ResetFaultCount(); }
    void TearDown() override { EXPECT_EQ(FaultCount(), 0); }

    SpriteRenderer& AddSprite(const std::string& name, glm::vec3 position, int sortingLayer = 0, int order = 0)
    {
        Node& n = world.CreateNode(name);
        n.SetPosition(position);
        auto& s = n.Add<SpriteRenderer>();
        // The pixel's value plays no part. What counts is that Create gives this sprite a texture
        // id that no other sprite shares, so its batch can be told apart.
        const std::vector<Color32> pixel(1);
        s.sprite.texture = Textures::Create(1, 1, pixel);
        s.size = glm::vec2{1, 1};
        s.sortingLayer = sortingLayer;
        s.orderInLayer = order;
        textures[s.sprite.texture] = name;
        return s;
    }

    // The names of the sprites in the order the camera at `order` paints them.
    std::vector<std::string> PaintOrder(double order = 0)
    {
        // The draw lists are built during a step, so changes made since the last call show up in
        // the result.
        runner.Step();
        std::vector<std::string> out;
        // Batches whose texture is not in the map are skipped, as are layers of another order, so
        // the names belong to one camera.
        for (const Frame::Layer* layer : Frame::Of(world).Sorted())
            if (layer->order == order)
                for (const DrawList::Batch& b : layer->list.Batches())
                    if (textures.contains(b.texture))
                        out.push_back(textures[b.texture]);
        return out;
    }

    World world;
    HeadlessRunner runner{world, 400, 400, false};
    std::map<TextureId, std::string> textures;
};

TEST_F(RenderQueueTest, SortsByLayerThenOrderThenFarthestFirstForPerspective)
{
    auto& cam = world.CreateNode("Camera").Add<Camera>();
    cam.projection = Projection::Perspective;
    AddSprite("near", {0, 0, 5});
    AddSprite("far", {0, 0, 9});
    AddSprite("front", {0, 0, 20}, 0, 1);
    // The sorting layer outweighs the order within it: this sprite has the lowest order, -5, and
    // still comes last. "front" is farther away than "near" and "far" but is painted after them,
    // because distance only settles ties in order.
    AddSprite("top", {0, 0, 30}, 1, -5);
    EXPECT_EQ(PaintOrder(), (std::vector<std::string>{"far", "near", "front", "top"}));

    // Orthographic cameras keep equal sorting in the order the renderers were enabled.
    cam.projection = Projection::Orthographic;
    EXPECT_EQ(PaintOrder(), (std::vector<std::string>{"near", "far", "front", "top"}));
}

TEST_F(RenderQueueTest, CamerasDrawOnlyTheirLayersAtTheirDepth)
{
    auto& main = world.CreateNode("Main").Add<Camera>();
    main.cullingMask = Layers::Mask({"Default"});
    auto& cut = world.CreateNode("Cut").Add<Camera>();
    // A camera's depth becomes the order of its frame layer in steps of 1000, so depth 2 is read
    // back as order 2000 while the main camera stays at 0.
    cut.depth = 2;
    cut.cullingMask = Layers::Mask({"SkillCutScene"});
    AddSprite("ground", {0, 0, 5});
    AddSprite("hero", {0, 0, 5}).Node().SetLayer(Layers::NameToLayer("SkillCutScene"));
    auto& hidden = AddSprite("hidden", {0, 0, 5});
    hidden.Node().SetLayer(Layers::NameToLayer("UI"));

    EXPECT_EQ(PaintOrder(0), (std::vector<std::string>{"ground"}));
    EXPECT_EQ(PaintOrder(2000), (std::vector<std::string>{"hero"}));
    // One sprite for each camera. "hidden" is on a layer that neither mask includes, so it is not
    // counted.
    EXPECT_EQ(RenderQueue::Of(world).DrawnCount(), 2);

    // Disabled renderers, inactive nodes and sprites off screen are not drawn either.
    main.cullingMask = allLayers;
    // With the main camera now seeing all layers, "hidden" would appear unless it were disabled,
    // and "hero" joins "ground".
    hidden.SetEnabled(false);
    AddSprite("away", {100, 0, 5});
    EXPECT_EQ(PaintOrder(0), (std::vector<std::string>{"ground", "hero"}));
}

TEST_F(RenderQueueTest, MaterialValuesShadeTheGeometry)
{
    world.CreateNode("Camera").Add<Camera>();
    auto& s = AddSprite("s", {0, 0, 5});
    s.color = Color{1, 0.5f, 0.5f, 1};
    s.material.SetFloat("_BrightnessAmount", 0.5f);
    auto shared = std::make_shared<SharedMaterial>();
    shared->color = Color{1, 1, 0, 1};
    s.sharedMaterial = shared;
    runner.Step();
    const DrawList& list = Frame::Of(world).Sorted().front()->list;
    ASSERT_EQ(list.Vertices().size(), 4u);
    // The sprite's colour, the shared material's colour and the brightness multiply: red is 1 * 1
    // * 0.5 = 0.5, green is 0.5 * 1 * 0.5 = 0.25 and blue is 0.5 * 0 * 0.5 = 0. Alpha is left at 1
    // by the brightness.
    EXPECT_EQ(list.Vertices()[0].color, ToColor32({0.5f, 0.25f, 0, 1}));

    // A glow's strength is its own alpha; past 1 it is no brighter.
    s.material.SetFloat("_Glow", 0.5f);
    runner.Step();
    EXPECT_EQ(Frame::Of(world).Sorted().front()->list.Vertices()[0].color, ToColor32({0.5f, 0.25f, 0, 0.5f}));
    s.material.SetFloat("_Glow", 3);
    runner.Step();
    EXPECT_EQ(Frame::Of(world).Sorted().front()->list.Vertices()[0].color, ToColor32({0.5f, 0.25f, 0, 1}));

    s.material.SetFloat("_EffectAmount", 1);
    runner.Step();
    const DrawList& grey = Frame::Of(world).Sorted().front()->list;
    ASSERT_EQ(grey.Batches().size(), 1u);
    // Full greyscale is not a vertex colour. The batch refers to a grey variant of the sprite's
    // texture instead, so it has a different texture id.
    EXPECT_EQ(grey.Batches()[0].texture, Textures::Greyscale(s.sprite.texture));
}

TEST_F(RenderQueueTest, LineIsAsWideAsItsWidthInPixels)
{
    auto& cam = world.CreateNode("Camera").Add<Camera>();
    cam.orthographicSize = 2; // 100 pixels a unit on a 400 pixel screen
    auto& line = world.CreateNode("Line").Add<LineRenderer>();
    line.points = {{-1, 0, 5}, {1, 0, 5}};
    line.startWidth = 0.2f;
    line.endWidth = 0.6f;
    runner.Step();
    const auto& v = Frame::Of(world).Sorted().front()->list.Vertices();
    ASSERT_EQ(v.size(), 4u);
    // The first two vertices are the line's start and the last two its end: 0.2 * 100 = 20 pixels
    // and 0.6 * 100 = 60. The start at x = -1 is 100 pixels left of the centre at 200, so it lands
    // on pixel 100.
    EXPECT_NEAR(std::abs(v[1].position.y - v[0].position.y), 20, 1e-3);
    EXPECT_NEAR(std::abs(v[3].position.y - v[2].position.y), 60, 1e-3);
    EXPECT_NEAR(v[0].position.x, 100, 1e-3);
}

} // namespace
} // namespace engine::render
