#pragma once

#include "engine/scene/component.h"
#include "game/battle/units/character_instance.h"

#include <vector>

class CharacterAffinityIndicator;
class CharacterCountdownBar;
class CharacterSlider;
class ComboData;
class EffectDisplayGroup;
class GridManager;
class PiePieceSpawner;
class UnitHud;

namespace engine::ui {
class Text;
}

/// The level boss's panel at the top of the screen: its name, life bar, countdown pips, element
/// and status icons, in place of the widgets that would hang over it. Hidden while a swipe's
/// match plays out, while an enemy's info panel is open and once the boss is dead.
class BossHpCountdownManager : public engine::Component {
public:
    static BossHpCountdownManager* Instance();

    engine::Ref<CharacterSlider> characterSlider;
    engine::Ref<CharacterCountdownBar> characterCountdownBar;
    engine::Ref<CharacterAffinityIndicator> characterAffinityIndicator;
    engine::Ref<EffectDisplayGroup> effectDisplayGroup;
    engine::Ref<engine::ui::Text> bossName;
    /// Binds the four widgets to the boss and keeps them up to date.
    engine::Ref<UnitHud> hud;
    /// A dial of the boss's turns until it strikes: one slice a turn, lit while the turn is left,
    /// in the boss's element colour.
    engine::Ref<PiePieceSpawner> countdownPie;
    /// What shows and hides; the panel's own node stays active so the battle always finds it.
    /// The panel's node itself when unset.
    engine::Ref<engine::Node> content;
    /// What the panel takes the place of while the boss lives (the level's name under the top row).
    std::vector<engine::Ref<engine::Node>> covered;

    CharacterInstance* characterInstance() const { return _characterInstance.Get(); }
    bool isShown() const;

    /// Takes the boss, names it in capitals and shows the panel.
    void Initialize(CharacterInstance& boss);
    /// Shows the panel only for a living boss, and never while the board's match has started.
    void Show(bool isShow);
    /// Hides the panel as each match starts and asks to show it as the match executes.
    void ListenTo(GridManager& grid);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnMatchStarted();
    void OnMatchExecuted(ComboData& combo);
    void OnCharacterDeath(CharacterInstance* unit);
    void Cover(bool cover);

    engine::Ref<CharacterInstance> _characterInstance;
    int shownTurns = -1;
    int shownMax = -1;
};
