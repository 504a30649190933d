#pragma once

#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/backend/playfab_session_core.h"
#include "game/core/popups/message_box_popup.h"
#include "game/devtools/debug_panel_options.h"
#include "game/live/daily/daily_reward_canvas.h"
#include "game/shell/cdn_loader.h"
#include "game/tutorials/framework/menu_tutorial_tour.h"

namespace bench {

/// Skips the menu tour when it shows; whether it did.
inline bool SkipMenuTour()
{
    auto* tour = KTR::Tutorials::MenuTutorialTour::Instance();
    if (!tour || !tour->IsRunning())
        return false;
    tour->Skip();
    return true;
}

/// Closes the day's login gift as a player would: each box of the day's grant, then the calendars (without their
/// close button, so no welcome gift opens). Nothing while the gift is not up.
inline void PassLoginGift(engine::World& world)
{
    auto* gift = DailyRewardCanvas::Instance();
    if (!gift || !gift->IsOpen() || gift->IsChecking())
        return;
    for (auto* box : world.FindObjectsOfType<MessageBoxPopup>())
        if (box->IsShown()) {
            box->Hide();
            return;
        }
    gift->Hide();
}

/// Run each frame of a first start, so that the next start is a returning player's: the prologue counts as seen
/// (as the testers' skip records it: the first region cleared, its sequences seen, a name chosen) before the
/// download ends, and the
/// login gift is closed and the menu tour skipped when they show.
inline void PassNewPlayerSteps(engine::World& world)
{
    // The prologue is where a player chooses a name.
    if (world.FindObjectOfType<CDN::CDNLoader>() && TutorialOptionsContainer::RecordPrologueDone())
        HalvernCore::Social::PlayfabSessionCore::UpdatePlayerDisplayName("Bench Player");
    PassLoginGift(world);
    SkipMenuTour();
}

} // namespace bench
