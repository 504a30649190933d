#pragma once

#include "engine/animation/tween.h"
#include "engine/events/multicast.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/tutorials/framework/rpg_segment_element.h"
#include "game/tutorials/gameplay/comparers.h"
#include "game/tutorials/gameplay/init_data.h"
#include "game/tutorials/gameplay/segment_visual_masker.h"

#include <optional>
#include <string>
#include <unordered_map>

class CharacterInstance;

namespace engine::ui {
class Graphic;
}

namespace KTR::Tutorials {

/// Which units and buttons of the battle screen take touches during a battle tutorial, as
/// elements: heroes and enemies by slot, the affinity chart, auto and pause.
class RpgSegmentTouchMasker : public engine::Component {
public:
    RpgSegmentElement TouchStencil() const { return touchStencil; }
    void SetTouchStencil(RpgSegmentElement value) { touchStencil = value; }
    bool IsInitialized() const { return initData.has_value(); }

    /// Lets everything through and joins the unit and button gates; a second call fails.
    void Initialize(const RpgSegmentTouchMaskerInitData& data);
    void ApplyStencil(RpgSegmentElement element) { touchStencil = element; }
    void EmptyStencil() { touchStencil = RpgSegmentElement::NONE; }
    void ClearStencil() { touchStencil = RpgSegmentElement::ALL; }

    bool CharacterPassesStencil(CharacterInstance* unit);
    bool HeroPassesStencil(CharacterInstance& unit) const;
    bool EnemyPassesStencil(CharacterInstance& unit) const;
    bool AffinityChartPassesStencil(PickableButton& button);
    bool AutoTogglePassesStencil(PickableToggle& toggle);
    bool PauseButtonPassesStencil(PickableButton& button);

protected:
    void OnDisable() override;

private:
    bool Has(RpgSegmentElement element) const { return ExtensionMethods::IsElement(touchStencil, element); }

    RpgSegmentElement touchStencil = RpgSegmentElement::NONE;
    std::optional<RpgSegmentTouchMaskerInitData> initData;
};

/// The dark mask over the battle interface's canvas and its cut-outs over chosen elements,
/// faded in and out by a tween.
class RpgSegmentVisualMasker : public SegmentVisualMasker<RpgSegmentVisualMasker, RpgSegmentElement,
                                                          RpgSegmentElementComparer, RpgSegmentVisualMaskerInitData> {
public:
    static engine::Event<>& OnMaskShown();
    static engine::Event<>& OnMaskHidden();

    void SpawnMask();
    /// One cut-out over each element named (enemy units get none); one an element.
    void SpawnStencil(RpgSegmentElement element);
    void ApplyControlValue(float value);
    void ResetMaterialColor();

private:
    void HandleCharacterInstanceStenciling(RpgSegmentElement element);
    void HandleRpgUiStenciling(RpgSegmentElement element);
    void HandleStenciling(RpgSegmentElement element, engine::Node* target);
    engine::ui::Graphic* Material() const;
};

} // namespace KTR::Tutorials
