#pragma once

#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/backend/playfab_session_core.h"
#include "game/devtools/debug_panel_options.h"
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

/// Run each frame of a first start, so that the next start is a returning player's: the prologue counts as seen
/// (as the testers' skip records it: the first region cleared, its sequences seen, a name chosen) before the
/// download ends, and the
/// menu tour is skipped when it shows.
inline void PassNewPlayerSteps(engine::World& world)
{
    // The prologue is where a player chooses a name.
    if (world.FindObjectOfType<CDN::CDNLoader>() && TutorialOptionsContainer::RecordPrologueDone())
        HalvernCore::Social::PlayfabSessionCore::UpdatePlayerDisplayName("Bench Player");
    SkipMenuTour();
}

} // namespace bench
