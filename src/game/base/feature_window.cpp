/*
 * Opens and closes the windows of special buildings and names the template that belongs to each
 * building function. SetFeatureWindowOpen does the shared work: it runs the base class's open or
 * close, switches the menu bars the opposite way and renews the back key listener. FeatureWindow's
 * overrides pass straight to it, and both the close button and the back key end in the virtual
 * ClosePopup.
 */
#include "game/base/feature_window.h"

#include "engine/scene/world.h"
#include "game/base/training_center_window.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/ui/navigation_menu.h"
#include "game/shell/app_event_listener.h"
#include "game/shell/header_prefab_canvas.h"

#include <algorithm>

std::string_view FeatureWindowTemplate(SpecialBuildingFunction function)
{
    switch (function) {
    case SpecialBuildingFunction::Train:
        return TrainingCenterWindow::templateName;
    case SpecialBuildingFunction::DailyDungeon:
        return "BaseDailyDungeonWindow";
    case SpecialBuildingFunction::Defense:
        return "BaseDefenseWindow";
    case SpecialBuildingFunction::PVP:
        return "BasePvpWindow";
    case SpecialBuildingFunction::ShowAlliance:
        return "BaseAllianceWindow";
    case SpecialBuildingFunction::Ads:
        return "RewardsHubWindow";
    case SpecialBuildingFunction::Null:
    case SpecialBuildingFunction::Collect:
        break;
    }
    return {};
}

namespace {

bool BoxShown()
{
    const auto boxes = engine::World::Current().FindObjectsOfType<MessageBoxPopup>(false);
    return std::ranges::any_of(boxes, [](const MessageBoxPopup* box) { return box->IsShown(); });
}

// The game's boxes wait for their own answer: while one is up, the back key leaves the window open.
void ListenForBackKey(UniqueBuildingWindow& window)
{
    // The window is held through a Ref and tested on each call, because it may be gone by the time
    // the key is pressed. Registering again when a box is up keeps the key bound to the window for
    // the next press.
    AppEventListener::Instance().AddPopupBackButtonEvent(&window, [self = engine::Ref<UniqueBuildingWindow>(&window)] {
        if (!self)
            return;
        if (BoxShown())
            ListenForBackKey(*self);
        else
            self->ClosePopup();
    });
}

} // namespace

void SetFeatureWindowOpen(UniqueBuildingWindow& window, bool open)
{
    // The qualified names bypass virtual dispatch. FeatureWindow's overrides call this function,
    // so a virtual call here would recurse without end.
    if (open)
        window.UniqueBuildingWindow::OpenPopup();
    else
        window.UniqueBuildingWindow::ClosePopup();
    if (auto* bar = NavigationMenu::Instance())
        bar->ToggleVisible(!open);
    if (auto* header = HeaderPrefabCanvas::Instance())
        header->ToggleVisible(!open);
    // Removal runs on both paths: a close leaves no listener behind, and a repeated open starts
    // from a fresh one.
    AppEventListener::Instance().RemovePopupBackButtonEvent(&window);
    if (open)
        ListenForBackKey(window);
}

void FeatureWindow::Awake()
{
    // Reads `events` at this moment, so the id has to be set before Awake runs.
    listenEventIDList = {events};
}

void FeatureWindow::OnButtonClick(const std::string& buttonName, const std::string& /*eventID*/)
{
    if (buttonName == "CloseButton")
        ClosePopup();
}

void FeatureWindow::OpenPopup()
{
    SetFeatureWindowOpen(*this, true);
}

void FeatureWindow::ClosePopup()
{
    SetFeatureWindowOpen(*this, false);
}
