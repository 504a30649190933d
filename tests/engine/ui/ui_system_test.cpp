#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine::ui::testing {
namespace {

class UiTreeTest : public UiFixture {
protected:
    const Node* Topmost(glm::vec2 p)
    {
        const auto hits = UISystem::Of(world).Raycast(p);
        return hits.empty() ? nullptr : &hits.front().graphic->Node();
    }
    std::size_t Drawn()
    {
        render::DrawList list;
        UISystem::Of(world).DrawCanvas(*canvas->Get<Canvas>(), list);
        return list.Indices().size() / 6;
    }
};

// What draws and what is hit is kept between frames; every change of the tree's shape must reach it.
TEST_F(UiTreeTest, DrawingAndHitsFollowEveryChangeOfTheTree)
{
    const glm::vec2 at{500, 500};
    Node& a = Box(*canvas, "A", at, {100, 100});
    Node& b = Box(*canvas, "B", at, {100, 100});
    Idle();
    EXPECT_EQ(Topmost(at), &b);
    EXPECT_EQ(Drawn(), 2u);

    b.SetSiblingIndex(0);
    EXPECT_EQ(Topmost(at), &a);

    Node& c = Box(a, "C", {50, 50}, {100, 100}); // over the middle of A
    EXPECT_EQ(Topmost(at), &c);
    EXPECT_EQ(Drawn(), 3u);

    c.SetParent(&b, false);
    EXPECT_EQ(Topmost(at), &a);

    c.Destroy();
    Idle();
    EXPECT_EQ(Drawn(), 2u);

    a.SetActive(false);
    EXPECT_EQ(Topmost(at), &b);
    EXPECT_EQ(Drawn(), 1u);

    a.SetActive(true);
    a.Add<Image>(); // a second graphic on one node draws too
    EXPECT_EQ(Drawn(), 3u);
}

// Meshes are built in a rectangle's own space: an idle screen, a rectangle placed again where it stands and a
// widget that follows something around build none; a new size rebuilds the graphics it reshapes.
TEST_F(UiTreeTest, OnlyANewSizeRebuildsMeshes)
{
    Node& a = Box(*canvas, "A", {500, 500}, {100, 100});
    Node& inner = Box(a, "Inner", {0, 0}, {0, 0});
    RectOf(inner).Stretch(10, 10, 10, 10);
    Box(*canvas, "Other", {200, 200}, {50, 50});
    Idle(2);
    auto lowerLeft = [&] {
        render::DrawList list;
        UISystem::Of(world).DrawCanvas(*canvas->Get<Canvas>(), list);
        return list.Vertices().front().position;
    };
    const auto built = Graphic::MeshesBuilt();
    RectTransform& rect = RectOf(a);
    rect.Apply();
    rect.SetAnchoredPosition(rect.AnchoredPosition());
    rect.SetSizeDelta(rect.SizeDelta());
    Idle(3);
    EXPECT_EQ(Graphic::MeshesBuilt(), built);

    for (int x = 510; x <= 530; x += 10) {
        rect.SetAnchoredPosition({static_cast<float>(x), 500});
        Idle();
    }
    EXPECT_EQ(Graphic::MeshesBuilt(), built);
    EXPECT_EQ(lowerLeft(), glm::vec2(480, 450));

    rect.SetSizeDelta({120, 100});
    Idle(2);
    EXPECT_EQ(Graphic::MeshesBuilt(), built + 2);
    EXPECT_EQ(lowerLeft(), glm::vec2(470, 450));
}

// A shown opaque screen over the whole screen hides the layers below it: they build no meshes, so a label
// that changes under it every frame is not laid out again, until the screen fades or goes.
TEST_F(UiTreeTest, AScreenThatCoversEverythingStopsTheLayersBelowFromBuildingMeshes)
{
    auto& label = canvas->AddChild("Label").Add<Text>();
    RectOf(label.Node()).Place({0.5f, 0.5f}, {400, 100});
    Node& cover = world.CreateNode("Cover");
    auto& coverCanvas = cover.Add<Canvas>();
    coverCanvas.SetSortingOrder(10);
    cover.Add<CanvasScaler>();
    RectOf(cover);
    cover.Add<Image>();
    auto& group = cover.Add<CanvasGroup>();
    int tick = 0;
    const auto ticks = [&](int frames) {
        const auto built = Graphic::MeshesBuilt();
        for (int i = 0; i < frames; ++i) {
            label.SetText(std::to_string(++tick));
            Idle();
        }
        return Graphic::MeshesBuilt() - built;
    };
    Idle();
    EXPECT_EQ(ticks(3), 3u) << "a screen that does not say it covers hides nothing";

    coverCanvas.SetCoversScreen(true);
    EXPECT_EQ(ticks(3), 0u);
    group.SetAlpha(0.5f);
    EXPECT_EQ(ticks(1), 1u) << "a screen fading in or out shows what is below";
    group.SetAlpha(1);
    EXPECT_EQ(ticks(1), 0u);
    cover.SetActive(false);
    EXPECT_EQ(ticks(1), 1u);
}

} // namespace
} // namespace engine::ui::testing
