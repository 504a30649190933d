#pragma once

#include "engine/scene/node.h"
#include "game/battle_view/results/mission_result_steps.h"
#include "game/data/save/support_ally.h"

#include <optional>
#include <vector>

class CharacterObject;
namespace Brelvik {
class LoadingIndicator;
}
namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

/// The result screen's support step: the ally borrowed for this battle, with the action that
/// thanks a related lender ("Thank ally") or asks anybody else to be friends ("Add Friend"); a
/// guild's fixed ally comes without the action.
class MissionResultSupport : public MissionResultSubcomponent {
public:
    /// Shown together once the step plays.
    std::vector<engine::Ref<engine::Node>> _supportCharacterObjects;
    engine::Ref<engine::ui::Text> _supportAccountNameLabel, _supportAccountLevelLabel, _supportActionButtonLabel;
    engine::Ref<engine::ui::Text> _supportCharacter_NameLabel, _supportCharacter_SkillNameLabel,
        _supportCharacter_SkillDescLabel;
    engine::Ref<engine::ui::Image> _supportCharacter_DisplaySprite;
    /// The action button, made non-interactable once used.
    engine::Ref<engine::Node> _supportActionButton;
    engine::Ref<Brelvik::LoadingIndicator> loadingIndicator;

    void Initialize(const RPGMissionResultData& data) override;
    void Execute() override;
    /// Acknowledges the lender once, and only through the live stub of a battle started from
    /// the loadout; otherwise, or on failure, the indicator is hidden again.
    void UI_SupportActionButton();

    const std::optional<SupportAlly>& supportAgent() const { return _supportAgent; }
    /// The ally's animated illustration when its hero has one for the ally's tier, else none.
    engine::Node* supportIllustration() const { return _supportIllustration.Get(); }
    bool isFriend() const { return _isFriend; }
    bool isAlly() const { return _isAlly; }
    /// The ally is one of the guild's fixed allies, lent by no player: there is nobody to thank
    /// or befriend, so the step shows the hero without the action.
    bool IsFixedAlly() const { return _supportAgent && _isAlly; }

private:
    engine::Routine Reveal();
    void ShowWidgets(bool visible);
    void SetIndicator(bool visible);
    void ShowHeroArt(const CharacterObject& hero, int tier);

    std::optional<SupportAlly> _supportAgent;
    bool _isFriend = false;
    bool _isAlly = false;
    engine::Ref<engine::Node> _supportIllustration;
};
