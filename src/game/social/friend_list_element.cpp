/*
 * Fills the widgets of a friends row and of a confirmation panel through references that may be
 * unset. A setter without its widget does nothing, and a text getter then returns an empty string.
 * Names and messages are kept in the text widgets themselves, so the getters read back what is on
 * display. Listeners and icons are matched to buttons by index, and only the listeners decide
 * which buttons show.
 */
#include "game/social/friend_list_element.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Trellick::Social::Friends {

namespace {

// Prefers a child named "Icon" and otherwise uses the button's own node. The caller must check for
// null, as the chosen node may carry no image.
engine::ui::Image* ImageOf(engine::ui::Button& button)
{
    engine::Node* face = button.Node().Find("Icon");
    return (face ? face : &button.Node())->Get<engine::ui::Image>();
}

} // namespace

engine::render::Sprite FriendListElement::PlayerIcon() const
{
    return playerIcon ? playerIcon->GetSprite() : engine::render::Sprite{};
}

void FriendListElement::SetPlayerIcon(const engine::render::Sprite& sprite)
{
    if (playerIcon)
        playerIcon->SetSprite(sprite);
}

std::string FriendListElement::PlayerName() const
{
    return playerName ? playerName->GetText() : std::string();
}

void FriendListElement::SetPlayerName(const std::string& name)
{
    if (playerName)
        playerName->SetText(name);
}

void FriendListElement::SetStatValue(int value)
{
    if (playerLevel)
        playerLevel->SetText("Lv. " + std::to_string(value));
}

void FriendListElement::SetButtonListeners(const std::vector<std::function<void()>>& actions)
{
    // Checked before any button is touched, so a throw leaves the row as it was.
    if (actions.size() > buttons.size())
        throw std::out_of_range(fmt::format("Requested {} listeners for {} buttons.", actions.size(), buttons.size()));
    // Runs over the buttons and not the actions, so that surplus buttons hide and lose their
    // earlier listener: one action for three buttons shows the first and hides two.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        engine::ui::Button* button = buttons[i].Get();
        if (!button)
            continue;
        const bool shown = i < actions.size();
        button->Node().SetActive(shown);
        // Listeners wired when the row was built stay; those of an earlier call go.
        button->onClick.RemoveAll(this);
        // An empty action still shows its button, but a press then runs nothing from this call.
        if (shown && actions[i])
            button->onClick.Add(this, actions[i]);
    }
}

void FriendListElement::SetButtonIcons(const std::vector<engine::render::Sprite>& sprites)
{
    if (sprites.size() > buttons.size())
        throw std::out_of_range(fmt::format("Requested {} sprites for {} buttons.", sprites.size(), buttons.size()));
    // The check above keeps buttons[i] in range. An unset button uses up its sprite, so later
    // sprites keep their index.
    for (std::size_t i = 0; i < sprites.size(); ++i)
        if (auto* button = buttons[i].Get())
            if (auto* image = ImageOf(*button))
                image->SetSprite(sprites[i]);
}

engine::ui::Button* FriendsConfirmationPanel::PrimaryButton() const
{
    return primaryButton.Get();
}

engine::ui::Button* FriendsConfirmationPanel::SecondaryButton() const
{
    return secondaryButton.Get();
}

std::string FriendsConfirmationPanel::Message() const
{
    return message ? message->GetText() : std::string();
}

void FriendsConfirmationPanel::SetMessage(const std::string& text)
{
    if (message)
        message->SetText(text);
}

std::string FriendsConfirmationPanel::Header() const
{
    return header ? header->GetText() : std::string();
}

void FriendsConfirmationPanel::SetHeader(const std::string& text)
{
    if (header)
        header->SetText(text);
}

} // namespace Trellick::Social::Friends
