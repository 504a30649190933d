#pragma once

#include "engine/math/color.h"
#include "engine/render/textures.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"

#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

/// One icon of the mana pool.
class ManaPoolUINode : public engine::Component {
public:
    enum class ManaPoolNodeState { Active = 0, Inactive = 1, Highlit = 2, Locked = 3 };

    engine::Ref<engine::ui::Image> _image;
    engine::Ref<engine::ui::Image> _highlightImage;
    engine::render::Sprite _activeSprite, _inactiveSprite, _lockedSprite;

    ManaPoolNodeState State() const { return _manaPoolNodeState; }
    /// Setting the state the icon has changes nothing.
    void SetState(ManaPoolNodeState state);

private:
    engine::Routine Pop();

    ManaPoolNodeState _manaPoolNodeState = ManaPoolNodeState::Active;
    engine::RoutineSlot pop;
};

/// The pool's "current / max" texts.
class ManaPoolUILabel : public engine::Component {
public:
    engine::Ref<engine::ui::Text> _currentManaLabel;
    engine::Ref<engine::ui::Text> _maxManaLabel;
    engine::Color _activeColor = engine::Color::White();
    engine::Color _inactiveColor = engine::Color::Clear();
    float _crossFadeDuration = 0.15f;

    void UpdateText(int currentVal, int maxVal);
    void Crossfade_CurrentMana_Active() { fade.Restart(this, Crossfade(_activeColor)); }
    void Crossfade_CurrentMana_Inactive() { fade.Restart(this, Crossfade(_inactiveColor)); }

private:
    engine::Routine Crossfade(engine::Color target);
    engine::RoutineSlot fade;
};

/// A side's mana: a column of icons, the mana core that pops up with the new count for a while
/// after each change, and the "current / max" label. Holding a hero's portrait previews the cost
/// of its skill on the icons.
class ManaPoolUI : public engine::Component {
public:
    using NodeState = ManaPoolUINode::ManaPoolNodeState;

    static ManaPoolUI* Instance();

    /// The icon template, instantiated `maxManaIcons` times under `_manaIconParent`.
    std::string _manaIconPrefab = "ManaIcon";
    engine::Ref<engine::Node> _manaIconParent;
    int maxManaIcons = 15;
    std::vector<engine::Ref<ManaPoolUINode>> manaNodes;
    engine::Ref<ManaPoolUILabel> _manaPoolUILabel;
    /// Flashes when a skill is asked for with too little mana.
    engine::Ref<engine::Node> _onManaInsufficientFX;
    engine::Ref<engine::Node> manaCore;
    engine::Ref<engine::ui::Text> manaCoreLabel;
    float manaCoreDisplayDuration = 2;
    /// Glows that flash on a gain and on a loss.
    engine::Ref<engine::Node> onIncreaseParticle, onDecreaseParticle;

    int CurrentManaCount() const { return _currentManaCount; }
    int MaxManaCount() const { return _maxManaCount; }
    bool IsManaCoreShown() const;
    /// Which glow flashed last: +1 gain, -1 loss, 0 none yet.
    int lastParticle() const { return _lastParticle; }

    void UpdateValues(int currentManaCount, int maxManaCount);
    void OnPartyManaPeek(int value) { PeekManaCost(value, 0); }
    /// Highlights the icons that a cost of `value` would empty; indices past the icons are skipped.
    void PeekManaCost(int value, float duration);
    /// The icon indices a cost of `cost` highlights with `current` mana and `icons` icons.
    static std::vector<int> PeekIndices(int cost, int current, int icons);
    void OnManaInsufficient();
    void OnManaIncrease(int, int) {}
    void OnManaDecrease(int, int) {}
    void ForceManaIcons_Inactive();
    void ForceManaIcons_Active();
    void UpdateManaCoreUI(const std::string& label);
    void HideManaCore(float hideDelay);

protected:
    void Awake() override;

private:
    engine::Routine HideAfter(float delay);
    engine::Routine Flash(engine::Ref<engine::Node> glow);

    int _currentManaCount = 0;
    int _maxManaCount = 0;
    int _lastParticle = 0;
    engine::RoutineSlot manaCoreCoroutine;
    engine::RoutineSlot flash;
};
