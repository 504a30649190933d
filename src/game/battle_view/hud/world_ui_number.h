#pragma once

#include "engine/math/color.h"
#include "engine/scene/routine.h"
#include "game/battle/units/damage_type.h"
#include "game/battle_view/hud/world_based_ui_object.h"

#include <array>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Pool;
}
namespace engine::ui {
class CanvasGroup;
class Text;
} // namespace engine::ui

/// A pooled floating text over a unit. It rises and fades over its life, then goes back to the
/// pool it came from; one without a pool stays where it ended.
class WorldUINumber : public WorldBasedUIObject_RPG {
public:
    static constexpr std::string_view BASE_ANIM_STATE = "UINumberAnimation";

    engine::Ref<engine::ui::Text> label;
    engine::Ref<engine::ui::Text> damageTypeLabel;
    engine::Ref<engine::ui::CanvasGroup> fade;
    engine::Ref<engine::Pool> spawnPool;
    float lifeTime = 2;
    /// How far the text rises over its life, in canvas units.
    float rise = 140;

    virtual std::string_view UI_ANIM_STATE() const { return BASE_ANIM_STATE; }
    bool IsAlive() const { return lifetime.Running(); }

protected:
    /// A number whose widgets are hidden mid-life (a unit panel took the camera) ends faded out,
    /// not frozen half-way.
    void OnDisable() override;
    /// Starts the life: one frame, then `lifeTime` seconds, then back to `pool`.
    void StartLifetime(engine::Pool* pool);
    void ApplyStyle(engine::ui::Text& text, engine::Color fill, engine::Color outline, float size);

private:
    engine::Routine Lifetime();
    engine::RoutineSlot lifetime;
    /// Where the label rests; a restarted life starts from there, not from where the last stopped.
    std::optional<glm::vec2> labelHome;
};

/// A hit's number, coloured by how the hit landed; a weak or effective hit names its kind below.
class DamageUINumber : public WorldUINumber {
public:
    /// Indexed by the damage type's value.
    std::array<engine::Color, 4> damageTypeColors{};
    std::array<engine::Color, 4> damageTypeOutlineColors{};
    std::array<float, 4> damageFontSizes{};

    void InitValues(DamageType damageType, int amount, engine::Node* followingWorldTransform);
    /// "Weak", "Normal", "Effective" or "Heal".
    static std::string_view TypeName(DamageType damageType);
};

/// A heal's number: green, with "Healed" below.
class HealingUINumber : public WorldUINumber {
public:
    static constexpr std::string_view HEAL_UI_STRING = "Healed";

    engine::Color _healingColor = engine::Color::Hex(0x4CE06A);
    engine::Color _healingOutlineColor = engine::Color::Black();
    float _healingFontSize = 64;

    void InitValues(int healAmount, engine::Node* followingWorldTransform);
};
