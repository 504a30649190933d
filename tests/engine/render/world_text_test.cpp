/*
 * Checks that text placed in the world is sorted among sprites, aligned on its node's position and
 * recoloured through its vertices. The fixture fixes a scale of 100 pixels a unit, so positions
 * and sizes can be worked out by hand. Each call to Drawn steps one frame and returns the first
 * layer's draw list, so a change to the text is visible from the next call on.
 */
#include "engine/render/app_loop.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/render/world_text.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"
#include "engine/text/font_library.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace engine::render {
namespace {

// A 400x400 screen seen by an orthographic camera at 100 pixels a unit, origin at the centre.
class WorldTextTest : public ::testing::Test {
protected:
    // The world and the runner are members, so they exist before this body runs and the fault
    // count starts from a finished setup. The destructor likewise checks the count before the
    // world is torn down.
    WorldTextTest()
    {
        ResetFaultCount();
        world.CreateNode("Camera").Add<Camera>().orthographicSize = 2;
    }
    ~WorldTextTest() override { EXPECT_EQ(FaultCount(), 0); }

    SpriteRenderer& AddSprite(const std::string& name, int order)
    {
        Node& n = world.CreateNode(name);
        n.SetPosition({0, 0, 5});
        auto& s = n.Add<SpriteRenderer>();
        const std::vector<Color32> pixel(1);
        s.sprite.texture = Textures::Create(1, 1, pixel);
        s.size = glm::vec2{1, 1};
        s.orderInLayer = order;
        // Text batches use textures that are not in this map, which is how the sorting test
        // recognises them.
        sprites[s.sprite.texture] = name;
        return s;
    }

    WorldText& AddText(const std::string& label, glm::vec3 position, int order = 0)
    {
        Node& n = world.CreateNode("Label");
        n.SetPosition(position);
        auto& t = n.Add<WorldText>();
        t.SetText(label);
        t.orderInLayer = order;
        return t;
    }

    const DrawList& Drawn()
    {
        runner.Step();
        return Frame::Of(world).Sorted().front()->list;
    }

    World world;
    HeadlessRunner runner{world, 400, 400, false};
    std::map<TextureId, std::string> sprites;
};

TEST_F(WorldTextTest, GatheredAndSortedWithSprites)
{
    // Without a font there would be nothing to draw, so the test stops here instead of failing on
    // the order.
    ASSERT_TRUE(text::FontLibrary::Get().Available());
    AddSprite("back", -1);
    AddSprite("front", 1);
    AddText("120", {0, 0, 5});
    std::vector<std::string> order;
    for (const DrawList::Batch& b : Drawn().Batches()) {
        const std::string name = sprites.contains(b.texture) ? sprites[b.texture] : "text";
        // Neighbouring batches with the same name count as one, so the check does not depend on
        // how many batches the text needs.
        if (order.empty() || order.back() != name)
            order.push_back(name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"back", "text", "front"}));
    EXPECT_EQ(RenderQueue::Of(world).DrawnCount(), 3);
}

TEST_F(WorldTextTest, AlignsOnItsOriginAndFadesWithoutRelayout)
{
    auto& t = AddText("Miss", {1, 0, 5});
    t.SetFontSize(0.4f);
    t.SetColor(Color{1, 0, 0, 1});
    t.SetAlignment(text::HorizontalAlign::Left, text::VerticalAlign::Bottom);
    auto bounds = [](const DrawList& list) {
        // The limits start far outside the screen and the wrong way round, so the first vertex
        // replaces both.
        glm::vec2 lo{1e9f}, hi{-1e9f};
        for (const Vertex& v : list.Vertices()) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        return std::pair{lo, hi};
    };
    const auto [lo, hi] = bounds(Drawn());
    EXPECT_NEAR(lo.x, 300, 4) << "left-aligned text starts at the origin (x = 1 is pixel 300)";
    // The origin is at pixel 200, and the check leaves 4 pixels of slack below it.
    EXPECT_GE(lo.y, 196) << "bottom-aligned text stands on the origin";
    EXPECT_NEAR(hi.x - lo.x, t.Size().x * 100, 6);
    EXPECT_EQ(Drawn().Vertices().front().color, (Color32{255, 0, 0, 255}));

    t.SetAlignment(text::HorizontalAlign::Center, text::VerticalAlign::Middle);
    const auto [clo, chi] = bounds(Drawn());
    EXPECT_NEAR((clo.x + chi.x) / 2, 300, 4);
    // The line box is centred; "Miss" has no descenders, so its ink sits a little above.
    EXPECT_NEAR((clo.y + chi.y) / 2, 200, 10);

    // This counts vertices, not letters. An unchanged count after the fade shows that the same
    // quads are still there.
    const std::size_t glyphs = Drawn().Vertices().size();
    t.SetAlpha(0.5f);
    const DrawList& faded = Drawn();
    EXPECT_EQ(faded.Vertices().size(), glyphs);
    // Half of 255 is 127.5, which rounds to 128.
    EXPECT_EQ(faded.Vertices().front().color.a, 128);

    t.SetOutline(Color::Black(), 0.05f);
    const DrawList& outlined = Drawn();
    EXPECT_EQ(outlined.Vertices().size(), 2 * glyphs) << "an outline quad behind each glyph";
    // The outline comes first in the list so that the letters cover it, and it fades with the
    // text: opaque black at alpha 0.5 also gives 128.
    EXPECT_EQ(outlined.Vertices().front().color, (Color32{0, 0, 0, 128}));

    t.SetAlpha(0);
    // Fully transparent text adds no geometry at all, instead of invisible quads.
    EXPECT_TRUE(Drawn().Empty());
}

} // namespace
} // namespace engine::render
