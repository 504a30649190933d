#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace Trellick::Social::Friends {

/// The first friends row: an icon, a name, a level and a fixed set of buttons, of which as many show as there
/// are actions.
class FriendListElement : public engine::Component {
public:
    engine::Ref<engine::ui::Image> playerIcon;
    engine::Ref<engine::ui::Text> playerName;
    engine::Ref<engine::ui::Text> playerLevel;
    std::vector<engine::Ref<engine::ui::Button>> buttons;

    engine::render::Sprite PlayerIcon() const;
    void SetPlayerIcon(const engine::render::Sprite& sprite);
    std::string PlayerName() const;
    void SetPlayerName(const std::string& name);
    /// Shown as "Lv. " and the number.
    void SetStatValue(int value);
    const std::vector<engine::Ref<engine::ui::Button>>& Buttons() const { return buttons; }

    /// Button i runs action i and shows; the buttons past the actions hide. Throws std::out_of_range
    /// "Requested {0} listeners for {1} buttons." when there are more actions than buttons.
    void SetButtonListeners(const std::vector<std::function<void()>>& actions);
    /// Button i's image gets sprite i; the others keep theirs. Throws std::out_of_range "Requested {0} sprites
    /// for {1} buttons." when there are more sprites than buttons.
    void SetButtonIcons(const std::vector<engine::render::Sprite>& sprites);
};

/// The first friends confirmation: a header, a message and two buttons that its user wires.
class FriendsConfirmationPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Button> primaryButton;
    engine::Ref<engine::ui::Button> secondaryButton;
    engine::Ref<engine::ui::Text> message;
    engine::Ref<engine::ui::Text> header;
    /// The player the question is about.
    std::string PlayerName;

    engine::ui::Button* PrimaryButton() const;
    engine::ui::Button* SecondaryButton() const;
    std::string Message() const;
    void SetMessage(const std::string& text);
    std::string Header() const;
    void SetHeader(const std::string& text);
};

} // namespace Trellick::Social::Friends
