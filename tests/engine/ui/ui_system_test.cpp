#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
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

// A rectangle placed again where it stands keeps its version, so the meshes built on it are not rebuilt.
TEST_F(UiTreeTest, PlacingARectangleWhereItStandsChangesNothing)
{
    Node& a = Box(*canvas, "A", {500, 500}, {100, 100});
    Idle();
    RectTransform& rect = RectOf(a);
    const auto before = rect.Version();
    rect.Apply();
    rect.SetAnchoredPosition(rect.AnchoredPosition());
    rect.SetSizeDelta(rect.SizeDelta());
    Idle();
    EXPECT_EQ(rect.Version(), before);
    rect.SetAnchoredPosition({600, 500});
    EXPECT_NE(rect.Version(), before);
    const auto moved = rect.Version();
    rect.SetSizeDelta({120, 100});
    EXPECT_NE(rect.Version(), moved);
}

} // namespace
} // namespace engine::ui::testing
