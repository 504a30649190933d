#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/core/ui/list_display.h"
#include "game/social/friend_extensions.h"
#include "game/social/friend_list_element.h"

#include <string>

namespace engine::ui {
class Text;
}

namespace Brelvik::Tavorin::Friends {

/// The testers' social page: every friend link in the first friends rows, each answered through the first
/// confirmation panel (friend requests go out with a player event), beside the social network's invitations.
/// It opens from the friends screen while the developer tools are on.
class SocialToolsPanel : public HalvernCore::UI::ListDisplay<Trellick::Social::Friends::FriendListElement> {
public:
    static constexpr const char* SCENE_NAME = "SocialTools";

    engine::Ref<Trellick::Social::Friends::FriendsConfirmationPanel> confirmation;
    engine::Ref<engine::ui::Text> status;

    static void Open();
    void Close();
    /// Lists every friend link afresh.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddRow(const Social::Friends::FriendInfo& link);
    /// Asks through the confirmation panel, then runs `action` with a callback that reports `done`.
    void Ask(const std::string& header, const std::string& message, const std::string& playerName,
             std::function<void(std::function<void()>)> action, std::string done);
    void SetStatus(const std::string& text);
};

} // namespace Brelvik::Tavorin::Friends
