#include "game/core/popups/notification_text.h"

#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/animation/ui_transitionable.h"

namespace Brelvik::Tavorin {
namespace {
engine::Static<engine::Ref<NotificationText>> instance;
}

engine::Ref<NotificationText> NotificationText::Instance()
{
    return *instance;
}

NotificationText& NotificationText::Display(engine::Node& target, std::string message)
{
    if (NotificationText* old = instance->Get()) {
        // Gone from the screen now, destroyed at the end of the frame.
        old->Node().SetActive(false);
        old->Node().Destroy();
    }
    engine::Node& node = engine::World::Current().Instantiate(templateName, &target);
    auto& toast = node.Require<NotificationText>();
    *instance = &toast;
    toast.SetMessage(std::move(message));
    node.SetActive(true);
    toast.uiTransitionable->Show();
    return toast;
}

std::string NotificationText::Message() const
{
    return textDisplay->GetText();
}

void NotificationText::SetMessage(std::string value)
{
    textDisplay->SetText(std::move(value));
}

void NotificationText::Hide()
{
    uiTransitionable->Hide();
}

void NotificationText::OnTransitionFinish(bool isShown)
{
    if (!isShown) {
        Node().Destroy();
        return;
    }
    // A fade cut short by the toast's own deactivation (a newer toast replaces it) ends at once, while this
    // component, disabled after the fade, still counts as enabled: its node tells that it is going.
    if (IsActiveAndEnabled() && Node().ActiveInHierarchy())
        stay.Restart(this, Stay());
}

void NotificationText::OnEnable()
{
    StartRoutine(Appear());
}

engine::Routine NotificationText::Appear()
{
    underlay->Node().SetActive(false);
    co_await engine::NextFrame{};
    underlay->Node().SetActive(true);
    uiTransitionable->Show();
}

engine::Routine NotificationText::Stay()
{
    co_await engine::Seconds{duration};
    Hide();
}

} // namespace Brelvik::Tavorin
