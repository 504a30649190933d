#pragma once

#include "engine/scene/component.h"

#include <string>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace Brelvik::Tavorin::Account {

/// The prompt to load the account that owns an identity. Either button closes it, after the listeners that its
/// creator added in the same frame.
class AccountLinkConfirmPopup : public engine::Component {
public:
    engine::Ref<engine::ui::Text> header;
    engine::Ref<engine::ui::Text> message;
    engine::Ref<engine::ui::Button> primary;
    engine::Ref<engine::ui::Button> secondary;

    void SetHeader(std::string value);
    void SetMessage(std::string value);
    void SetIsVisible(bool value);
    engine::ui::Button& PrimaryButton() const;
    engine::ui::Button& SecondaryButton() const;

protected:
    void Start() override;
};

/// The note of a first link's reward; its button closes it.
class AccountLinkRewardPopup : public engine::Component {
public:
    engine::Ref<engine::ui::Text> header;
    engine::Ref<engine::ui::Text> message;
    engine::Ref<engine::ui::Text> amount;
    engine::Ref<engine::ui::Button> button;

    void SetHeader(std::string value);
    void SetMessage(std::string value);
    void SetAmount(std::string value);
    void SetIsVisible(bool value);
    engine::ui::Button& Button() const;

protected:
    void Start() override;
};

} // namespace Brelvik::Tavorin::Account
