#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"
#include "game/core/ui/navigation_menu_state.h"

#include <string>
#include <vector>

namespace KTR::Tutorials {

/// The menu's tour for a new player: the first time each tab of the main menu has opened, its tutorial
/// (a TutorialData definition) runs on a menu director, and once it ends its id is stored with the
/// completed sequences, so it never runs again. The tour never keeps the player behind its mask: the
/// back key ends the tutorial that runs, "Skip tour" ends the whole tour, and a message box that comes
/// up meanwhile (a lost connection, say) puts the tutorial away until the tab's next visit.
/// The stops are tabs of the menu; each tutorial's own flow says what it points at.
class MenuTutorialTour : public engine::Component {
public:
    struct Stop {
        NavigationMenuState tab = NavigationMenuState::None;
        /// The TutorialData definition; its id is the one stored as completed.
        std::string tutorialData;
    };

    std::vector<Stop> stops;
    /// How long a tab stands open before its tutorial starts, so that its screen has settled.
    float settleSeconds = 0.8f;

    static MenuTutorialTour* Instance();

    /// Whether a tutorial of the tour runs now.
    bool IsRunning() const;
    const std::string& RunningId() const { return running; }
    /// Ends the running tutorial and stores every stop of the tour as completed.
    void Skip();
    /// Ends the running tutorial; stores it as completed when `completed`.
    void End(bool completed);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void OnTabLoaded();
    engine::Routine Settle();
    void Begin(const Stop& stop);
    /// A popup box, the day's login gift, or a screen of its own (the profile, the inbox, the settings, the friends)
    /// over the tab: the tour neither starts nor goes on under it, and starts again once it has gone.
    bool ScreenOver() const;
    void StoreCompleted(const std::vector<std::string>& ids) const;
    void ClearMenuStencils();

    std::string running;
    NavigationMenuState runningTab = NavigationMenuState::None;
    engine::Ref<engine::Node> director;
    engine::RoutineSlot settling;
    float popupCheck = 0;
    bool resumeWhenClear = false;
};

} // namespace KTR::Tutorials
