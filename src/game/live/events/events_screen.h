#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"

#include <string>
#include <vector>

namespace engine::ui {
class RectTransform;
}
namespace Brelvik::Tavorin {
class UiTransitionable;
}

namespace Brelvik::Tavorin::Events {

/// The events screen: the detail panel of one running event, made from that event's template.
class EventsScreen : public engine::Component {
public:
    /// The event the screen shows when it is next enabled; -1 for none.
    static int InitEventId();
    static void SetInitEventId(int index);

    /// The detail templates, one per event, in the order of the carousel's banners.
    std::vector<std::string> templateParent;
    /// Where the shown detail panel is made.
    engine::Ref<engine::Node> displayTarget;
    engine::Ref<UiTransitionable> detailsScreen;

    /// Nothing for an index outside the templates; otherwise shows that event and forgets InitEventId.
    void ShowEventDetails(int index);
    /// Reuses the panel when it was made from the same template, else replaces it.
    void ShowEventDetails(const std::string& templateName);
    engine::Node* LastShown() const { return lastShown.Get(); }

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::Node> lastShown;
};

/// The menu's banner strip of running events: it slides to the next banner every few seconds, and a banner's
/// tap makes the events screen open on that event.
class EventsCarousel : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> content;
    /// The visible rectangle: one banner wide.
    engine::Ref<engine::ui::RectTransform> viewport;
    float focusDuration = 4;
    /// The slide's progress over its seconds: it eases in and out, and ends at 1.
    engine::anim::Curve idleAnimationCurve = engine::anim::Curve::EaseInOut(0, 0, 0.3f, 1);

    static void RedirectToEventsScreen(int index);
    void StartAnimation();
    void EndAnimation();
    void OnBeginDrag() { EndAnimation(); }
    void OnEndDrag() { StartAnimation(); }
    bool Animating() const { return animateTask.Running(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SlideShow(float wait);
    engine::Routine Slide();

    engine::RoutineSlot animateTask;
    engine::RoutineSlot slideTask;
};

} // namespace Brelvik::Tavorin::Events
