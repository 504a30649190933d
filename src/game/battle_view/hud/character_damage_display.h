#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <string>

class CharacterInstance;
class UIAnimator;
namespace engine::ui {
class Text;
}

/// The attack value a hero is about to deal, shown on its portrait each time one of the board's
/// orbs lands while the hero acts this turn: its offence times the board's damage multiplier.
/// The portrait hides it again.
class CharacterDamageDisplay : public engine::Component {
public:
    static constexpr int TEN_THOUSAND = 10'000;
    static constexpr int MILLION = 1'000'000;
    static constexpr int BILLION = 1'000'000'000;

    engine::Ref<engine::ui::Text> _damageDisplayLabel;
    engine::Ref<UIAnimator> _uiAnimator;

    /// Keeps the hero and listens for orbs landing.
    void Initialize(CharacterInstance& ci);
    void DisableDamageDisplay();
    /// An orb has landed: shown exactly while the value is positive, animated when shown.
    void FinishedMoving();

    /// The hero's offence with its effects while it acts this turn, else 0.
    int baseATKpower() const;
    float attackMultiplier() const;
    int damageToDisplay() const;
    std::string parsedDamageString() const { return ParsedDamageString(damageToDisplay()); }
    /// Above ten thousand in thousands and above a million in millions, each with two decimals;
    /// anything else (exactly a million, a billion and more) in full with grouped digits.
    static std::string ParsedDamageString(int value);

protected:
    void OnDestroy() override;

private:
    void Listen(bool on);

    engine::Ref<CharacterInstance> _characterInstance;
    bool listening = false;
};
