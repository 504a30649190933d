/*
 * Drives a popup that lives inside its scene and is shown or hidden by switching its container
 * node. Awake publishes the popup as the current instance and hides it, button names are then
 * routed to closing or tab changes, and a routine slot carries the opening animation.
 */
#include "game/shell/settings_canvas.h"

#include "engine/animation/node_tweens.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "game/shell/support_pages.h"

namespace {

engine::Static<engine::Ref<SettingsCanvas>> instance;

void Show(const engine::Ref<engine::Node>& node, bool value)
{
    if (node)
        node->SetActive(value);
}

} // namespace

SettingsCanvas* SettingsCanvas::Instance()
{
    return instance->Get();
}

void SettingsCanvas::Awake()
{
    *instance = this;
    listenEventIDList = {std::string(events)};
    ::Show(container, false);
    // Chosen once here and not in Show, so reopening the popup returns to the tab it was left on.
    ToggleGeneralSettings(true);
}

void SettingsCanvas::OnDestroy()
{
    // A newer popup may have taken the slot already; clearing it unconditionally would lose that
    // one.
    if (instance->Get() == this)
        *instance = nullptr;
}

void SettingsCanvas::Show()
{
    // Calling Show again while the popup is still growing drops the running routine and starts
    // over from zero scale.
    popupAnimCoroutine.Stop();
    popupAnimCoroutine.Restart(this, ShowRoutine());
}

engine::Routine SettingsCanvas::ShowRoutine()
{
    ::Show(container, true);
    if (popup) {
        popup->SetLocalScale({0, 0, 1});
        engine::anim::Scale(*popup, {1, 1, 1}, popupAnimDuration);
    }
    co_await engine::Seconds(popupAnimDuration);
}

void SettingsCanvas::Hide()
{
    ::Show(container, false);
}

void SettingsCanvas::ToggleGeneralSettings(bool isActive)
{
    ::Show(generalPanel, isActive);
    ::Show(generalTabActiveIndicator, isActive);
    ::Show(supportPanel, !isActive);
    ::Show(supportTabActiveIndicator, !isActive);
}

bool SettingsCanvas::isContainerActive() const
{
    return container && container->ActiveInHierarchy();
}

void SettingsCanvas::OpenSupportPage(std::string_view key)
{
    Brelvik::Tavorin::Settings::SupportPageView::Open(key, container ? *container : Node());
}

void SettingsCanvas::OnButtonClick(const std::string& buttonName, const std::string& /*eventID*/)
{
    if (buttonName == "CloseButton")
        Hide();
    else if (buttonName == "GeneralButton")
        ToggleGeneralSettings(true);
    else if (buttonName == "SupportButton")
        ToggleGeneralSettings(false);
}
