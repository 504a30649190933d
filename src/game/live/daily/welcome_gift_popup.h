#pragma once

#include "game/core/popups/popup_box.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

/// The welcome gift: opens the new player's gift container on the backend and adds what it held to the account.
/// Its proceed button closes it; a failed opening leaves the gift for another time.
class WelcomeToDiriPopup : public PopupBox {
public:
    static constexpr const char* templateName = "WelcomeToDiriCanvas";
    static constexpr const char* containerId = "Container_Welcome_To_Diri_Gift";

    engine::Ref<engine::ui::Button> claimButton;
    engine::Ref<engine::ui::Button> proceedButton;
    /// Says whether the gift is opening, open or could not be opened.
    engine::Ref<engine::ui::Text> noteText;
    /// Lists what the gift held once it is open.
    engine::Ref<engine::ui::Text> contentsText;

    /// A new popup from the popup pool, at the canvas's centre, callbacks cleared, shown.
    static WelcomeToDiriPopup& Instance();
    /// The currency master name of the gift's codes "EM", "GM" and "EN"; "" for any other.
    static std::string GetVCMasterID(std::string_view code);

    void ShowReward() { Claim(); }
    void Claim();
    void Proceed() { Hide(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<std::string> heldDefinitions;
};
