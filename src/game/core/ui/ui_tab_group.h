#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/core/events/serializable_event.h"

#include <string>
#include <vector>

namespace engine::ui {
class RectTransform;
}

class UITabGroup;

/// A tab of a UITabGroup: a click on its button selects it. Writing IsOn always raises
/// onValueChange, also without a change, so the selected item hears true twice.
class UITabItem : public engine::Component {
public:
    VexaEvents::B onValueChange;
    engine::Ref<UITabGroup> tabGroup;

    void Select();
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value);
    engine::ui::RectTransform& RectTransform();

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    bool _isOn = false;
};

/// Tabs of which one is on, with a selection marker that slides to the chosen tab in 0.2 s,
/// following the tab if it moves meanwhile. Selects its first tab before its first frame.
class UITabGroup : public engine::Component {
public:
    static constexpr float slideSeconds = 0.2f;

    engine::anim::Curve lerpCurve = engine::anim::Curve::Linear(0, 0, 1, 1);
    engine::Ref<engine::ui::RectTransform> selection;
    std::vector<engine::Ref<UITabItem>> tabItems;
    /// The registered template of a new tab.
    std::string tabPrefab;

    /// Wraps the index into the tabs, so -1 is the last; nothing without tabs.
    void SelectIndex(int index);
    void SelectTab(UITabItem& tabItem);
    /// A new tab under this group, not yet among tabItems.
    UITabItem& AddTab();

protected:
    void Start() override;

private:
    engine::Routine SelectButton(engine::Ref<engine::ui::RectTransform> rect);
    engine::RoutineSlot buttonCoroutine;
};
