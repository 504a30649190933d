#pragma once

#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/devtools/debug_panel_options.h"
#include "game/shell/scene_transition.h"
#include "game/tutorials/framework/menu_tutorial_tour.h"
#include "game/tutorials/sequences/scripted_sequence_director.h"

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
/// (the testers' skip) once its cut-scene stands, and the menu tour is skipped when it shows.
inline void PassNewPlayerSteps(engine::World& world)
{
    if (world.ActiveScene().Name() == KTR::Sequencing::Constants::CutsceneSceneName &&
        SceneTransition::Instance().currentStatus == SceneTransition::Status::Ready)
        TutorialOptionsContainer::SkipPrologue();
    SkipMenuTour();
}

} // namespace bench
