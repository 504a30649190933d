#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

/// Unloads the scene it lives in when its button is clicked, as a popup's close button does.
class SceneCloser : public Component {
public:
    int clicks = 0;

protected:
    void OnEnable() override { Node().Require<Button>().onClick.Add(this, &SceneCloser::Close); }
    void OnDisable() override { Node().Require<Button>().onClick.Remove(this, &SceneCloser::Close); }

private:
    void Close()
    {
        ++clicks;
        World::Current().UnloadScene(Node().Scene().Name());
    }
};

class SceneButtonTest : public testing::UiFixture {};

TEST_F(SceneButtonTest, AButtonUnloadsItsOwnSceneAndTheSceneGoesCleanly)
{
    RegisterScene("Base", [](Scene& s) { s.AddRoot("Floor"); });
    RegisterScene("Popup", [](Scene& s) {
        Node& root = s.AddRoot("PopupCanvas");
        root.Add<Canvas>().SetSortingOrder(10);
        root.Add<CanvasScaler>();
        Node& button = root.AddChild("CloseButton");
        button.Add<Image>();
        RectOf(button).Place({0.5f, 0.5f}, {300, 120});
        button.Add<Button>();
        button.Add<SceneCloser>();
    });
    world.LoadScene("Base");
    Frame();
    world.LoadScene("Popup", LoadMode::Additive);
    Frame();
    Frame();
    Ref<SceneCloser> closer = world.FindObjectOfType<SceneCloser>();
    ASSERT_TRUE(closer);

    Tap({540, 960});
    Frame();
    EXPECT_FALSE(closer);
    EXPECT_EQ(world.FindScene("Popup"), nullptr);
    EXPECT_NE(world.FindScene("Base"), nullptr);
    // A second tap where the button was reaches nothing and breaks nothing.
    Tap({540, 960});
}

} // namespace
} // namespace engine::ui
