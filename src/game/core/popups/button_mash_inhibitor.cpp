#include "game/core/popups/button_mash_inhibitor.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"

#include <algorithm>

namespace KTR::Tutorials {

void ButtonMashInhibitor::Awake()
{
    if (!button)
        button = Node().Get<engine::ui::Button>();
}

void ButtonMashInhibitor::OnEnable()
{
    if (button)
        button->onClick.Add(this, &ButtonMashInhibitor::OnClicked);
}

void ButtonMashInhibitor::OnDisable()
{
    if (!button)
        return;
    button->onClick.Remove(this, &ButtonMashInhibitor::OnClicked);
    // Deactivation may have ended the pause already; the button must not stay dead either way.
    if (timer.Running() || value < 1) {
        timer.Stop();
        value = 1;
        button->SetInteractable(true);
    }
}

void ButtonMashInhibitor::OnClicked()
{
    // A click that hides its own button (the last page's arrow) leaves nothing to guard: a pause that
    // cannot run would leave the button dead when it shows again.
    if (!IsActiveAndEnabled())
        return;
    button->SetInteractable(false);
    timer.Restart(this, Pause());
}

engine::Routine ButtonMashInhibitor::Pause()
{
    value = 0;
    float elapsed = 0;
    while (elapsed < duration) {
        co_await engine::NextFrame{};
        elapsed += engine::Time().DeltaTime();
        value = duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f;
    }
    value = 1;
    if (button)
        button->SetInteractable(true);
}

} // namespace KTR::Tutorials
