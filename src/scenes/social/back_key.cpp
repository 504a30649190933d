#include "scenes/social/back_key.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "game/shell/app_event_listener.h"

namespace scenes::social {

void BackKeyCloses::OnEnable()
{
    Listen();
}

void BackKeyCloses::OnDisable()
{
    AppEventListener::Instance().RemovePopupBackButtonEvent(this);
}

void BackKeyCloses::Listen()
{
    // The key's action is used up when it runs: what is still shown after it (a close that was refused,
    // a button that was not interactable) listens again, so a second press is not taken as leaving the game.
    AppEventListener::Instance().AddPopupBackButtonEvent(this, [this] {
        if (onBack)
            onBack();
        if (IsActiveAndEnabled() && !Destroying())
            Listen();
    });
}

void CloseOnBack(engine::Node& node, std::function<void()> onBack)
{
    node.Add<BackKeyCloses>().onBack = std::move(onBack);
}

void ClickOnBack(engine::Node& node, engine::ui::Button& button)
{
    CloseOnBack(node, [pressed = engine::Ref<engine::ui::Button>(&button)] {
        if (pressed)
            pressed->Click();
    });
}

} // namespace scenes::social
