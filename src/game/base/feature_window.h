#pragma once

#include "game/base/building_object.h"
#include "game/base/unique_building_window.h"

#include <string>
#include <string_view>

/// The template of each special function's own window, which a building definition's
/// `windowTemplate` names: empty for Null and Collect, which open none. The rewards hub's window (Ads) is
/// the live features' own.
std::string_view FeatureWindowTemplate(SpecialBuildingFunction function);

/// Opens or closes a feature window as each of them does: while it is open the main menu's bars make
/// way, and the back key closes it once no box over it waits for an answer.
void SetFeatureWindowOpen(UniqueBuildingWindow& window, bool open);

/// A feature window with nothing but its page and a close control (defence, PvP, alliance). While
/// open, it keeps the main menu's bars out of the way, as every feature window does.
class FeatureWindow : public UniqueBuildingWindow {
public:
    /// The id of its close button's events; each window has its own.
    std::string events;

    void OpenPopup() override;
    void ClosePopup() override;

protected:
    void Awake() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;
};
