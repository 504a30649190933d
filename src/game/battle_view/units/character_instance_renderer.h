#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "game/data/definitions/character_element.h"

#include <memory>
#include <string>

class CharacterInstance;
class EntityGroup_RPG;
namespace engine::anim {
class FigureDefinition;
}

/// What every unit view shares: the unit it draws and the life it last showed, so it can tell a
/// hit from a heal and a death from a wound without hooks in the rules.
class CharacterInstanceRenderer : public engine::Component {
public:
    /// The unit drawn; the view retires itself once it is gone.
    engine::Ref<CharacterInstance> unit;
    /// Seconds the life bar takes to reach a new value.
    float barSeconds = 0.35f;

    virtual void Initialize(CharacterInstance& ci);
    /// The life fraction the bar shows now (it glides toward the unit's).
    float shownLife() const { return shownFraction; }
    bool isShownDead() const { return shownDead; }

    /// The colour that stands for an element on bars and frames.
    static engine::Color ElementColor(CharacterElement::ElementType element);
    /// The picture key of an element's icon.
    static std::string ElementIcon(CharacterElement::ElementType element);
    /// Loads a cut-out figure by its content path without extension; nullptr and a fault when
    /// the file is missing or broken.
    static std::shared_ptr<const engine::anim::FigureDefinition> LoadFigure(const std::string& key);

protected:
    void Update() override;

    virtual void OnCharacterDamaged() {}
    virtual void OnCharacterHealed() {}
    virtual void OnCharacterDeath() {}
    virtual void OnCharacterRespawned() {}
    virtual void ShowLife(float fraction) = 0;

private:
    float shownFraction = 1;
    float barFrom = 1;
    float barTarget = 1;
    float barElapsed = 0;
    int lastLife = 0;
    bool shownDead = false;
};
