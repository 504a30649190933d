#include "scenes/social/back_key.h"

#include "engine/scene/node.h"
#include "game/shell/app_event_listener.h"

namespace scenes::social {

void BackKeyCloses::OnEnable()
{
    AppEventListener::Instance().AddPopupBackButtonEvent(this, [this] {
        if (onBack)
            onBack();
    });
}

void BackKeyCloses::OnDisable()
{
    AppEventListener::Instance().RemovePopupBackButtonEvent(this);
}

void CloseOnBack(engine::Node& node, std::function<void()> onBack)
{
    node.Add<BackKeyCloses>().onBack = std::move(onBack);
}

} // namespace scenes::social
