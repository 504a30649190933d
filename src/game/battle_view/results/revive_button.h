#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

/// One revive button of the failure screen, by advert or by gems: its label shows the price or
/// whether the advert revive is left, and its click starts the revive or explains why not.
class ReviveButton : public engine::Component {
public:
    enum class ReviveButtonType { Ads = 0, Gems = 1 };

    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Text> _reviveCostLabel;
    ReviveButtonType _reviveButtonType = ReviveButtonType::Gems;

    /// Refreshes the label from the battle's revive handler.
    void Initialize();
    void OnClicked();

protected:
    void Start() override;

private:
    void OfferGems();
};

/// Refreshes the revive buttons whenever the failure screen shows.
class ReviveHandlerUI : public engine::Component {
public:
    std::vector<engine::Ref<ReviveButton>> _reviveButtons;

    void UpdateButtonUI();

protected:
    void Awake() override;
    void OnEnable() override { UpdateButtonUI(); }
    void OnDestroy() override;

private:
    void OnGameOver(bool completed);
};
