/*
 * Shows why the local save could not be opened and offers the ways on. Set stores the problem in a
 * shared slot before the scene loads, and Start fills the text and wires the buttons from it. A
 * new save that opens becomes the backend's transport, and then the next scene loads.
 */
#include "game/shell/save_problem_panel.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/backend_client.h"

#include <spdlog/spdlog.h>
#include <stdexcept>

namespace Brelvik::Tavorin {
namespace {

engine::Static<SaveProblem> problem;

std::string Explained(const std::string& reason)
{
    return reason + "\n\nThe file is kept as it is. You can start a new save beside it, or quit and keep the old "
                    "one for a later version of the game.";
}

} // namespace

void SaveProblemPanel::Set(SaveProblem value)
{
    *problem = std::move(value);
}

void SaveProblemPanel::Start()
{
    if (reasonText)
        reasonText->SetText(Explained(problem->reason));
    if (newSaveButton) {
        // Without a function to call there is no new save to offer, so the button is hidden.
        newSaveButton->Node().SetActive(static_cast<bool>(problem->startNewSave));
        newSaveButton->onClick.Add(this, &SaveProblemPanel::StartNewSave);
    }
    if (quitButton)
        quitButton->onClick.Add(this, &SaveProblemPanel::Quit);
}

void SaveProblemPanel::StartNewSave()
{
    if (!problem->startNewSave)
        return;
    std::shared_ptr<tavorin::protocol::Transport> transport;
    try {
        transport = problem->startNewSave();
    } catch (const std::exception& failure) {
        // The old save stays where it is; the player reads why and may still quit.
        spdlog::error("a new save cannot be started: {}", failure.what());
        // Replaces the first reason on the screen. The function stays set, so the button can be
        // pressed again.
        problem->reason = std::string("A new save cannot be started either: ") + failure.what();
        if (reasonText)
            reasonText->SetText(Explained(problem->reason));
        return;
    }
    // The transport goes in first, so the next scene's backend calls already reach the new save.
    backend::BackendClient::SetTransport(std::move(transport));
    engine::World::Current().LoadScene(problem->nextScene);
}

void SaveProblemPanel::Quit()
{
    engine::World::Current().RequestQuit();
}

} // namespace Brelvik::Tavorin
