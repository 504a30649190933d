/*
 * Fills and closes the two account-link popups. Their creator sets the texts and adds its own
 * click listeners, and Start then adds a listener that destroys the popup's node. The text and
 * button references are used without a null check, so the popup's template must set them.
 */
#include "game/shell/account_link_popups.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Brelvik::Tavorin::Account {

namespace {

// Holds the node by Ref, because an earlier listener of the same click may already have destroyed
// it.
void CloseOnClick(engine::Component& popup, engine::ui::Button& button)
{
    engine::Ref<engine::Node> node(&popup.Node());
    button.onClick.Add(&popup, [node] {
        if (node)
            node->Destroy();
    });
}

} // namespace

void AccountLinkConfirmPopup::SetHeader(std::string value)
{
    header->SetText(std::move(value));
}

void AccountLinkConfirmPopup::SetMessage(std::string value)
{
    message->SetText(std::move(value));
}

// Only hides or shows the popup; the node lives on until a button is clicked.
void AccountLinkConfirmPopup::SetIsVisible(bool value)
{
    Node().SetActive(value);
}

engine::ui::Button& AccountLinkConfirmPopup::PrimaryButton() const
{
    return *primary;
}

engine::ui::Button& AccountLinkConfirmPopup::SecondaryButton() const
{
    return *secondary;
}

void AccountLinkConfirmPopup::Start()
{
    CloseOnClick(*this, *primary);
    CloseOnClick(*this, *secondary);
}

void AccountLinkRewardPopup::SetHeader(std::string value)
{
    header->SetText(std::move(value));
}

void AccountLinkRewardPopup::SetMessage(std::string value)
{
    message->SetText(std::move(value));
}

void AccountLinkRewardPopup::SetAmount(std::string value)
{
    amount->SetText(std::move(value));
}

void AccountLinkRewardPopup::SetIsVisible(bool value)
{
    Node().SetActive(value);
}

engine::ui::Button& AccountLinkRewardPopup::Button() const
{
    return *button;
}

void AccountLinkRewardPopup::Start()
{
    CloseOnClick(*this, *button);
}

} // namespace Brelvik::Tavorin::Account
