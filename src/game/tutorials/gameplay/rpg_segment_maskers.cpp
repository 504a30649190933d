/*
 * Restricts touches to chosen units and buttons of the battle interface and darkens the rest. Both
 * halves speak in element flags, one bit for each unit or widget, so one value can name several
 * targets. The touch half joins the pick events of the game manager and the buttons and compares
 * each pick with its current flags. The visual half splits a value into single bits, finds the
 * node for each and lays a stretched cut-out over it. Unlike on the board, an element without a
 * node is passed over silently.
 */
#include "game/tutorials/gameplay/rpg_segment_maskers.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/sides/entity_manager_rpg.h"
#include "game/battle/sides/party_display.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/units/character_instance_portrait.h"
#include "game/battle_view/units/entity_group_views.h"
#include "game/tutorials/framework/constants.h"
#include "game/tutorials/gameplay/cutout_mask.h"
#include "game/tutorials/pickable_widgets.h"

#include <algorithm>
#include <stdexcept>

namespace KTR::Tutorials {

namespace {

using ExtensionMethods::IsElement;
using E = RpgSegmentElement;

struct InterfaceMaskEvents {
    engine::Event<> shown;
    engine::Event<> hidden;
};

engine::Static<InterfaceMaskEvents> interfaceMaskEvents;

// Passes null through, so a missing widget ends as a missing target that HandleStenciling ignores.
engine::Node* NodeOf(const engine::Component* component)
{
    return component ? &component->Node() : nullptr;
}

// A slot beyond the children gives null instead of an invalid access: with three children, indexes
// 0 to 2 work and 3 gives null.
engine::Node* ChildAt(engine::Node* parent, int index)
{
    if (!parent || index < 0 || index >= parent->ChildCount())
        return nullptr;
    return &parent->Child(index);
}

} // namespace

void RpgSegmentTouchMasker::Initialize(const RpgSegmentTouchMaskerInitData& data)
{
    if (initData)
        throw std::logic_error(std::string(Constants::AlreadyInitializedExceptionMessage));
    initData = data;
    // The member starts as NONE, which would refuse every pick as soon as the gates are joined, so
    // it is opened first.
    touchStencil = E::ALL;
    // Each gate is joined only if its owner is present; a scene without one of these widgets still
    // initializes.
    if (auto* manager = data.RpgGameManager.Get())
        manager->OnPicked.Add(this, &RpgSegmentTouchMasker::CharacterPassesStencil);
    if (auto* button = data.AffinityChart.Get())
        button->OnPicked().Add(this, &RpgSegmentTouchMasker::AffinityChartPassesStencil);
    if (auto* toggle = data.AutoToggle.Get())
        toggle->OnPicked().Add(this, &RpgSegmentTouchMasker::AutoTogglePassesStencil);
    if (auto* button = data.PauseButton.Get())
        button->OnPicked().Add(this, &RpgSegmentTouchMasker::PauseButtonPassesStencil);
}

// Mirrors the joins in Initialize one for one; a gate added there needs its removal here, or its
// owner would go on calling this component.
void RpgSegmentTouchMasker::OnDisable()
{
    if (!initData)
        return;
    if (auto* manager = initData->RpgGameManager.Get())
        manager->OnPicked.Remove(this, &RpgSegmentTouchMasker::CharacterPassesStencil);
    if (auto* button = initData->AffinityChart.Get())
        button->OnPicked().Remove(this, &RpgSegmentTouchMasker::AffinityChartPassesStencil);
    if (auto* toggle = initData->AutoToggle.Get())
        toggle->OnPicked().Remove(this, &RpgSegmentTouchMasker::AutoTogglePassesStencil);
    if (auto* button = initData->PauseButton.Get())
        button->OnPicked().Remove(this, &RpgSegmentTouchMasker::PauseButtonPassesStencil);
}

// The unit's class picks the list it is searched in. A null unit, or one that is neither hero nor
// enemy, is refused whatever the stencil says.
bool RpgSegmentTouchMasker::CharacterPassesStencil(CharacterInstance* unit)
{
    if (!unit)
        return false;
    if (dynamic_cast<PlayerCharacterInstance*>(unit))
        return HeroPassesStencil(*unit);
    if (dynamic_cast<EnemyCharacterInstance*>(unit))
        return EnemyPassesStencil(*unit);
    return false;
}

// A hero's place in the manager's list is its bit, so the third hero has index 2 and tests 1 << 2
// = 4. A hero not in the list, or a missing manager, is refused.
bool RpgSegmentTouchMasker::HeroPassesStencil(CharacterInstance& unit) const
{
    auto* manager = initData ? initData->RpgGameManager.Get() : nullptr;
    if (!manager)
        return false;
    // Kept in a local so that the search result and the begin iterator below belong to the same
    // list.
    const auto heroes = manager->playerEntityManager().allCharacterInstances();
    const auto found = std::ranges::find(heroes, &unit);
    if (found == heroes.end())
        return false;
    const auto index = static_cast<int>(found - heroes.begin());
    return Has(ExtensionMethods::ToRpgSegmentElement(1 << index));
}

// Enemies are counted by their place in the party display, not in the manager, so the bit matches
// the slot on screen.
bool RpgSegmentTouchMasker::EnemyPassesStencil(CharacterInstance& unit) const
{
    auto* display = initData ? initData->EnemyPartyDisplay.Get() : nullptr;
    if (!display)
        return false;
    const auto& enemies = display->allInstances();
    const auto found = std::ranges::find_if(enemies, [&](const auto& ref) { return ref.Get() == &unit; });
    if (found == enemies.end())
        return false;
    const auto index = static_cast<int>(found - enemies.begin());
    // Enemy bits start at 6, above the heroes' bits: the second enemy has index 1 and tests 1 << 7
    // = 128. A hero index must stay below 6 to keep clear of them.
    return Has(ExtensionMethods::ToRpgSegmentElement(1 << (6 + index)));
}

// The argument is not needed, as this gate is joined to the affinity chart alone; the auto and
// pause gates work the same way.
bool RpgSegmentTouchMasker::AffinityChartPassesStencil(PickableButton&)
{
    return Has(E::AFFI);
}

bool RpgSegmentTouchMasker::AutoTogglePassesStencil(PickableToggle&)
{
    return Has(E::AUTO);
}

bool RpgSegmentTouchMasker::PauseButtonPassesStencil(PickableButton&)
{
    return Has(E::PAUSE);
}

engine::Event<>& RpgSegmentVisualMasker::OnMaskShown()
{
    return interfaceMaskEvents->shown;
}

engine::Event<>& RpgSegmentVisualMasker::OnMaskHidden()
{
    return interfaceMaskEvents->hidden;
}

void RpgSegmentVisualMasker::SpawnMask()
{
    CheckInitialized();
    ClearMask();
    auto* canvas = initData->RpgCanvas.Get();
    if (!canvas || maskSettings.MaskTemplate.empty())
        return;
    engine::Node& made = engine::World::Current().Instantiate(maskSettings.MaskTemplate, &canvas->Node());
    auto& rect = engine::ui::RectOf(made);
    // Anchors at opposite corners with no size difference make the mask fill the canvas and follow
    // its size.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    // Puts the mask after the canvas's other children, so it has to run once the mask is a child
    // of the canvas.
    made.SetAsLastSibling();
    mask = &made;
    ApplyControlValue(controlValue);
}

// Walks the bits one at a time, so a combined value gives separate cut-outs: 5 is handled as 1 and
// then 4. Bits that already have a cut-out are skipped, so a call can repeat elements and adds
// only the new ones.
void RpgSegmentVisualMasker::SpawnStencil(RpgSegmentElement element)
{
    CheckInitialized();
    for (int bit = 0; bit < Constants::RpgSegmentElementCount; ++bit) {
        const E e = ExtensionMethods::ToRpgSegmentElement(ExtensionMethods::ToInt(element) & (1 << bit));
        if (e == E::NONE || stencilObjects->contains(e))
            continue;
        if (IsElement(e, E::CHARS))
            HandleCharacterInstanceStenciling(e);
        else if (!IsElement(e, E::ENEMS) && IsElement(e, E::UI))
            HandleRpgUiStenciling(e);
    }
}

// The position of the element's bit serves as the portrait index. Without a portrait the null
// target makes the call do nothing.
void RpgSegmentVisualMasker::HandleCharacterInstanceStenciling(RpgSegmentElement element)
{
    CharacterInstancePortrait* portrait = GetPortraitByIndex(ExtensionMethods::GetPositionOfFirstSetBit(element));
    HandleStenciling(element, portrait ? portrait->GetPortraitRect() : nullptr);
}

// Single widgets are taken directly, while health bars and badges are picked from their root's
// children by the local index. An element that matches no branch leaves the target null.
void RpgSegmentVisualMasker::HandleRpgUiStenciling(RpgSegmentElement element)
{
    const auto& data = *initData;
    const int local = ExtensionMethods::ToLocalIndex(element);
    engine::Node* target = nullptr;
    if (IsElement(element, E::AFFI))
        target = NodeOf(data.AffinityChart.Get());
    else if (IsElement(element, E::MNPL))
        target = NodeOf(data.ManaPoolRect.Get());
    else if (IsElement(element, E::ENEMHPS))
        target = ChildAt(data.EnemyHpRoot.Get(), local);
    else if (IsElement(element, E::ENEMCDS))
        target = ChildAt(data.EnemyAffinityRoot.Get(), local);
    else if (IsElement(element, E::AUTO))
        target = NodeOf(data.AutoToggle.Get());
    else if (IsElement(element, E::PAUSE))
        target = NodeOf(data.PauseButton.Get());
    HandleStenciling(element, target);
}

// Nothing is recorded for a null target, so a later call can still make the cut-out once the node
// exists.
void RpgSegmentVisualMasker::HandleStenciling(RpgSegmentElement element, engine::Node* target)
{
    if (!target || stencilObjects->contains(element))
        return;
    // As a child of the target, the cut-out moves with it, and the stretched anchors below keep it
    // at the target's size.
    engine::Node& stencil = engine::World::Current().Instantiate(maskSettings.StencilTemplate, target);
    auto& rect = engine::ui::RectOf(stencil);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    stencilObjects->emplace(element, &stencil);
}

// The configured material wins; without one the colour goes to the graphic inside the spawned
// mask. With neither the result is null, which both callers test.
engine::ui::Graphic* RpgSegmentVisualMasker::Material() const
{
    if (auto* material = maskSettings.UIMaterial.Get())
        return material;
    engine::Node* present = mask.Get();
    return present ? present->GetInChildren<CutoutMaskGraphic>(true) : nullptr;
}

// Scales all four channels, alpha included, from nothing up to the tint: an alpha of 0.8 at value
// 0.5 becomes 0.4. The clamp keeps the result between clear and the full tint.
void RpgSegmentVisualMasker::ApplyControlValue(float value)
{
    const float t = std::clamp(value, 0.0f, 1.0f);
    const engine::Color& tint = maskSettings.Tint;
    if (auto* material = Material())
        material->SetColor({tint.r * t, tint.g * t, tint.b * t, tint.a * t});
}

// Changes the colour only; the stored control value stays, and SpawnMask applies it again to the
// next mask.
void RpgSegmentVisualMasker::ResetMaterialColor()
{
    if (auto* material = Material())
        material->SetColor(engine::Color::Clear());
}

} // namespace KTR::Tutorials
