/*
 * Keeps a view in step with its unit by polling. Update compares the unit's life with the last
 * value seen, calls one matching hook on a change, and eases the bar to the new fraction through
 * ShowLife. The holdable variant adds a press timer on top, which ends in OnClicked or OnHeld,
 * never both for one press. Initialize has to run first, since without a unit Update does nothing.
 */
#include "game/battle_view/units/character_instance_renderer.h"

#include "engine/animation/figure_definition.h"
#include "engine/assets/content.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "game/battle/units/character_instance.h"
#include "game/data/definitions/character_object.h"

#include <algorithm>

void CharacterInstanceRenderer::Initialize(CharacterInstance& ci)
{
    if (const CharacterObject* definition = ci.characterObject())
        if (const auto* names = definition->character.displayStats.animationData.Get())
            _animationData = names->data();
    unit = &ci;
    Node().SetActive(true);
    // Seeds the last seen state from the unit, so the first Update does not take its starting life
    // for a hit or a heal.
    lastLife = ci.stats().currentHP();
    shownFraction = barFrom = barTarget = ci.stats().currentHPPercent();
    shownDead = !ci.isAlive();
    ShowLife(shownFraction);
}

glm::vec3 CharacterInstanceRenderer::offsetPosition() const
{
    return Node().Position();
}

glm::quat CharacterInstanceRenderer::offsetRotation() const
{
    return Node().Rotation();
}

glm::vec3 CharacterInstanceRenderer::attackFXPosition() const
{
    return Node().Position();
}

glm::quat CharacterInstanceRenderer::attackFXOrientation() const
{
    return Node().Rotation();
}

glm::vec3 CharacterInstanceRenderer::hitFXPosition() const
{
    return Node().Position();
}

void CharacterInstanceRenderer::Update()
{
    CharacterInstance* ci = unit.Get();
    if (!ci)
        return;
    const int life = ci->stats().currentHP();
    // Only the net change since the last frame counts: two hits in one frame give one call, and a
    // hit healed in full within it gives none.
    if (life != lastLife) {
        const bool wounded = life < lastLife;
        lastLife = life;
        // Starts from what is shown now, so a hit during a glide does not make the bar jump.
        barFrom = shownFraction;
        barTarget = std::clamp(ci->stats().currentHPPercent(), 0.0f, 1.0f);
        barElapsed = 0;
        // Death and revival are tested before the plain cases because a fatal blow also lowers
        // life and a revival also raises it.
        if (!ci->isAlive() && !shownDead) {
            shownDead = true;
            OnCharacterDeath();
        } else if (ci->isAlive() && shownDead) {
            shownDead = false;
            OnCharacterRespawned();
        } else if (wounded) {
            OnCharacterDamaged();
        } else {
            OnCharacterHealed();
        }
    }
    if (shownFraction != barTarget) {
        barElapsed += engine::Time().DeltaTime();
        const float t = barSeconds > 0 ? std::min(barElapsed / barSeconds, 1.0f) : 1.0f;
        // Fast at first, then slowing: from 1 to 0.5, half the time gives t = 0.5, an eased 0.75
        // and a bar at 0.625. A barSeconds of 0 jumps straight to the target.
        shownFraction = barFrom + (barTarget - barFrom) * (1 - (1 - t) * (1 - t));
        ShowLife(shownFraction);
    }
}

engine::Color CharacterInstanceRenderer::ElementColor(CharacterElement::ElementType element)
{
    using E = CharacterElement::ElementType;
    switch (element) {
    case E::Red:
        return engine::Color::Hex(0xE2483D);
    case E::Blue:
        return engine::Color::Hex(0x3D8BE2);
    case E::Green:
        return engine::Color::Hex(0x4CC05A);
    case E::Yellow:
        return engine::Color::Hex(0xF2C230);
    case E::Purple:
        return engine::Color::Hex(0xA05CD6);
    default:
        return engine::Color::Hex(0xB8B8C8);
    }
}

std::string CharacterInstanceRenderer::ElementIcon(CharacterElement::ElementType element)
{
    using E = CharacterElement::ElementType;
    switch (element) {
    case E::Red:
        return "art/battle_view/element_red";
    case E::Blue:
        return "art/battle_view/element_blue";
    case E::Green:
        return "art/battle_view/element_green";
    case E::Yellow:
        return "art/battle_view/element_yellow";
    case E::Purple:
        return "art/battle_view/element_purple";
    default:
        return "art/battle_view/element_neutral";
    }
}

std::shared_ptr<const engine::anim::FigureDefinition> CharacterInstanceRenderer::LoadFigure(const std::string& key)
{
    std::string error;
    const auto file = engine::assets::ResolveContentPath(key + ".json", error);
    if (!file) {
        engine::ReportFault("figures", error);
        return nullptr;
    }
    try {
        return std::make_shared<engine::anim::FigureDefinition>(engine::anim::FigureDefinition::Load(*file));
    } catch (const std::exception& e) {
        // A broken file is reported and becomes nullptr, so callers have to test the result.
        engine::ReportFault("figures", e.what());
        return nullptr;
    }
}

void CharacterInstanceRenderer_Holdable::OnHoldStart()
{
    _isHeldActive = true;
    _internalHeldTimer = 0;
    heldFired = false;
}

void CharacterInstanceRenderer_Holdable::OnHoldEnd()
{
    // Worked out before CancelHold clears the fields it reads. A release without a press gives no
    // tap.
    const bool tap = _isHeldActive && !heldFired && _internalHeldTimer < HOLD_THRESHOLD;
    CancelHold();
    if (tap)
        OnClicked();
}

void CharacterInstanceRenderer_Holdable::CancelHold()
{
    _isHeldActive = false;
    _internalHeldTimer = 0;
    heldFired = false;
}

void CharacterInstanceRenderer_Holdable::Update()
{
    CharacterInstanceRenderer::Update();
    if (!_isHeldActive)
        return;
    _internalHeldTimer += engine::Time().DeltaTime();
    if (_internalHeldTimer >= HOLD_THRESHOLD) {
        // The press is closed before the hook runs, so OnHeld fires once per press however long it
        // lasts.
        _isHeldActive = false;
        _internalHeldTimer = 0;
        heldFired = true;
        OnHeld();
    }
}
