/*
 * Builds the screen that tells the player a save cannot be opened and offers a new save or
 * quitting. The builder only lays out the widgets and hands them to the panel component, and no
 * click handler is attached here. The scene is registered under the panel's own scene name.
 */
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/shell/save_problem_panel.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/shell/shell_scenes.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using Brelvik::Tavorin::SaveProblemPanel;
using engine::Node;

void BuildSaveProblem(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "SaveProblem", 10);
    kit::Backdrop(canvas, "art/shell/loading");
    Node& content = kit::Dialog(canvas, "SaveProblemDialog", "Save Cannot Be Opened", {940, 1180});
    // The text starts empty and the panel gets a pointer to it below. Label and buttons ask for
    // 700 + 132 + 132 = 964 of the dialog's 1180 height.
    auto& reason = kit::Label(content, "Reason", "", kit::TextStyle::Body);
    reason.SetWrap(true);
    kit::PreferSize(reason.Node(), {820, 700});
    auto& newSave = kit::PrimaryButton(content, "NewSaveButton", "Start a New Save", {620, 132});
    kit::PreferSize(newSave.Node(), {620, 132});
    auto& quit = kit::Button(content, "QuitButton", "Quit", kit::ButtonStyle::Plain, {620, 132});
    kit::PreferSize(quit.Node(), {620, 132});

    auto& panel = canvas.Add<SaveProblemPanel>();
    panel.reasonText = &reason;
    panel.newSaveButton = &newSave;
    panel.quitButton = &quit;
}

} // namespace

void RegisterSaveProblemScene()
{
    engine::RegisterScene(SaveProblemPanel::SCENE_NAME, BuildSaveProblem);
}

} // namespace scenes
