#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <memory>
#include <string>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
namespace tavorin::protocol {
class Transport;
}

namespace Brelvik::Tavorin {

/// Why the run's local save could not be opened, and what the player may do about it.
struct SaveProblem {
    std::string reason;
    /// Sets the unusable save aside, untouched, and opens a new one beside it; returns what carries the backend
    /// calls to it. Throws, with a reason for the player, when that fails too. Empty: no new save is offered.
    std::function<std::shared_ptr<tavorin::protocol::Transport>()> startNewSave;
    /// The scene a new save starts with.
    std::string nextScene;
};

/// The screen a run shows instead of starting when its save cannot be opened: the reason, and a choice
/// between starting a new save beside the old one and quitting. Nothing is written before the player chooses.
class SaveProblemPanel : public engine::Component {
public:
    static constexpr const char* SCENE_NAME = "SaveProblem";

    /// The problem the next "SaveProblem" scene shows; the start-up sets it before loading the scene.
    static void Set(SaveProblem problem);

    engine::Ref<engine::ui::Text> reasonText;
    engine::Ref<engine::ui::Button> newSaveButton;
    engine::Ref<engine::ui::Button> quitButton;

    void StartNewSave();
    void Quit();

protected:
    void Start() override;
};

} // namespace Brelvik::Tavorin
